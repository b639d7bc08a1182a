/*
 * Checks the order in which nodes, components and scenes come to life and go, and what becomes of
 * their routines, tasks, delayed calls and signal listeners. A Narrator component appends what
 * befalls it to one shared string; a test builds nodes, steps the FrameLoop by hand and compares
 * the words. Told() empties the string as it returns it, so calling it just before a step leaves
 * that step's words alone.
 */
#include "engine/content/NodeBuilder.h"
#include "engine/input/Input.h"
#include "engine/scene/Tree.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Lies outside the narrators, so that words told on their way out, or by a task after it, can
// still be read.
std::string story;

class Narrator : public Component {
public:
    // Copying is deleted below because an implicit copy would skip this count and still run the
    // destructor's.
    Narrator() { ++alive; }
    Narrator(const Narrator&) = delete;
    Narrator& operator=(const Narrator&) = delete;
    ~Narrator() override { --alive; }
    static inline int alive = 0;

    void Tell(const char* event) const { story += fmt::format("{}.{} ", node->Name(), event); }

    // After the wait it reads the component alone and not its node, which may be gone by then.
    Task<> SaveSlowly() {
        co_await Delay(100ms);
        story += fmt::format("saved {} {}", secret, IsAlive());
    }
    Routine Inner() {
        co_await Seconds(1);
        Tell("inner");
    }
    // Runs up to its first wait within StartRoutine, so begin is told before the next frame.
    Routine Outer() {
        Tell("begin");
        co_await Inner();
        co_await NextFrame();
        Tell("end");
    }
    void Ring() { Tell("ring"); }

    bool chatty = false;
    bool faulty = false;
    // At 40 characters it lies on the heap in the common string libraries, so a component freed
    // too early would show here.
    std::string secret = "a text too long to fit inside the string";
    FIELDS(chatty, faulty)

private:
    void Chat(const char* event) const {
        if (chatty) {
            Tell(event);
        }
    }
    void OnCreate() override { Chat("create"); }
    void OnEnable() override { Chat("enable"); }
    // A faulty narrator reaches through an empty Ref, which fails instead of telling anything.
    void OnStart() override { faulty ? Ref<Node>()->SetActive(true) : Chat("start"); }
    void OnPhysicsStep() override { Chat("step"); }
    void OnFrame() override { Chat("frame"); }
    void OnLateFrame() override { Chat("late"); }
    void OnDisable() override { Chat("disable"); }
    void OnDestroy() override { Chat("destroy"); }
};
COMPONENT(Narrator)

class LifeCycle : public EngineTest {
protected:
    LifeCycle() { story.clear(); }
    ~LifeCycle() override { SceneBuilder::timeInAFrame = SceneBuilder::TIME_IN_A_FRAME; }
    static std::string Told() { return std::exchange(story, {}); }
    static Ref<Narrator> Quiet(const std::string& name) { return Node::Create(name)->Add<Narrator>(); }
    /// A chatty scene that runs while the next is built, a step of the building a frame.
    void StartTheOldScene() {
        WriteAsset("scenes/Old.yaml", "- {name: Old, Narrator: {chatty: true}}");
        Scenes::Load("Old");
        FrameLoop::Step();
        // A budget of zero still lets one building step through in each frame. Set after Old is
        // up, it touches only the loads that follow.
        SceneBuilder::timeInAFrame = {};
    }
};

TEST_F(LifeCycle, RunsInFileOrderWithParentsFirst) {
    const Ref<Node> a = Build(R"(
- name: A
  Narrator: {chatty: true}
  children:
    - {name: B, Narrator: {chatty: true}}
    - {name: Hidden, active: false, Narrator: {chatty: true}})");
    // Hidden is inactive and gets no callback, not even create.
    EXPECT_EQ(Told(), "A.create A.enable B.create B.enable ");
    // Long enough for one physics step; the 0.001 below is too short for another.
    FrameLoop::Step(0.021);
    EXPECT_EQ(Told(), "A.start B.start A.step B.step A.frame B.frame A.late B.late ");
    // Destroy waits for the end of the frame: the Ref stays valid, the node gets its last frame
    // and late calls, and then both disables come before the first destroy.
    Destroy(a);
    EXPECT_TRUE(a);
    FrameLoop::Step(0.001);
    EXPECT_EQ(Told(), "A.frame B.frame A.late B.late A.disable B.disable A.destroy B.destroy ");
    EXPECT_FALSE(a);
    EXPECT_THROW(a->Name(), std::logic_error);
}

