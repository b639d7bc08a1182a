/*
 * Answers questions about a table of categories by going through its entries in order.
 */
#include "monster/rig/SOCategoryAndLabel.h"

namespace zibbo {

ASSET(SOCategoryAndLabel)

std::vector<std::string> SOCategoryAndLabel::GetCategoryNames() const {
    // Names keep the table's order, and a category listed twice appears twice.
    std::vector<std::string> names;
    std::ranges::transform(categoriesAndLabeles, std::back_inserter(names), &CategoryAndLabel::category);
    return names;
}

const std::vector<std::string>& SOCategoryAndLabel::GetLabels(const std::string& category) const {
    const auto found = std::ranges::find(categoriesAndLabeles, category, &CategoryAndLabel::category);
    if (found == categoriesAndLabeles.end()) throw std::out_of_range("There is no category " + category);
    // The reference points into this asset, so it must not outlive the asset or a change to its
    // entries.
    return found->labels;
}

}  // namespace zibbo
