/*
 * Puts parts on the sorting layers that the worn labels ask for, and back when those labels go.
 * The swap calls store the label or record and the after-swap calls work on it, so they must come
 * in that order. Each category has at most one rule in force, and the layers are written again
 * from the whole rule list before they are applied.
 */
#include "monster/rig/steps/SOSetUpRuntimeSortParts.h"

#include "core/extensions/ObjectExtensions.h"
#include "monster/rig/MonsterCategories.h"
#include "monster/rig/MonsterPartHandler.h"

namespace zibbo {

ASSET(SOSetUpRuntimeSortParts)

Task<bool> SOSetUpRuntimeSortParts::SwapSprite(std::string category, std::string label) {
    currentCategory = std::move(category);
    currentLabel = std::move(label);
    co_return true;
}

Task<bool> SOSetUpRuntimeSortParts::SwapAllSprite(DataMonster monster) {
    currentDataMonster = std::move(monster);
    co_return true;
}

Task<bool> SOSetUpRuntimeSortParts::AfterSwapSprite() {
    CalcualteOrder(currentCategory, currentLabel);
    co_return true;
}

Task<bool> SOSetUpRuntimeSortParts::AfterSwapAllSprite() {
    for (const char* category : MONSTER_CATEGORIES) {
        CalcualteOrder(category, ObjectExtensions::GetProp(currentDataMonster, category));
    }
    co_return true;
}

void SOSetUpRuntimeSortParts::CalcualteOrder(const std::string& category, const std::string& label) {
    // The category's former rule goes first, so a label without a rule leaves none behind and the
    // list keeps one entry a category.
    ReverOrder(category);
    const auto rule = std::ranges::find(partsRuntimeConfig, label, &PartSolverAffectToSort::label);
    if (rule != partsRuntimeConfig.end()) dictionaryPartAndSort.emplace_back(category, rule->sortList);
    // All of them, since the rule that has just gone may have hidden an older one.
    for (const auto& [chosen, sortList] : dictionaryPartAndSort) {
        for (const PartSort& sort : sortList) {
            // If an older rule gives a category layer A and a newer one layer B, B is written last
            // and stays. Once the newer rule is gone, A is written again.
            dictionaryCurrentPartInOrder[sort.category] = sort.layer;
        }
    }
    GenerateOrder();
}

void SOSetUpRuntimeSortParts::ReverOrder(const std::string& category) {
    const auto inForce =
        std::ranges::find(dictionaryPartAndSort, category, [](const auto& rule) { return rule.first; });
    if (inForce == dictionaryPartAndSort.end()) return;
    for (const PartSort& sort : inForce->second) {
        dictionaryCurrentPartInOrder.erase(sort.category);
        // The layer a part goes back to bears its category's name.
        Move(sort.category, sort.category);
    }
    dictionaryPartAndSort.erase(inForce);
}

void SOSetUpRuntimeSortParts::GenerateOrder() const {
    for (const auto& [category, layer] : dictionaryCurrentPartInOrder) {
        Move(category, layer);
    }
}

void SOSetUpRuntimeSortParts::Move(const std::string& category, const std::string& layer) const {
    for (const Ref<MonsterPartHandler>& part : Parts()) {
        if (part->Category() == category) part->GetSpriteRenderer()->sortingLayer = layer;
    }
}

}  // namespace zibbo
