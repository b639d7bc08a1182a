/*
 * Checks the parts that minigames share, such as lives, timer, points and end counts, mostly by
 * raising SignalsMinigame events on small nodes built for one test. The listeners hang on ear, a
 * bare component made anew in SetUp, which also runs the counting routines. Listen writes a
 * signal's name into heard, so a test can compare both the order and the number of raises.
 */
#include "minigames/frame/SignalsMinigame.h"
#include "minigames/frame/end/EndCounts.h"
#include "minigames/frame/flow/MinigameFlowEndChecker.h"
#include "minigames/frame/shared/GameDifficulty.h"
#include "minigames/frame/shared/MonsterModelHolder.h"
#include "support/EngineTest.h"

namespace zibbo {
namespace {

using enum MinigameFlowState;
using testing::ElementsAre;

class MinigameFrame : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ear = Node::Create("Ear")->Add<Component>();
    }

    /// Notes each raise of the signal in `heard`.
    template <class... Args>
    void Listen(Signal<Args...>& signal, const std::string& name) {
        signal.Add(ear, [this, name] { heard.push_back(name); });
    }

    static int Score() {
        int score = 0;
        // The callback writes to a local, so the answer has to come during the call. If nobody
        // answers, the score is 0.
        SignalsMinigame::QueryPoins([&](int points) { score = points; });
        return score;
    }

    Ref<Component> ear;
    std::vector<std::string> heard;
};

TEST_F(MinigameFrame, ARunEndsOnceAndALateOfferStaysShut) {
    Build(R"(
- name: Flow
  MinigameFlowEndChecker: {panelEndOpportunity: Backdrop, uiPopUpSecondChance: Offer}
  children:
    - {name: Backdrop}
    - {name: Offer, active: false, Button: {}, UiPopUpSecondChance: {btnConfirm: ., btnCancel: .}}
)");
    std::vector<MinigameFlowState> states;
    SignalsMinigame::_OnChangeState.Add(ear, [&](MinigameFlowState state) { states.push_back(state); });
    // Three reasons to end arrive within one frame, yet just two states may follow: the one with
    // an opportunity, then the one before the end. By the end of the two seconds the offer can no
    // longer be found.
    SignalsMinigame::OnLifeEmpty();
    SignalsMinigame::OnTimerEmpty();
    SignalsMinigame::OnEndGame();
    FrameLoop::Run(2);
    EXPECT_THAT(states, ElementsAre(END_GAME_WITH_OPPORTUNITY, BEFOR_END_GAME));
    EXPECT_FALSE(Scenes::Find("Offer"));
}

TEST_F(MinigameFrame, LivesStopAtBothEndsAndAnInactiveSlotIsNoLife) {
    Build("- {use: minigames/hud/hearts, UiLife: {parentLife: .}, with: {Heart2: {active: false}}}");
    Listen(SignalsMinigame::_OnLifeFull, "full");
    Listen(SignalsMinigame::_OnLifeEmpty, "empty");
    // The first change adds to a full row and raises full without going over. The last two give
    // one life to an empty row and then take two, so the count must stop at zero and raise empty
    // again.
    for (const int change : {1, -2, -1, 1, -2}) {
        SignalsMinigame::OnAddLife(change);
    }
    EXPECT_THAT(heard, ElementsAre("full", "empty", "empty"));
}

TEST_F(MinigameFrame, TheTimerIsCappedAndRunsOnlyDuringPlay) {
    Build("- {use: minigames/hud/timer, UiTimer: {timerImage: timerImage}}");
    Listen(SignalsMinigame::_OnTimerFull, "full");
    Listen(SignalsMinigame::_OnTimerEmpty, "empty");
    // Ten units used up at 2 a second last five seconds: time is left after 4.9 and none after
    // 5.9. The 100 added next is cut to the maximum, and the ten seconds before PLAING use up
    // nothing.
    SignalsMinigame::OnSetTimer(10, 2);
    SignalsMinigame::OnAddTime(100);
    FrameLoop::Run(10);
    SignalsMinigame::OnChangeState(PLAING);
    FrameLoop::Run(4.9);
    EXPECT_THAT(heard, ElementsAre("full"));
    FrameLoop::Run(1);
    EXPECT_THAT(heard, ElementsAre("full", "empty"));
}

