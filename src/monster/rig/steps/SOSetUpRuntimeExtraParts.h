#pragma once

#include "monster/rig/AMonsterTemplateSetUp.h"
#include "monster/rig/PartRules.h"

namespace zibbo {

/// Adds the tails, wings and hats that some pieces bring, as parts of their piece's category.
class SOSetUpRuntimeExtraParts : public SetUpStep<SOSetUpRuntimeExtraParts> {
public:
    /// Takes over the extras that the rig already wears, as the copy of a dressed rig does.
    Task<bool> Init(Ref<Component> rig) override;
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
    /// Both throw `std::out_of_range` for anything but the six categories.
    Extras& GetExtraSpriteRendererPartList(const std::string& category);
    Extras& GetExtraGameObjectPartList(const std::string& category);
    void Keep(const Ref<MonsterPartHandler>& extra);
    void ReleaseExtras(const std::string& category);
    /// Their nodes belong to the rig, and are only emptied and hidden.
    static void ReleaseSpriteRendererAsset(Extras& sprites);
    static void ReleaseAsset(Extras& objects);

    std::vector<PartSolverAffectToEnable> partsRuntimeConfig;
    FIELDS(partsRuntimeConfig)

    Extras headExtraPartSpriteRender;
    Extras bodyExtraPartSpriteRender;
    Extras rArmExtraPartSpriteRender;
    Extras lArmExtraPartSpriteRender;
    Extras rLegExtraPartSpriteRender;
    Extras lLegExtraPartSpriteRender;
    Extras headExtraPartGameObject;
    Extras bodyExtraPartGameObject;
    Extras rArmExtraPartGameObject;
    Extras lArmExtraPartGameObject;
    Extras rLegExtraPartGameObject;
    Extras lLegExtraPartGameObject;
};

}  // namespace zibbo
