/*
 * Keeps an options panel in step with the stored settings: the language, music and tilt handlers
 * write each choice to GameManager at once, so there is no confirm step. OnStart wires the buttons
 * that exist and paints both switches from the stored values, and later clicks repaint them. The
 * credits take the place of the panel, and coming back goes through SetActive, which hides them
 * again.
 */
#include "minigames/frame/older/OptionsScreenController.h"

#include "core/GameManager.h"
#include "engine/app/Application.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Graphic.h"

namespace zibbo {

COMPONENT(OptionsScreenController)

namespace {

constexpr Color ON_COLOR{0, 1, 0, 1};
constexpr Color OFF_COLOR{1, 0, 0, 1};

void StepLocale(int step) {
    constexpr int COUNT = static_cast<int>(Localization::LOCALES.size());
    // Adding COUNT keeps the sum from going negative, so both directions wrap: with 5 locales,
    // stepping back from index 0 gives (0 - 1 + 5) % 5 = 4.
    const int index = (GameManager::GetLocaleIndex() + step + COUNT) % COUNT;
    Localization::Select(index);
    GameManager::SetLocaleIndex(index);
}

}  // namespace

void OptionsScreenController::OnStart() {
    using Self = OptionsScreenController;
    Wire(languageNext, &Self::OnLanguageNext);
    Wire(languagePrev, &Self::OnLanguagePrev);
    // A switch is wired only as a full pair, because ShowSwitch colours both of its buttons.
    if (musicOn && musicOff) {
        Wire(musicOn, &Self::OnMusicOn);
        Wire(musicOff, &Self::OnMusicOff);
        ShowSwitch(musicOn, musicOff, GameManager::GetMusic());
    }
    if (giroscopeOn && giroscopeOff) {
        Wire(giroscopeOn, &Self::OnGiroscopeOn);
        Wire(giroscopeOff, &Self::OnGiroscopeOff);
        ShowSwitch(giroscopeOn, giroscopeOff, GameManager::GetGirsoscope());
    }
    Wire(credit, &Self::OnCredit);
    Wire(creditBack, &Self::OnCreditBack);
    if (policy) {
        policy->onClick.Add(this, [this] { Application::OpenUrl(urlPolicy); });
    }
}

void OptionsScreenController::Wire(const Ref<Button>& button, void (OptionsScreenController::*handler)()) {
    if (button) {
        button->onClick.Add(this, handler);
    }
}

// Only the chosen side is coloured: true gives a green `on` and a white `off`, false a white `on`
// and a red `off`.
void OptionsScreenController::ShowSwitch(const Ref<Button>& on, const Ref<Button>& off, bool value) {
    on->node->Get<Graphic>()->color = value ? ON_COLOR : Color::White();
    off->node->Get<Graphic>()->color = value ? Color::White() : OFF_COLOR;
}

void OptionsScreenController::SetActive(bool active) {
    node->SetActive(active);
    // The credits close whether the panel is shown or hidden, so they can't be left open behind
    // it.
    if (creditPanel) {
        creditPanel->SetActive(false);
    }
}

void OptionsScreenController::AddBackCallback(std::function<void()> callback) {
    headerBack->onClick.Add(this, std::move(callback));
}

void OptionsScreenController::OnLanguageNext() {
    StepLocale(1);
}

void OptionsScreenController::OnLanguagePrev() {
    StepLocale(-1);
}

void OptionsScreenController::OnMusicOn() {
    GameManager::SetMusic(true);
    ShowSwitch(musicOn, musicOff, true);
    // Runs after SetMusic(true), so the scene's sounds start over with the setting already on.
    ScSoundScene::Restart(audioOfScene);
}

void OptionsScreenController::OnMusicOff() {
    GameManager::SetMusic(false);
    ShowSwitch(musicOn, musicOff, false);
}

void OptionsScreenController::OnGiroscopeOn() {
    GameManager::SetGirsoscope(true);
    ShowSwitch(giroscopeOn, giroscopeOff, true);
}

void OptionsScreenController::OnGiroscopeOff() {
    GameManager::SetGirsoscope(false);
    ShowSwitch(giroscopeOn, giroscopeOff, false);
}

void OptionsScreenController::OnCredit() {
    node->SetActive(false);
    creditPanel->SetActive(true);
}

void OptionsScreenController::OnCreditBack() {
    SetActive(true);
}

}  // namespace zibbo
