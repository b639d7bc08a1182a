#pragma once

#include "core/EventBackgroundType.h"
#include "core/themes/GameAssetLoader.h"

namespace zibbo {

/// Shows one of the season's backgrounds in place of a placeholder, as a step of the loading overlay.
class EventBackgroundLoader : public Component {
protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Task<> Begin();
    void Init(EventBackgroundType season);
    void OnLoadBasePlatforms(const Shared<NodePool>& pool);
    static void OnGetPlatform(const Ref<Node>& variant) { variant->SetActive(true); }
    static void OnRetunPlatform(const Ref<Node>& variant) { variant->SetActive(false); }
    void CloseLoadingStep();

    /// Turn it off in a scene that opens before the services have said which season it is.
    bool ignoreWaitVantorServiceInicilicer = true;
    Ref<Node> bgParent;
    /// One theme for each EventBackgroundType, with that season's backgrounds as its platforms.
    Shared<GameAssetLoader> bgLoader;
    FIELDS(ignoreWaitVantorServiceInicilicer, bgParent, bgLoader)

    bool isLoading = false;
};

}  // namespace zibbo