TEST_F(LifeCycle, TheOldSceneGoesBeforeTheNewWakesAndAFaultySceneChangesNothing) {
    WriteAsset("scenes/Old.yaml", "- {name: Old, Narrator: {chatty: true}}");
    WriteAsset("scenes/more/New.yaml", "- {name: New, Narrator: {chatty: true}}");
    WriteAsset("scenes/Faulty.yaml", "- {name: Fine}\n- {Nonsense: }");
    Scenes::Load("Old");
    FrameLoop::Step();
    const Ref<Node> kept = Node::Create("Kept");
    kept->MakePersistent();

    Scenes::Load("Faulty");
    FrameLoop::Step();
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("Faulty.yaml:2: there is no component 'Nonsense'")));
    EXPECT_EQ(Scenes::ActiveName(), "Old");

    const SceneLoad load = Scenes::LoadAsync("New");
    FrameLoop::Step();
    EXPECT_FALSE(load.IsDone());
    Told();
    FrameLoop::Step();
    EXPECT_THAT(Told(), testing::StartsWith("Old.disable Old.destroy New.create New.enable New.start"));
    EXPECT_TRUE(load.IsDone());
    EXPECT_TRUE(kept);
}

TEST_F(LifeCycle, AGradualLoadBuildsAStepAFrameWhileTheOldSceneRuns) {
    WriteAsset("scenes/New.yaml", "- {name: A, Narrator: }\n- {use: row, Narrator: }\n- {name: C, Narrator: }");
    WriteAsset("templates/row.yaml", "children: [{use: knob}]");
    WriteAsset("templates/knob.yaml", "{}");
    StartTheOldScene();

    const SceneLoad load = Scenes::LoadAsync("New");
    std::vector<float> progress;
    while (!load.IsDone()) {
        Told();
        FrameLoop::Step();
        progress.push_back(load.Progress());
        if (!load.IsDone()) {
            EXPECT_THAT(Told(), HasSubstr("Old.frame Old.late"));
        }
    }
    // The file, the first root, the two template files, the other roots, each component's fields, and the change.
    ASSERT_EQ(progress.size(), 10);
    EXPECT_TRUE(std::ranges::is_sorted(progress) && progress[0] < progress[8]);
    // Building fills the first nine tenths; the last tenth is the change of scenes.
    EXPECT_FLOAT_EQ(progress[8], 0.9F);
    EXPECT_EQ(progress[9], 1);
    EXPECT_EQ(Scenes::ActiveName(), "New");
    EXPECT_TRUE(Scenes::Find("row/knob"));
}

TEST_F(LifeCycle, WhereFramesTakeNoTimeAGradualLoadEndsOnTheFrameThatItsStepsCountFor) {
    // The file, the root, and the fields of each of twenty components: 22 steps, however quick each is.
    std::string nodes;
    for (int i = 0; i < 20; ++i) {
        nodes += fmt::format("{{name: N{}, Narrator: }}, ", i);
    }
    WriteAsset("scenes/New.yaml", "- {name: A, children: [" + nodes + "]}");
    StartTheOldScene();
    SceneBuilder::timeInAFrame = 3 * SceneBuilder::RECKONED_STEP;

    const SceneLoad load = Scenes::LoadAsync("New");
    int frames = 0;
    for (; !load.IsDone() && frames < 100; ++frames) {
        FrameLoop::Step();
    }
    // Three steps a frame, and the change in a frame of its own.
    EXPECT_EQ(frames, 8 + 1);
    EXPECT_EQ(Narrator::alive, 20);
}

TEST_F(LifeCycle, AFaultHalfWayThroughAGradualLoadLeavesTheOldSceneAndNothingOfTheNew) {
    WriteAsset("scenes/BadRoot.yaml", "- {name: A, Narrator: }\n- {name: B, Narrator: }\n- {Nonsense: }");
    WriteAsset("scenes/BadField.yaml", "- {name: A, Narrator: }\n- {name: B, Narrator: }\n- {Narrator: {chatty: 7}}");
    WriteAsset("scenes/Fine.yaml", "- {name: A, Narrator: }\n- {name: B, Narrator: }");
    StartTheOldScene();

    for (const char* scene : {"BadRoot", "BadField"}) {
        const SceneLoad load = Scenes::LoadAsync(scene);
        // Three frames read the file and make A and B. BadRoot then fails on step 4, at its third
        // root; BadField only on step 7, when the fields are filled in, well within the 12 frames
        // of the next Run.
        FrameLoop::Run(3 / 60.0);
        EXPECT_FALSE(load.IsDone()) << scene;
        FrameLoop::Run(0.2);
        ASSERT_TRUE(load.IsDone()) << scene;
        EXPECT_THROW(load.operator co_await().Result(), ContentError) << scene;
        EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr(std::string(scene) + ".yaml:3"))) << scene;
        EXPECT_EQ(Scenes::ActiveName(), "Old");
        // Only Old's narrator is left; those of the half-built A and B are destroyed.
        EXPECT_EQ(Narrator::alive, 1) << scene;
        Told();
        FrameLoop::Step();
        EXPECT_THAT(Told(), HasSubstr("Old.frame Old.late"));
    }

    // Nor does a load that the game's end cuts short.
    Scenes::LoadAsync("Fine");
    FrameLoop::Run(3 / 60.0);
    EXPECT_EQ(Narrator::alive, 3);
    FrameLoop::Shutdown();
    EXPECT_EQ(Narrator::alive, 0);
}

