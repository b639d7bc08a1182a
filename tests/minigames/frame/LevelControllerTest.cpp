/*
 * Checks which hooks of a level controller run, and in what order, as the flow changes state.
 * DiaryController writes a word for each hook, and the test adds one for the refill signal.
 */
#include "minigames/frame/LevelController.h"
#include "minigames/frame/SignalsMinigame.h"
#include "support/EngineTest.h"

namespace zibbo {

using LevelControllerTest = EngineTest;

struct DiaryController : LevelController {
    void OnAwake() override { diary += "awake "; }
    void AfterStart() override { diary += "started "; }
    void EndGame() override { diary += "ended"; }

    std::string diary;
};

TEST_F(LevelControllerTest, ASceneWakesUnpausedAndASecondChanceDoesNotRefillTheTimer) {
    using enum MinigameFlowState;
    Time::SetScale(0);
    const Ref<DiaryController> controller = Node::Create("Controller")->Add<DiaryController>();
    SignalsMinigame::_OnSetFull.Add(controller, [&] { controller->diary += "refilled "; });
    FrameLoop::Run(0.1);
    // The repeated START_PLAING is play going on after a second chance, and it must add neither
    // started nor refilled again.
    for (const MinigameFlowState state : {START_PLAING, START_PLAING, END_GAME}) {
        SignalsMinigame::OnChangeState(state);
    }
    EXPECT_EQ(controller->diary, "awake started refilled ended");
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace zibbo
