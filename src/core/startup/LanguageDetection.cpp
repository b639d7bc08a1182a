/*
 * Turns the device's language into a locale index by searching the table of locales for its code.
 */
#include "core/startup/LanguageDetection.h"

#include "core/Game.h"
#include "engine/locale/Localization.h"

namespace zibbo {

int LanguageDetection::AutoDetectionIndex() {
    return LanguageIndex(Localization::DeviceLanguage());
}

int LanguageDetection::LanguageIndex(std::string_view language) {
    const auto& locales = Localization::LOCALES;
    const auto found = std::ranges::find(locales, language, &Locale::code);
    // The distance from the start of the table is the index, so reordering LOCALES changes what an
    // index means.
    return found == locales.end() ? 0 : static_cast<int>(found - locales.begin());
}

}  // namespace zibbo
