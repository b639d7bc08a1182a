#pragma once

#include "monster/rig/AMonsterTemplateSetUp.h"
#include "monster/rig/PartRules.h"

namespace zibbo {

/// Adds the tails, wings and hats that some pieces bring, as parts of their piece's category. It knows them again by
/// their handlers, so the copy of a dressed rig can be dressed too.
class SOSetUpRuntimeExtraParts : public SetUpStep<SOSetUpRuntimeExtraParts> {
public:
    /// False when the label has no rule.
    Task<bool> SwapSprite(std::string category, std::string label) override;
    Task<bool> SwapAllSprite(DataMonster monster) override;
    void Release() override;

    const std::vector<PartSolverAffectToEnable>& Rules() const { return partsRuntimeConfig; }

private:
    using Extras = std::vector<Ref<MonsterPartHandler>>;

    Task<> LoadAffectParts(PartSolverAffectToEnable rule, std::string category);
    Ref<Node> LoadSprite(const SOExtraPartConfig& extra) const;
    Ref<Node> LoadGameObject(const SOExtraPartConfig& extra) const;
    bool IsSpriteHolder(const Ref<Node>& part) const;
    Extras ExtrasOf(const std::string& category, bool areSprites) const;
    Extras GetExtraSpriteRendererPartList(const std::string& category) const { return ExtrasOf(category, true); }
    Extras GetExtraGameObjectPartList(const std::string& category) const { return ExtrasOf(category, false); }
    void ReleaseExtras(const std::string& category) const;
    /// Their nodes belong to the rig, and are only emptied and hidden.
    static void ReleaseSpriteRendererAsset(const Extras& sprites);
    static void ReleaseAsset(const Extras& objects);

    std::vector<PartSolverAffectToEnable> partsRuntimeConfig;
    FIELDS(partsRuntimeConfig)
};

}  // namespace zibbo
