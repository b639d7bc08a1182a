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
    Task<> LoadAffectParts(PartSolverAffectToEnable rule, std::string category);
    Ref<Node> LoadSprite(const SOExtraPartConfig& extra) const;
    bool IsSpriteHolder(const Ref<Node>& part) const;
    void ReleaseExtras(const std::string& category) const;

    std::vector<PartSolverAffectToEnable> partsRuntimeConfig;
    FIELDS(partsRuntimeConfig)
};

}  // namespace zibbo
