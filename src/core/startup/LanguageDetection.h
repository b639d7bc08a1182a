#pragma once

#include <string_view>

namespace zibbo {

/// From a device's language to the index of a locale.
struct LanguageDetection {
    static int AutoDetectionIndex();
    /// `language` is a two-letter code; one that the game does not speak gives 0, English.
    static int LanguageIndex(std::string_view language);
};

}  // namespace zibbo
