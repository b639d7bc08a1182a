#include "engine/app/FramePacer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr double DISPLAY = 60;
constexpr double FRAME = 1 / DISPLAY;

class FramePacerTest : public testing::Test {
protected:
    FramePacerTest() {
        rules.restingRate = 15;
        rules.smoothStep = 20;
        rules.movingRate = 30;
        rules.fastSpeed = 1500;
        rules.wakeSeconds = 1;
    }

    /// Runs still frames until the pacer rests.
    void Settle() {
        for (int frame = 0; frame < 200 && pacer.IsAwake(); ++frame)
            pacer.NoteFrame(FRAME, 0, false);
        ASSERT_FALSE(pacer.IsAwake());
    }

    FramePacing rules;
    FramePacer pacer{rules, DISPLAY};
};

TEST_F(FramePacerTest, AStillSceneRestsAndInputWakesTheDisplaysPaceAtOnce) {
    EXPECT_DOUBLE_EQ(pacer.Interval(), 1 / rules.restingRate) << "a scene that starts still";
    pacer.NoteInput();
    EXPECT_DOUBLE_EQ(pacer.Interval(), FRAME);
    for (int frame = 0; frame < 59; ++frame)
        pacer.NoteFrame(FRAME, 0, false);
    EXPECT_TRUE(pacer.IsAwake()) << "within a second of the input";
    Settle();
    EXPECT_DOUBLE_EQ(pacer.Interval(), 1 / rules.restingRate);
}

TEST_F(FramePacerTest, AFingerThatStaysDownKeepsTheDisplaysPace) {
    for (int frame = 0; frame < 600; ++frame) {
        pacer.NoteFrame(frame == 0 ? FRAME : 1 / rules.restingRate, 0, true);
        ASSERT_TRUE(pacer.IsAwake()) << frame;
    }
}

TEST_F(FramePacerTest, MovesQuickenThePaceSoThatTheirStepsStayShortButOneLeapDoesNot) {
    const double resting = 1 / rules.restingRate;
    struct Case {
        const char* what;
        std::vector<float> speeds;
        double rate;
    };
    for (const Case& test : std::initializer_list<Case>{
             {"a slow bob", {100, 100, 100}, rules.restingRate},
             {"a dance", {200, 500, 500}, 500 / rules.smoothStep},
             {"a wild dance", {900, 900, 900}, rules.movingRate},
             {"one leap among slow frames", {100, 5000, 100, 5000}, rules.restingRate},
             {"a fast flight", {2000, 2000}, DISPLAY},
         }) {
        Settle();
        for (int frame = 0; frame < 100 && pacer.Interval() < resting; ++frame)
            pacer.NoteFrame(resting, 0, false);
        for (const float speed : test.speeds) {
            const double seconds = pacer.Interval();
            pacer.NoteFrame(seconds, speed * static_cast<float>(seconds), false);
        }
        EXPECT_NEAR(1 / pacer.Interval(), test.rate, 0.01) << test.what;
    }
}

TEST_F(FramePacerTest, TheRestingPaceIsNeverFasterThanTheDisplay) {
    rules.restingRate = 100;
    EXPECT_DOUBLE_EQ(FramePacer(rules, DISPLAY).Interval(), FRAME);
}

}  // namespace
}  // namespace engine
