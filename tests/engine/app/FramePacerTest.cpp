/*
 * Feeds a FramePacer made-up frames and checks the interval it asks for next. Each NoteFrame gives
 * the frame's length, how far things moved in it and whether a finger is down, so no real time
 * passes. Input and fast moves keep the pacer awake at the display's pace for a while; slower
 * moves choose a rate between resting and moving.
 */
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
        rules.fastSeconds = 0.25;
    }

    /// Runs still frames until the pacer rests.
    void Settle() {
        // The limit of 200 frames is over three seconds, well past the one-second wake, so a pacer
        // that stays awake fails instead of hanging.
        for (int frame = 0; frame < 200 && pacer.IsAwake(); ++frame)
            pacer.NoteFrame(FRAME, 0, false);
        ASSERT_FALSE(pacer.IsAwake());
    }

    // Must be declared before pacer, which is built from it. The constructor's body fills in the
    // numbers once both members exist.
    FramePacing rules;
    FramePacer pacer{rules, DISPLAY};
};

TEST_F(FramePacerTest, AStillSceneRestsAndInputWakesTheDisplaysPaceAtOnce) {
    EXPECT_DOUBLE_EQ(pacer.Interval(), 1 / rules.restingRate) << "a scene that starts still";
    pacer.NoteInput();
    EXPECT_DOUBLE_EQ(pacer.Interval(), FRAME);
    // 59 frames of 1/60 second are about 0.98 seconds, just inside the wake time of 1.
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
    // The rate is speed over smoothStep, held between resting and moving: 100 / 20 = 5 is raised
    // to 15, 500 / 20 = 25 stays, and 900 / 20 = 45 is cut to 30. Two frames in a row above
    // fastSpeed bring the display's pace, a lone one does not.
    for (const Case& test : std::initializer_list<Case>{
             {"a slow bob", {100, 100, 100}, rules.restingRate},
             {"a dance", {200, 500, 500}, 500 / rules.smoothStep},
             {"a wild dance", {900, 900, 900}, rules.movingRate},
             {"one leap among slow frames", {100, 5000, 100, 5000}, rules.restingRate},
             {"a fast flight", {2000, 2000}, DISPLAY},
         }) {
        Settle();
        // Not being awake is not enough: a quicker pace may still be fading, and it would carry
        // over into the next case.
        for (int frame = 0; frame < 100 && pacer.Interval() < resting; ++frame)
            pacer.NoteFrame(resting, 0, false);
        for (const float speed : test.speeds) {
            const double seconds = pacer.Interval();
            // The distance follows from the interval just asked for, so the speed is the listed
            // one at any pace.
            pacer.NoteFrame(seconds, speed * static_cast<float>(seconds), false);
        }
        EXPECT_NEAR(1 / pacer.Interval(), test.rate, 0.01) << test.what;
    }
}

TEST_F(FramePacerTest, AFastMoveKeepsTheDisplaysPaceOnlyBrieflyOnceItSlows) {
    for (int frame = 0; frame < 30; ++frame) {
        pacer.NoteFrame(FRAME, 2000 * static_cast<float>(FRAME), false);
    }
    ASSERT_TRUE(pacer.IsAwake()) << "while it flies";
    int awake = 0;
    for (; awake < 200 && pacer.IsAwake(); ++awake)
        pacer.NoteFrame(FRAME, 0, false);
    // 0.25 seconds are 15 frames here, give or take two.
    EXPECT_NEAR(awake * FRAME, rules.fastSeconds, 2 * FRAME) << "once it has landed";
    EXPECT_NEAR(1 / pacer.Interval(), rules.movingRate, 3) << "and a quicker pace fades from there";

    Settle();
    pacer.NoteFrame(FRAME, 0, true);
    awake = 0;
    // Two fast frames follow the touch. Their quarter second must not replace the longer wait
    // already running, so about 60 frames are expected, not 15.
    for (; awake < 200 && pacer.IsAwake(); ++awake)
        pacer.NoteFrame(FRAME, awake < 2 ? 2000 * static_cast<float>(FRAME) : 0, false);
    EXPECT_NEAR(awake * FRAME, rules.wakeSeconds, 2 * FRAME) << "a fast move does not cut short a finger's second";
}

TEST_F(FramePacerTest, TheRestingPaceIsNeverFasterThanTheDisplay) {
    // Resting at 100 would outrun a display of 60, so the interval stops at one display frame.
    rules.restingRate = 100;
    EXPECT_DOUBLE_EQ(FramePacer(rules, DISPLAY).Interval(), FRAME);
}

}  // namespace
}  // namespace engine
