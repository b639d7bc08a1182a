#pragma once

#include "core/Game.h"

namespace zibbo {

/// A table of categories and their labels.
class SOCategoryAndLabel : public Asset {
public:
    struct CategoryAndLabel {
        std::string category;
        std::vector<std::string> labels;
        FIELDS(category, labels)

        const auto& Category() const { return category; }
        const auto& Labels() const { return labels; }
    };

    std::vector<std::string> GetCategoryNames() const;
    /// Of the first entry of that category. Throws `std::out_of_range` when there is none.
    const std::vector<std::string>& GetLabels(const std::string& category) const;

private:
    std::vector<CategoryAndLabel> categoriesAndLabeles;
    FIELDS(categoriesAndLabeles)
};

}  // namespace zibbo
