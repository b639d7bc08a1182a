#pragma once

#include "core/Game.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace zibbo {

/// Takes the photo: the screen without its controls and with the logo, as a JPG in the data folder's `photos/`.
class ScreenshotController : public Component {
public:
    void TaskOnClick();
    void HideButtonsAndShowLogo();
    Routine TakeAndSaveScreenshot();
    /// The selector stays hidden.
    void ShowButtonsAndHideLogo();

protected:
    void OnStart() override { b->onClick.Add(this, &ScreenshotController::TaskOnClick); }

private:
    void ShowControls(bool shown);
    void Store();

    Ref<Button> b;
    Ref<Node> selector;
    Ref<Node> buttons;
    Ref<Node> logo;
    Ref<Node> canvasTmpScenes;
    Ref<Image> screenShotButtonImage;
    /// Shown afresh for each photo that was stored.
    Ref<Node> flash;
    FIELDS(b, selector, buttons, logo, canvasTmpScenes, screenShotButtonImage, flash)

    bool saving = false;
};

}  // namespace zibbo
