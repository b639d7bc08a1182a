#pragma once

#include "monster/rig/AMonsterTemplateSetUp.h"
#include "monster/rig/PartRules.h"

namespace zibbo {

/// Moves parts to other sorting layers while a label with a rule is worn. Of two rules for one part, the later holds.
class SOSetUpRuntimeSortParts : public SetUpStep<SOSetUpRuntimeSortParts> {
public:
    Task<bool> SwapSprite(std::string category, std::string label) override;
    Task<bool> SwapAllSprite(DataMonster monster) override;
    Task<bool> AfterSwapSprite() override;
    Task<bool> AfterSwapAllSprite() override;

private:
    void CalcualteOrder(const std::string& category, const std::string& label);
    void ReverOrder(const std::string& category);
    void GenerateOrder() const;
    void Move(const std::string& category, const std::string& layer) const;

    std::vector<PartSolverAffectToSort> partsRuntimeConfig;
    FIELDS(partsRuntimeConfig)

    DataMonster currentDataMonster;
    std::string currentCategory;
    std::string currentLabel;
    /// The rules in force, oldest first, each with the category whose label brought it.
    std::vector<std::pair<std::string, std::vector<PartSort>>> dictionaryPartAndSort;
    /// The layer of every category that those rules have moved.
    std::map<std::string, std::string> dictionaryCurrentPartInOrder;
};

}  // namespace zibbo
