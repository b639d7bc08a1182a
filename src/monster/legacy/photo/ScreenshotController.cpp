/*
 * A click hides the controls, shows the logo and starts a routine that waits for the end of the
 * frame, stores the screen as a JPG and brings the controls back. The saving flag spans that whole
 * path, so another click meanwhile does nothing.
 */
#include "monster/legacy/photo/ScreenshotController.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/render/Window.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"

namespace zibbo {

COMPONENT(ScreenshotController)

namespace {

constexpr int JPG_QUALITY = 92;

/// Named after today, and numbered so that no photo replaces another.
std::filesystem::path NextPhotoFile() {
    const Date today = Calendar::Today();
    // With 001 and 002 already there for today, the loop returns 003.
    for (int number = 1;; ++number) {
        std::filesystem::path file =
            Paths::Data() / "photos" /
            fmt::format("zibbo-{}-{:02}-{:02}-{:03}.jpg", today.year, today.month, today.day, number);
        if (!std::filesystem::exists(file)) return file;
    }
}

}  // namespace

void ScreenshotController::TaskOnClick() {
    if (std::exchange(saving, true)) return;
    HideButtonsAndShowLogo();
    StartRoutine(TakeAndSaveScreenshot());
}

void ScreenshotController::HideButtonsAndShowLogo() {
    // The flash of an earlier photo would otherwise be in this picture. ShowControls does not
    // bring these two back.
    GameObjectExtensions::SetActive({selector, flash}, false);
    ShowControls(false);
}

void ScreenshotController::ShowButtonsAndHideLogo() {
    ShowControls(true);
}

void ScreenshotController::ShowControls(bool shown) {
    GameObjectExtensions::SetActive({buttons, canvasTmpScenes}, shown);
    screenShotButtonImage->SetEnabled(shown);
    logo->SetActive(!shown);
}

Routine ScreenshotController::TakeAndSaveScreenshot() {
    // The frame has to be drawn without the controls before it is captured.
    co_await EndOfFrame();
    // The controls must come back even when the disk is full.
    Guarded([this] { Store(); });
    ShowButtonsAndHideLogo();
    saving = false;
}

void ScreenshotController::Store() {
    Files::Write(NextPhotoFile(), Window::CaptureScreen().EncodeJpg(JPG_QUALITY));
    Log::Info("Saved Screenshot");
    flash->SetActive(true);
}

}  // namespace zibbo
