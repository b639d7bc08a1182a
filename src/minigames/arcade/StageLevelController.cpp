/*
 * Loads a stage's background and base platform behind the loading screen, then follows the
 * minigame's signals. OnAwake opens a loading step before Init asks for the loads; TryInit counts
 * pendingLoads down and closes the step at zero. While enabled, the stage shows its control
 * buttons according to the state of play and sounds the monster's hurt when a life is lost.
 */
#include "minigames/arcade/StageLevelController.h"

#include "core/signals/SignalsMonsterAudio.h"
#include "core/signals/UiSignalsLoadingScreen.h"
#include "minigames/frame/SignalsMinigame.h"

namespace zibbo {

void StageLevelController::OnAwake() {
    // Comes before the loads are asked for, since one that finished at once could otherwise close
    // the step before it was opened.
    UiSignalsLoadingScreen::OnStarLoad(LoadingStep());
    Init(screenOrientation);
    uiPanelControlButtons->SetActive(false);
}

void StageLevelController::OnDispose() {
    bgAndBasePlatformLoader->Release();
    // Closes the step when the stage is left in the middle of loading. At zero TryInit has already
    // closed it, so it is not closed twice.
    if (pendingLoads > 0) {
        UiSignalsLoadingScreen::OnOnEndLoad(LoadingStep());
    }
}

void StageLevelController::OnEnable() {
    SignalsMinigame::_OnChangeState.Add(this, &StageLevelController::OnChangeState);
    SignalsMinigame::_OnLifeIncreases.Add(this, &StageLevelController::OnLifeIncreases);
    SignalsMinigame::_OnLifeDecreases.Add(this, &StageLevelController::OnLifeDecreases);
}

void StageLevelController::OnDisable() {
    // Takes off this one handler, so another that the same object may have on this signal stays.
    SignalsMinigame::_OnChangeState.Remove(this, &StageLevelController::OnChangeState);
    SignalsMinigame::_OnLifeIncreases.RemoveAll(this);
    SignalsMinigame::_OnLifeDecreases.RemoveAll(this);
}

void StageLevelController::Init(Orientation orientation) {
    Screen::SetOrientation(orientation);
    bgAndBasePlatformLoader->UseRandom();
    bgAndBasePlatformLoader->LoadParalax(orientation, std::bind_front(&StageLevelController::OnLoadParalax, this));
    bgAndBasePlatformLoader->LoadPoolTilePlatforms(
        {.OnEnd = std::bind_front(&StageLevelController::OnLoadBasePlatforms, this),
         .OnGetFromPool = OnGetPlatform,
         .OnRetunToPool = OnRetunPlatform},
        1);
}

void StageLevelController::OnLoadBasePlatforms(const Shared<NodePool>& pool) {
    // Without a pool or a platform there is nothing to place, but TryInit still runs, so the
    // loading screen does not wait for ever.
    if (const Ref<Node> platform = pool ? pool->Get() : Ref<Node>()) {
        platform->SetPosition(platformBaseTransform.position);
        platform->SetEulerAngles(platformBaseTransform.rotation);
        platform->SetLocalScale(platformBaseTransform.scale);
    }
    TryInit();
}

void StageLevelController::TryInit() {
    // With two loads pending, the first leaves 1 and the second reaches 0 and closes the step.
    if (--pendingLoads == 0) {
        UiSignalsLoadingScreen::OnOnEndLoad(LoadingStep());
    }
}

void StageLevelController::OnChangeState(MinigameFlowState state) {
    if (state == MinigameFlowState::END_GAME) {
        // Undoes any change of speed made during play, so that what follows the game runs at
        // normal pace.
        Time::SetScale(1);
        return;
    }
    if (state == MinigameFlowState::START_PLAING) {
        StartRoutine(StarPlay());
    }
    // START_PLAING still hides the buttons; they appear with PLAING and go with any other state
    // but END_GAME, which returns above.
    uiPanelControlButtons->SetActive(state == MinigameFlowState::PLAING);
}

void StageLevelController::OnLifeDecreases(int /*amount*/) {
    SignalsMonsterAudio::OnPlay(MonsterAudio::damage);
}

}  // namespace zibbo
