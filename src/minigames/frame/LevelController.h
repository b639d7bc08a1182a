#pragma once

#include "core/Game.h"
#include "minigames/frame/MinigameFlowData.h"
#include "minigames/frame/MinigameFlowState.h"
#include "monster/records/DataMonster.h"

namespace zibbo {

/// One variant of a level.
struct LevelData {
    std::string name;
    int index = 0;
    std::vector<Ref<Node>> platforms;
    FIELDS(name, index, platforms)
};

/// Base of every scene's one controller: the title's, the lobby's, the creator's and each minigame's.
class LevelController : public Component {
public:
    /// Set by the controllers that want to be found, in their `OnAwake`. Empty in any other scene.
    static inline Ref<LevelController> controller;
    /// Reported with each run. Nothing resets it between scenes; `FrameLoop::Shutdown` does.
    static inline std::string DificultyForAnalitycs = "EMPTY";

    static std::string LevelName() { return controller->levelName; }

    /// Called on `controller` once a run, when the language has been chosen. A later scene tests
    /// `GameManager::isLabguageLoaded` itself.
    virtual void AfterLoadText() {}
    virtual Ref<Node> GetPlayer() { return {}; }
    virtual std::string GetPlayerHeadName() { return {}; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    virtual void OnAwake() = 0;
    /// After everything in the scene has started.
    virtual void AfterStart() = 0;
    virtual void OnDispose() {}
    /// On END_GAME.
    virtual void EndGame() {}
    /// Where the older minigames start their end panel.
    virtual void ChangePlayerLevel(int /*preveLevel*/, float /*prevProgres*/, const MonsterInfo& /*newMonsterInfo*/) {}
    /// Hands the result to the end panel, and ends the game.
    void ChangePlayerLevel(int preveLevel, float prevProgres, const MinigameFlowData& result);

    /// A game's answer to START_PLAING: it raises PLAING a moment later.
    static Routine StarPlay();

    /// Turns the score into levels and coins, stores them, and calls both forms of `ChangePlayerLevel`. Only a scene's
    /// first call counts. A save that fails still calls them, with no reward.
    void SaveProgress(const std::string& nameMonster, int gameScore);

    /// The run's result, once it is saved.
    MinigameFlowData minigameFlowData;
    std::string levelName;
    /// True until play first starts; a second chance does not bring it back.
    bool isInitlaFlow = true;
    // A scene may carry these for its designer; the game does not read them.
    std::vector<Ref<Node>> tilemapsToRepalce;
    std::vector<LevelData> levelVariantsData;
    std::string _levelName;
    std::vector<std::string> levelNames;
    FIELDS(levelName, isInitlaFlow, tilemapsToRepalce, levelVariantsData, _levelName, levelNames)

private:
    void OnFlowState(MinigameFlowState state);
    void BeforeEndGame();
    Task<> Save(std::string nameMonster, int gameScore);

    bool isSaveStarted = false;
};

}  // namespace zibbo