TEST_F(MinigameFrame, ARecordIsAnnouncedOnceAndNotOnATie) {
    // A score of 50 beats the records 0 and 49 but only equals the last. Each count gets 1.5
    // seconds to finish before the next one starts.
    for (const int best : {0, 49, 50}) {
        ear->StartRoutine(
            EndCounts::Score(50, best, [](int) {}, [this, best] { heard.push_back(std::to_string(best)); }));
        FrameLoop::Run(1.5);
    }
    EXPECT_THAT(heard, ElementsAre("0", "49"));
}

TEST_F(MinigameFrame, EveryLevelGainedIsGreetedAndTheBarStaysFullAtTheTop) {
    using enum EndCounts::LevelUp;
    const Ref<engine::Slider> bar = Build("- {use: ui/progress}")->Get<engine::Slider>();
    std::vector<EndCounts::LevelUp> greetings;
    ear->StartRoutine(
        EndCounts::Level(bar, 1, {97, 100, 0.5F, 0}, [&](int, EndCounts::LevelUp kind) { greetings.push_back(kind); }));
    FrameLoop::Run(10);
    // Going from level 97 to 100 passes 98, 99 and 100, and each has its own kind of greeting.
    EXPECT_THAT(greetings, ElementsAre(Ordinary, LastButOne, Top));
    EXPECT_EQ(bar->GetValue(), 1);
}

TEST_F(MinigameFrame, HeightScoresAndAFallTakesNothingAway) {
    const Ref<Node> player = Build("- {name: Player, Pointer: {}, Text: {}, UiPoints: {text: .}}");
    FrameLoop::Step();
    // The drop to -20 must leave the 7 points earned at 3.6 as they were.
    for (const float height : {3.6F, -20.0F}) {
        player->SetPosition(Vec2(0, height));
        FrameLoop::Step();
        EXPECT_EQ(Score(), 7);
    }
}

TEST_F(MinigameFrame, DifficultyRisesOnlyOnNewExactMultiples) {
    const Ref<Node> hud =
        Build("- {name: Hud, Text: {}, UiPoints: {text: .}, GameDifficulty: {pointsToIncreaseDifficulty: 10}}");
    // Just the first 20 and the 30 raise the level. 9 and 11 are no multiples of 10, although 11
    // has passed one; the second 20 is not new, and the later 10 lies below it.
    for (const int score : {0, 9, 11, 20, 20, 10, 30}) {
        SignalsMinigame::OnPrintPoins(score);
        FrameLoop::Step();
    }
    EXPECT_EQ(hud->Get<GameDifficulty>()->currentLevel, 2);
}

TEST_F(MinigameFrame, ABackgroundLayerKeepsUpWithTheCameraForEver) {
    const Ref<Node> camera = Build(R"(
- {name: Camera, Camera: {}}
- {name: Layer, SpriteRenderer: {sprite: themes/forest/far}, Parallax: {parallaxEffectX: 0.5, ignoreY: true}}
)");
    FrameLoop::Step();
    // At an effect of 0.5 the layer would be 150 units away after the camera's 300, so it has to
    // be shifted along again and again to stay within 20.
    for (int step = 0; step < 300; ++step) {
        camera->Move(Vec2(1, 0));
        FrameLoop::Step();
        ASSERT_LT(std::abs(Scenes::Find("Layer")->Position().x - camera->Position().x), 20);
    }
}

TEST_F(MinigameFrame, ACarriedMonsterTakesThePlaceAndTheMarkerOfThePlaceholder) {
    const Ref<Node> player = Build(R"(
- {name: Player, position: [3, 1], children: [{name: Holder, children: [{use: monster/puppet, name: Placeholder, scale: 0.5}]}]}
- {use: monster/puppet, name: Carried}
)");
    const Ref<MonsterModelHolder> holder = player->Add<MonsterModelHolder>();
    // The marker is looked up before the swap, so the check on the carried head is about this very
    // node and not a new one.
    const Ref<Node> marker = Scenes::Find("HeadFocus");
    const Ref<Node> carried = Scenes::Find("Carried");
    holder->AddModel(carried);
    FrameLoop::Step();
    EXPECT_EQ(holder->GetModel(), carried);
    // The place (3, 1) comes from the player above the holder, and the scale of 0.5 from the
    // placeholder.
    EXPECT_EQ(carried->Position(), Vec3(3, 1, 0));
    EXPECT_EQ(carried->LocalScale().x, 0.5F);
    EXPECT_THAT(carried->Find("root/hip/spine/chest/head")->Children(), ElementsAre(marker));
    EXPECT_FALSE(Scenes::Find("Placeholder"));
}

}  // namespace
}  // namespace zibbo
