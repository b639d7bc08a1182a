/*
 * Steps to the next language, back to the first after the last, and awaits the localization on
 * start.
 */
#include "menus/LocaleButton.h"

#include "engine/locale/Localization.h"

namespace zibbo {

COMPONENT(LocaleButton)
ACTION(LocaleButton, LocaleSelected)

void LocaleButton::LocaleSelected() {
    // With three languages, 2 becomes (2 + 1) % 3 = 0.
    index = (index + 1) % static_cast<int>(Localization::LOCALES.size());
    Localization::Select(index);
}

void LocaleButton::OnStart() {
    StartRoutine(WaitForTexts());
}

Routine LocaleButton::WaitForTexts() {
    co_await Localization::Initialize();
}

}  // namespace zibbo
