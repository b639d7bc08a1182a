/*
 * Selects the season's theme, loads one copy of each of its backgrounds and puts a random one
 * where the placeholder stands. `OnCreate` opens a loading step and starts `Begin`, which may
 * first wait for the services; the pool then arrives in `OnLoadBasePlatforms`. `isLoading` records
 * that the step is open, so that it is closed once, by the end of the load or by destruction.
 */
#include "core/themes/EventBackgroundLoader.h"

#include "core/GameManager.h"
#include "core/signals/UiSignalsLoadingScreen.h"
#include "engine/ui/Canvas.h"
#include "services/VantorServiceInicilicer.h"

namespace zibbo {

COMPONENT(EventBackgroundLoader)

namespace {
constexpr auto LOADER_ID = "EventBackgroundLoader";
}

void EventBackgroundLoader::OnCreate() {
    isLoading = true;
    UiSignalsLoadingScreen::OnStarLoad(LOADER_ID);
    Begin();
}

void EventBackgroundLoader::OnDestroy() {
    // `Release` makes a pending load call nobody, so its `OnEnd` can't be relied on to close the
    // step.
    CloseLoadingStep();
    bgLoader->Release();
}

Task<> EventBackgroundLoader::Begin() {
    if (!ignoreWaitVantorServiceInicilicer) {
        co_await VantorServiceInicilicer::WaitForInicialization();
    }
    // The component may have been destroyed during the wait.
    if (IsAlive()) {
        Init(GameManager::GetSeason());
    }
}

void EventBackgroundLoader::Init(EventBackgroundType season) {
    bgLoader->UseRandom(static_cast<int>(season));
    bgLoader->LoadPoolPlatforms(
        {.OnEnd = [self = Ref(this)](const Shared<NodePool>& pool) { self->OnLoadBasePlatforms(pool); },
         .OnGetFromPool = OnGetPlatform,
         .OnRetunToPool = OnRetunPlatform},
        1, bgParent);
}

void EventBackgroundLoader::OnLoadBasePlatforms(const Shared<NodePool>& pool) {
    if (pool && bgParent) {
        const Ref<Node> variant = pool->GetRandom();
        // Under a canvas the placement is a scale, an anchored position and a size; elsewhere the
        // world position is enough.
        if (bgParent->GetInParents<Canvas>()) {
            variant->SetLocalScale(bgParent->LocalScale());
            variant->Rect().SetAnchoredPosition(bgParent->Rect().AnchoredPosition());
            variant->Rect().SetSizeDelta(bgParent->Rect().SizeDelta());
        } else {
            variant->SetPosition(bgParent->Position());
        }
    }
    // Reached without a pool too, so a season with no backgrounds does not hold the overlay up.
    CloseLoadingStep();
}

void EventBackgroundLoader::CloseLoadingStep() {
    if (std::exchange(isLoading, false)) {
        UiSignalsLoadingScreen::OnOnEndLoad(LOADER_ID);
    }
}

}  // namespace zibbo
