#pragma once

#include "core/IActivable.h"
#include "core/SingletonPersistent.h"
#include "engine/ui/Slider.h"

namespace zibbo {

/// The loading overlay. It counts the open loading steps, and shows the season's screen while there are any, and
/// after the last, until the window has readied the pictures under it.
class UiLoadingScreen : public SingletonPersistent<UiLoadingScreen>, public IActivable {
public:
    void Enable() override;
    void Disable() override;
    bool IsEnable() override;
    /// Hides the overlay when no step is open and the pictures under it are ready.
    void CheckEndLoad();
    /// Whether its last step has ended and it stays only for the pictures under it.
    bool IsWaitingForPictures() const { return lastStepEnded.has_value(); }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void OnStarLoad();
    void OnEndLoad();
    void OnSceneProgressLoad(float progres);
    /// The screen of the season that is stored now.
    Ref<Node> loadingScreen();

    /// One for each EventBackgroundType, with a slider somewhere inside.
    std::vector<Ref<Node>> loadingScreens;
    Ref<engine::Slider> loadingBar;
    int currentLoadingScreens = -1;
    int countLoaders = 0;
    /// When the last step ended, in unscaled time, while the overlay waits for the pictures under it.
    std::optional<double> lastStepEnded;
    std::int64_t lastStepFrame = 0;
    FIELDS(loadingScreens, loadingBar, currentLoadingScreens, countLoaders)
};

}  // namespace zibbo
