/*
 * Shows the season's screen while loading steps are open, then holds it until the window has its
 * pictures ready or half a second has passed. Start and end signals move one count; the end that
 * brings it to zero tries to hide the overlay, and while that has to wait, OnFrame tries again.
 */
#include "core/UiLoadingScreen.h"

#include "core/GameManager.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/signals/UiSignalsLoadingScreen.h"
#include "engine/base/Time.h"
#include "engine/render/Window.h"

namespace zibbo {

COMPONENT(UiLoadingScreen)

namespace {
constexpr float FIRST_PROGRESS = 0.05F;
/// Seconds: the overlay goes then even if the pictures under it are not all ready.
constexpr double LONGEST_WAIT_FOR_PICTURES = 0.5;
}  // namespace

void UiLoadingScreen::OnCreate() {
    SingletonPersistent::OnCreate();
    UiSignalsLoadingScreen::_OnStarLoad.Add(this, &UiLoadingScreen::OnStarLoad);
    UiSignalsLoadingScreen::_OnEndLoad.Add(this, &UiLoadingScreen::OnEndLoad);
    UiSignalsLoadingScreen::_OnChangeProgress.Add(this, &UiLoadingScreen::OnSceneProgressLoad);
}

void UiLoadingScreen::Enable() {
    loadingScreen()->SetActive(true);
}

void UiLoadingScreen::Disable() {
    loadingScreen()->SetActive(false);
}

bool UiLoadingScreen::IsEnable() {
    return loadingScreen()->IsActive();
}

void UiLoadingScreen::CheckEndLoad() {
    if (countLoaders > 0) return;
    if (!lastStepEnded && IsEnable()) {
        lastStepEnded = Time::Real();
        lastStepFrame = Time::Frame();
    }
    // What this frame adds under the overlay is known to the window only once the frame has been listed.
    const bool ready = Window::ReadyHidden() && (!Window::IsListing() || Time::Frame() != lastStepFrame);
    // If the last step ended at 10.0 s, this can return until just before 10.5 s. An overlay that
    // was already hidden has no time noted, so there is no wait.
    if (!ready && lastStepEnded && Time::Real() - *lastStepEnded < LONGEST_WAIT_FOR_PICTURES) return;
    lastStepEnded.reset();
    Disable();
}

void UiLoadingScreen::OnFrame() {
    if (lastStepEnded) CheckEndLoad();
}

void UiLoadingScreen::OnStarLoad() {
    if (countLoaders == 0) {
        OnSceneProgressLoad(FIRST_PROGRESS);
    }
    ++countLoaders;
    // A new step calls off the wait. A time left standing would make the next wait count from the
    // old end.
    lastStepEnded.reset();
    Enable();
}

void UiLoadingScreen::OnEndLoad() {
    // An end without a start leaves 0, not -1, so the next start still counts as the first.
    countLoaders = std::max(countLoaders - 1, 0);
    CheckEndLoad();
}

void UiLoadingScreen::OnSceneProgressLoad(float progres) {
    if (loadingBar) {
        loadingBar->SetValue(progres);
    }
}

Ref<Node> UiLoadingScreen::loadingScreen() {
    const auto season = static_cast<int>(GameManager::GetSeason());
    const Ref<Node> screen = loadingScreens.at(season);
    // A new season hides every screen, the returned one too, until Enable shows it.
    if (season != currentLoadingScreens) {
        currentLoadingScreens = season;
        GameObjectExtensions::SetActive(loadingScreens, false);
        loadingBar = screen->GetInChildren<engine::Slider>(true);
    }
    return screen;
}

}  // namespace zibbo
