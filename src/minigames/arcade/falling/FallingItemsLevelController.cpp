#include "minigames/arcade/falling/FallingItemsLevelController.h"

#include "core/signals/SignalsMonsterAudio.h"
#include "core/signals/UiSignalsLoadingScreen.h"
#include "minigames/frame/SignalsMinigame.h"

namespace zibbo {

COMPONENT(FallingItemsLevelController)

namespace {
constexpr auto LOADER_ID = "FallingItemsLevelController";
}

void FallingItemsLevelController::OnAwake() {
    SignalsMinigame::_OnChangeState.Add(this, &FallingItemsLevelController::OnChangeState);
    SignalsMinigame::_OnLifeDecreases.Add(this, [] { SignalsMonsterAudio::OnPlay(MonsterAudio::damage); });

    UiSignalsLoadingScreen::OnStarLoad(LOADER_ID);
    bgAndBasePlatformLoader->UseRandom(-1);
    bgAndBasePlatformLoader->LoadParalax(screenOrientation, [this](const Ref<Node>&) { OnLoadDone(); });
    bgAndBasePlatformLoader->LoadPoolTilePlatforms(
        {.OnEnd = [this](const Shared<NodePool>& pool) { PlaceGround(pool); },
         .OnGetFromPool = [](const Ref<Node>& ground) { ground->SetActive(true); },
         .OnRetunToPool = [](const Ref<Node>& ground) { ground->SetActive(false); }},
        1);
    uiPanelControlButtons->SetActive(false);
}

void FallingItemsLevelController::OnDispose() {
    bgAndBasePlatformLoader->Release();
    if (awaitedLoads > 0) {
        UiSignalsLoadingScreen::OnOnEndLoad(LOADER_ID);
    }
}

void FallingItemsLevelController::PlaceGround(const Shared<NodePool>& pool) {
    if (const Ref<Node> ground = pool ? pool->Get() : Ref<Node>()) {
        ground->SetPosition(platformBaseTransform.position);
        ground->SetEulerAngles(platformBaseTransform.rotation);
        ground->SetLocalScale(platformBaseTransform.scale);
    }
    OnLoadDone();
}

void FallingItemsLevelController::OnLoadDone() {
    if (--awaitedLoads == 0) {
        UiSignalsLoadingScreen::OnOnEndLoad(LOADER_ID);
    }
}

void FallingItemsLevelController::OnChangeState(MinigameFlowState state) {
    if (state == MinigameFlowState::END_GAME) {
        Time::SetScale(1);
        return;
    }
    if (state == MinigameFlowState::START_PLAING) {
        StartRoutine(StartPlaying());
    }
    uiPanelControlButtons->SetActive(state == MinigameFlowState::PLAING);
}

Routine FallingItemsLevelController::StartPlaying() {
    co_await Delay(100ms);
    SignalsMinigame::OnChangeState(MinigameFlowState::PLAING);
}

}  // namespace zibbo
