/*
 * Connects the controls that the screen has to the settings held by GameManager. A switch writes
 * its setting, and UpdateButtons then reads all three back, so the panel keeps no copy that could
 * drift from them. Turning music or effects on also starts a routine that lets the change be
 * heard.
 */
#include "menus/UiOptionsScreenController.h"

#include "core/GameManager.h"
#include "engine/app/Application.h"
#include "engine/locale/Localization.h"
#include "engine/storage/Settings.h"

namespace zibbo {
namespace {

constexpr int LAST_LOCALE = static_cast<int>(Localization::LOCALES.size()) - 1;

// Select changes the language shown; the stored index is what the next and previous buttons count
// from.
void ChooseLocale(int index) {
    Localization::Select(index);
    GameManager::SetLocaleIndex(index);
}

}  // namespace

COMPONENT(UiOptionsScreenController)

void UiOptionsScreenController::Enable() {
    node->SetActive(true);
    // A setting may have changed while the panel was hidden.
    UpdateButtons();
}

void UiOptionsScreenController::OnStart() {
    using Self = UiOptionsScreenController;
    Wire(languageNext, &Self::OnLanguageNext);
    Wire(languagePrev, &Self::OnLanguagePrev);
    WireSwitch(musicOn, musicOff, &Self::OnMusicOn, &Self::OnMusicOff);
    WireSwitch(SFXOn, SFXOff, &Self::OnSFXOn, &Self::OnSFXOff);
    WireSwitch(giroscopeOn, giroscopeOff, &Self::OnGiroscopeOn, &Self::OnGiroscopeOff);
    WireLink(policy, urlPolicy);
    WireLink(suport, urlSuport);
    Wire(rateUs, &Self::OnRateButtonClick);
    if (playerId) {
        playerId->SetText(Settings::GetString("PLAYER_ID"));
    }
    if (version) {
        version->SetText("Ver. " + std::string(Application::Version()));
    }
    UpdateButtons();
}

void UiOptionsScreenController::Wire(const Ref<Button>& button, Handler handler) {
    if (button) {
        button->onClick.Add(this, handler);
    }
}

void UiOptionsScreenController::WireSwitch(const Ref<Button>& on, const Ref<Button>& off, Handler turnOn,
                                           Handler turnOff) {
    // A switch needs both buttons: with one missing, neither is wired, and UpdateActivationBtn
    // leaves the pair alone too.
    if (on && off) {
        // The handlers are crossed: the `on` button is the one seen while the setting is on, so a
        // tap on it turns the setting off.
        Wire(on, turnOff);
        Wire(off, turnOn);
    }
}

void UiOptionsScreenController::WireLink(const Ref<Button>& button, const std::string& address) {
    if (button) {
        // A link without an address is hidden, so that it can't be tapped to open nothing.
        button->node->SetActive(!address.empty());
        // Captures a copy of the address, as the listener outlives this call.
        button->onClick.Add(this, [address] { Application::OpenUrl(address); });
    }
}

void UiOptionsScreenController::UpdateButtons() {
    UpdateActivationBtn(musicOn, musicOff, GameManager::GetMusic());
    UpdateActivationBtn(SFXOn, SFXOff, GameManager::GetSFX());
    UpdateActivationBtn(giroscopeOn, giroscopeOff, GameManager::GetGirsoscope());
}

void UiOptionsScreenController::UpdateActivationBtn(const Ref<Button>& on, const Ref<Button>& off, bool value) {
    if (on && off) {
        on->node->SetActive(value);
        off->node->SetActive(!value);
    }
}

void UiOptionsScreenController::OnLanguageNext() {
    const int next = GameManager::GetLocaleIndex() + 1;
    // With three languages LAST_LOCALE is 2: from 2, next is 3 and wraps to 0.
    ChooseLocale(next > LAST_LOCALE ? 0 : next);
}

void UiOptionsScreenController::OnLanguagePrev() {
    const int previous = GameManager::GetLocaleIndex() - 1;
    // From 0, previous is -1 and wraps to the last.
    ChooseLocale(previous < 0 ? LAST_LOCALE : previous);
}

void UiOptionsScreenController::OnMusicOn() {
    GameManager::SetMusic(true);
    UpdateButtons();
    // Started after the setting is written, so the restart finds the music switched on.
    StartRoutine(RestartMusic());
}

void UiOptionsScreenController::OnMusicOff() {
    GameManager::SetMusic(false);
    UpdateButtons();
}

void UiOptionsScreenController::OnSFXOn() {
    GameManager::SetSFX(true);
    UpdateButtons();
    StartRoutine(PlayNextFrame(soundSFXButton));
}

void UiOptionsScreenController::OnSFXOff() {
    GameManager::SetSFX(false);
    UpdateButtons();
}

void UiOptionsScreenController::OnGiroscopeOn() {
    GameManager::SetGirsoscope(true);
    UpdateButtons();
}

void UiOptionsScreenController::OnGiroscopeOff() {
    GameManager::SetGirsoscope(false);
    UpdateButtons();
}

void UiOptionsScreenController::OnRateButtonClick() {
    // A market: address is opened by the store app on Android, at the page of the app with this
    // identifier.
    Application::OpenUrl("market://details?id=" + std::string(Application::IDENTIFIER));
}

Routine UiOptionsScreenController::RestartMusic() {
    // The confirming sound waits until the restart is over.
    co_await ScSoundScene::Restart(audioOfScene);
    if (!soundName.empty()) {
        SignalsAudio::OnPlay(soundName);
    }
}

// Takes the name by value: a coroutine keeps such a parameter in its own frame, where it lasts
// through the wait.
Routine UiOptionsScreenController::PlayNextFrame(std::string sound) {
    co_await NextFrame();
    SignalsAudio::OnPlay(sound);
}

}  // namespace zibbo
