#pragma once

#include "core/IActivable.h"
#include "core/SingletonPersistent.h"
#include "engine/ui/Slider.h"

namespace zibbo {

/// The loading overlay. It counts the open loading steps, and shows the season's screen while there are any.
class UiLoadingScreen : public SingletonPersistent<UiLoadingScreen>, public IActivable {
public:
    void Enable() override;
    void Disable() override;
    bool IsEnable() override;
    /// Hides the overlay when no step is open.
    void CheckEndLoad();

protected:
    void OnCreate() override;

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
    FIELDS(loadingScreens, loadingBar, currentLoadingScreens, countLoaders)
};

}  // namespace zibbo
