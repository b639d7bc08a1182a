/*
 * Keeps the node's image on the selected language's flag while enabled.
 */
#include "menus/LocaleFlag.h"

#include "engine/locale/Localization.h"
#include "engine/ui/Image.h"

namespace zibbo {

COMPONENT(LocaleFlag)

void LocaleFlag::OnEnable() {
    Localization::onLocaleChanged.Add(this, &LocaleFlag::Refresh);
    // Catches up with a change made while this was disabled and not listening.
    Refresh();
}

void LocaleFlag::OnDisable() {
    Localization::onLocaleChanged.RemoveAll(this);
}

void LocaleFlag::Refresh() {
    const Locale& locale = Localization::LOCALES.at(Localization::Selected());
    // `at` throws for a missing code, so `flags` needs an entry for each language.
    node->Get<Image>()->sprite = flags.at(std::string(locale.code));
}

}  // namespace zibbo