TEST_F(LifeCycle, AFailingCallbackIsLoggedWithItsPathAndTheGameGoesOn) {
    Build("- {name: A, children: [{name: B, Narrator: {faulty: true}}, {name: C, Narrator: {chatty: true}}]}");
    FrameLoop::Step();
    // The log names the node's path and the component, and C, after B in the same frame, still
    // starts.
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("A/B (Narrator)")));
    EXPECT_THAT(Told(), HasSubstr("C.start"));
}

TEST_F(LifeCycle, ATaskOutlivesItsComponent) {
    const Ref<Narrator> saver = Quiet("A");
    saver->SaveSlowly();
    DestroyImmediate(saver->node);
    FrameLoop::Run(0.2);
    EXPECT_EQ(Told(), "saved a text too long to fit inside the string false");
}

TEST_F(LifeCycle, RoutinesStopWithTheirNodeButDelayedCallsGoOnWhileItIsHidden) {
    const Ref<Narrator> shown = Quiet("Shown");
    const Ref<Narrator> hidden = Quiet("Hidden");
    const Ref<Narrator> gone = Quiet("Gone");
    for (const Ref<Narrator>& narrator : {shown, hidden, gone}) {
        narrator->StartRoutine(narrator->Outer());
        narrator->CallAfter(2, &Narrator::Ring);
    }
    EXPECT_EQ(Told(), "Shown.begin Hidden.begin Gone.begin ");
    hidden->node->SetActive(false);
    Destroy(gone->node);
    // At scale 0 three seconds of frames move neither the waits nor the delayed calls.
    Time::SetScale(0);
    FrameLoop::Run(3);
    EXPECT_EQ(Told(), "");
    Time::SetScale(1);
    FrameLoop::Run(3);
    // Hidden loses its routine but keeps its delayed call; Gone loses both. For Shown, inner comes
    // at 1 s, end a frame later and ring at 2 s.
    EXPECT_EQ(Told(), "Shown.inner Shown.end Shown.ring Hidden.ring ");
}

TEST_F(LifeCycle, ARaiseKeepsItsListButSkipsAListenerDestroyedMeanwhile) {
    const Ref<Narrator> a = Quiet("A");
    const Ref<Narrator> b = Quiet("B");
    const Ref<Narrator> c = Quiet("C");
    Signal<int> signal;
    signal.Add(a, [&] {
        DestroyImmediate(b);
        signal.Remove(c, &Narrator::Ring);
        // Removes the very listener that is running, which goes on to use its captures, so the
        // signal must keep it until it returns.
        signal.RemoveAll(a);
        signal.Add(a, &Narrator::Ring);
    });
    signal.Add(b, &Narrator::Ring);
    signal.Add(c, &Narrator::Ring);
    // The raise walks the list as it stood at the start: B is skipped as destroyed, C rings though
    // removed, and A's new listener waits for the next raise.
    signal(1);
    EXPECT_EQ(Told(), "C.ring ");
    signal(2);
    EXPECT_EQ(Told(), "A.ring ");
}

TEST_F(LifeCycle, ReparentingKeepsThePlaceUnderAMirroredParentAndSurvivesAScaleOfZero) {
    const Ref<Node> mirror = Build("- {position: [10, 0], rotation: [0, 180, 0], scale: 2}");
    const Ref<Node> child = Node::Create("Child");
    child->SetPosition(Vec2(4, 2));
    child->SetParent(mirror);
    // (4 - 10) / -2 = 3: the half turn mirrors x and the scale doubles it.
    EXPECT_NEAR(child->LocalPosition().x, 3, 1e-4);
    EXPECT_NEAR(child->Position().x, 4, 1e-4);
    EXPECT_NEAR(child->WorldMatrix().Determinant(), 1, 1e-4);
    mirror->SetLocalScale(0);
    child->SetPosition(Vec2(1, 1));
    // Under a scale of zero a child falls on its parent's place whatever its local position, so
    // (1, 1) cannot be reached; the result must still be finite.
    EXPECT_EQ(child->Position(), Vec3(10, 0, 0));
}

TEST_F(LifeCycle, AWorldThatShutsDownLeavesNothingForTheNext) {
    Build("- {name: Old}");
    Calendar::Set(Calendar::FromLocal({1970, 1, 3}));
    Screen::SetOrientation(Orientation::Landscape);
    Time::SetScale(0);
    // Not released, so the touch is still down when the world ends.
    InputFeed::Press(0, {10, 10});
    FrameLoop::Run(1);

    FrameLoop::Shutdown();
    EXPECT_TRUE(Tree::Roots().empty());
    EXPECT_GE(Calendar::Today().year, 2026);
    EXPECT_EQ(Screen::Size(), Vec2(540, 960));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::Real(), 0);
    FrameLoop::Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

}  // namespace
}  // namespace engine
