#pragma once

#include "minigames/frame/LevelController.h"
#include "minigames/frame/older/OlderFrame.h"
#include "minigames/frame/shared/MonsterModelHolder.h"

namespace zibbo {

/// Base of the older minigames' controllers: it turns the screen, holds time still through the intro, pauses, ends and
/// pays a run once, plays the end panel, retries and leaves. Put it first in its scene. An override calls the base.
class OlderLevelController : public LevelController {
public:
    Ref<Node> GetPlayer() override { return Player()->node; }
    std::string GetPlayerHeadName() override { return Player()->monsterHeadName; }

protected:
    virtual Ref<MonsterModelHolder> Player() const = 0;
    /// What the run is saved with.
    virtual int Score() const = 0;

    void OnCreate() override;
    /// Registers itself, wires the frame, adopts a carried monster, and listens to `onGameOver` and
    /// `onCollideObstacle`.
    void OnAwake() override;
    void AfterStart() override {}
    /// The countdown is over, and time runs.
    virtual void StartPlay() {}
    virtual void CollisionObstacle(const Ref<Node>& /*obstacle*/) {}

    /// Hides the HUD and calls `FinishRun`, the first time only.
    void EndGame() final;
    /// Saves at once. Override it to stop the game first, or to call `SaveRun` later.
    virtual void FinishRun() { SaveRun(); }
    void SaveRun();
    bool HasEnded() const { return hasEnded; }
    void ChangePlayerLevel(int preveLevel, float prevProgres, const MonsterInfo& newMonsterInfo) override;
    /// Called while the iris is shut.
    virtual void ReposictionPalyer() {}
    virtual void EndPalyerAnimation(const std::string& name) { Player()->SetPlay(name); }

    virtual void SetPause(bool pause);
    void OnPause() { SetPause(true); }
    void OnContinue() { SetPause(false); }
    /// Stops or starts time, and shows no panel.
    static void PauseGame(bool pause) { Time::SetScale(pause ? 0 : 1); }
    void OnConfimrExit() { OnExit(); }
    /// Parks the monster where the reloaded scene finds it.
    virtual void OnReload();
    virtual void OnExit();

    Ref<OlderFrame> frame;
    FIELDS_WITH(LevelController, frame)

private:
    void PrepareUi();
    void ConfigPlayer();
    void OnCountdownState(MinigameFlowState state);

    bool hasEnded = false;
    bool isLeaving = false;
};

}  // namespace zibbo
