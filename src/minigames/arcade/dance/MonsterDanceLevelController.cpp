#include "minigames/arcade/dance/MonsterDanceLevelController.h"

#include "core/signals/SignalsMonsterAudio.h"
#include "core/signals/UiSignalsLoadingScreen.h"
#include "minigames/frame/SignalsMinigame.h"

namespace zibbo {

COMPONENT(MonsterDanceLevelController)

namespace {
constexpr const char* LOADING_STEP = "MonsterDanceLevelController";
}

void MonsterDanceLevelController::OnAwake() {
    UiSignalsLoadingScreen::OnStarLoad(LOADING_STEP);
    Init(screenOrientation);
    uiPanelControlButtons->SetActive(false);
}

void MonsterDanceLevelController::OnDispose() {
    bgAndBasePlatformLoader->Release();
    if (pendingLoads > 0) {
        UiSignalsLoadingScreen::OnOnEndLoad(LOADING_STEP);
    }
}

void MonsterDanceLevelController::OnEnable() {
    SignalsMinigame::_OnChangeState.Add(this, &MonsterDanceLevelController::OnChangeState);
    SignalsMinigame::_OnLifeDecreases.Add(this, &MonsterDanceLevelController::OnLifeDecreases);
}

void MonsterDanceLevelController::OnDisable() {
    SignalsMinigame::_OnChangeState.Remove(this, &MonsterDanceLevelController::OnChangeState);
    SignalsMinigame::_OnLifeDecreases.RemoveAll(this);
}

void MonsterDanceLevelController::Init(Orientation orientation) {
    Screen::SetOrientation(orientation);
    bgAndBasePlatformLoader->UseRandom();
    bgAndBasePlatformLoader->LoadParalax(orientation, [this](const Ref<Node>&) { TryInit(); });
    bgAndBasePlatformLoader->LoadPoolTilePlatforms(
        {.OnEnd = [this](const Shared<NodePool>& pool) { OnLoadBasePlatforms(pool); },
         .OnGetFromPool = [](const Ref<Node>& platform) { platform->SetActive(true); },
         .OnRetunToPool = [](const Ref<Node>& platform) { platform->SetActive(false); }},
        1);
}

void MonsterDanceLevelController::OnLoadBasePlatforms(const Shared<NodePool>& pool) {
    if (pool) {
        const Ref<Node> platform = pool->Get();
        platform->SetPosition(platformBaseTransform.position);
        platform->SetEulerAngles(platformBaseTransform.rotation);
        platform->SetLocalScale(platformBaseTransform.scale);
    }
    TryInit();
}

void MonsterDanceLevelController::TryInit() {
    if (--pendingLoads == 0) {
        UiSignalsLoadingScreen::OnOnEndLoad(LOADING_STEP);
    }
}

void MonsterDanceLevelController::OnChangeState(MinigameFlowState state) {
    if (state == MinigameFlowState::START_PLAING) {
        StarPlay();
    }
    if (state != MinigameFlowState::END_GAME) {
        uiPanelControlButtons->SetActive(state == MinigameFlowState::PLAING);
    }
}

void MonsterDanceLevelController::OnLifeDecreases(int /*amount*/) {
    SignalsMonsterAudio::OnPlay(MonsterAudio::damage);
}

Task<> MonsterDanceLevelController::StarPlay() {
    co_await Delay(100ms);
    if (IsAlive()) {
        SignalsMinigame::OnChangeState(MinigameFlowState::PLAING);
    }
}

}  // namespace zibbo
