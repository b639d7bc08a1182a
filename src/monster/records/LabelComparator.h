#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

namespace zibbo {

struct LabelComparator {
    /// Part labels are the same whatever the case of their letters.
    static bool Equals(std::string_view label1, std::string_view label2) {
        const auto upper = [](unsigned char letter) { return std::toupper(letter); };
        return std::ranges::equal(label1, label2, {}, upper, upper);
    }
};

}  // namespace zibbo
