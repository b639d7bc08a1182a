/*
 * Moves the game on by frames and fixes the order of everything within one. Step times a call of
 * Advance, which sets the clocks, takes in loaded scenes and input, runs the physics steps that
 * are due, then the frame's callbacks, delayed calls, waits and hooks, and last frees what was
 * destroyed. Boot comes before the first frame, and Shutdown puts the shared static state back so
 * that another boot can follow.
 */
#include "engine/scene/FrameLoop.h"

#include "engine/async/Aside.h"

#include "engine/base/Calendar.h"
#include "engine/base/Log.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/content/Assets.h"
#include "engine/input/Input.h"
#include "engine/scene/Tree.h"

namespace engine {
namespace {

std::vector<std::pair<FramePhase, void (*)()>>& Hooks() {
    // Made on first use, so a FrameHook built during static initialisation finds the list ready,
    // whichever source file is initialised first.
    static std::vector<std::pair<FramePhase, void (*)()>> hooks;
    return hooks;
}

}  // namespace

FrameHook::FrameHook(FramePhase phase, void (*function)()) {
    Hooks().emplace_back(phase, function);
}

void FrameLoop::RunHooks(FramePhase phase) {
    for (const auto& [hookPhase, function] : Hooks()) {
        // Inside the loop, so that one failing hook is logged and the later ones still run.
        try {
            if (hookPhase == phase) {
                function();
            }
        } catch (...) {
            Log::CurrentException("the frame loop");
        }
    }
}

void FrameLoop::Boot(const std::string& scene) {
    RunHooks(FramePhase::Startup);
    const Task<> loaded = Scenes::Load(scene).operator co_await();
    Scenes::AdvanceLoads();
    loaded.Result();
}

void FrameLoop::Step(double seconds) {
    if (takesNoTime) WaitForWorkAside();
    const auto start = std::chrono::steady_clock::now();
    Advance(seconds);
    if (afterStep) {
        afterStep(std::chrono::steady_clock::now() - start);
    }
}

void FrameLoop::Advance(double seconds) {
    ++Time::frame;
    // The unscaled delta and the real clock ignore the time scale. At a scale of 0.5, a frame of
    // 0.02 s moves the game clock by 0.01; at 0 the game clock stands still and no physics time
    // builds up.
    Time::unscaledDelta = static_cast<float>(seconds);
    Time::delta = Time::unscaledDelta * Time::scale;
    Time::real += seconds;
    Time::now += seconds * Time::scale;
    Time::unstepped += seconds * Time::scale;

    Scenes::AdvanceLoads();
    StartNewcomers();
    InputFeed::BeginFrame();
    RunHooks(FramePhase::Input);

    Time::stepping = true;
    // Time left over is carried to the next frame, so a short frame may run no step and a long one
    // several. If a step were 0.02 s, 0.05 s would give two and leave 0.01.
    while (Time::unstepped >= Time::PHYSICS_STEP) {
        Time::unstepped -= Time::PHYSICS_STEP;
        RunPhase(&Component::OnPhysicsStep);
        RunHooks(FramePhase::Physics);
        Waits::ResumePhysicsStep();
    }
    Time::stepping = false;

    RunPhase(&Component::OnFrame);
    Tree::RunDelayedCalls();
    Waits::ResumeTimed();
    RunHooks(FramePhase::Animation);
    RunPhase(&Component::OnLateFrame);
    // Done before the layout hooks, so that they do not work on nodes due to go, and again below
    // for what the hooks and end-of-frame waits asked to destroy.
    Tree::DestroyWhatIsDue();
    RunHooks(FramePhase::Layout);
    Waits::ResumeEndOfFrame();
    Tree::DestroyWhatIsDue();
    Object::FreeDestroyed();
}

void FrameLoop::Run(double seconds) {
    for (long frames = std::lround(seconds * 60); frames > 0; --frames) {
        Step();
    }
}

bool FrameLoop::Settle(double seconds) {
    for (long frames = std::lround(seconds * 60);; --frames) {
        // A window's frames do not wait for the work aside by themselves.
        WaitForWorkAside();
        if (!IsWorkAsideUnseen() && !Waits::IsAnyTaskAtWork()) return true;
        // Tested after the check above, so work that ends in the last frame still counts, and zero
        // seconds just asks whether all is done.
        if (frames == 0) return false;
        Step();
    }
}

void FrameLoop::StartNewcomers() {
    // The flag is lowered before the walk: an OnStart that enables another new component raises it
    // again, and the walk is repeated until none is left.
    while (std::exchange(Tree::newcomers, false)) {
        for (Component* component : Tree::Live()) {
            // Being live is tested first, so a disabled component is not marked as started and
            // gets its OnStart later. The mark is set before the call, so a failing OnStart is not
            // retried.
            if (component->live && !std::exchange(component->started, true)) {
                component->Guarded([component] { component->OnStart(); });
            }
        }
    }
}

void FrameLoop::RunPhase(void (Component::*callback)()) {
    // Components enabled since the last phase get OnStart before their first callback of this one.
    StartNewcomers();
    for (Component* component : Tree::Live()) {
        // Tested at its turn, as an earlier callback in the same walk may have disabled it.
        if (component->live) {
            component->Guarded([=] { (component->*callback)(); });
        }
    }
}

void FrameLoop::Notify(void (Component::*callback)(bool), bool value) {
    for (Component* component : Tree::Live()) {
        if (component->live) {
            component->Guarded([=] { (component->*callback)(value); });
        }
    }
}

void FrameLoop::NotifyFocus(bool focused) {
    Notify(&Component::OnAppFocus, focused);
}
void FrameLoop::NotifyPause(bool paused) {
    Notify(&Component::OnAppPause, paused);
}

void FrameLoop::Shutdown() {
    // Work aside may hold assets, and log.
    WaitForWorkAside();
    // Repeated because a callback may create new roots while the old ones go. The roots are
    // copied, as destroying them changes the list itself.
    while (!Tree::Roots().empty()) {
        Tree::Destroy(std::vector(Tree::Roots()));
    }
    RunHooks(FramePhase::Shutdown);
    Scenes::Reset();
    TaskState::AbandonAll();
    Waits::Clear();
    // The owners are destroyed by now, so this calls nothing and only erases their entries.
    Tree::RunDelayedCalls();
    Assets::Reset();
    InputFeed::Reset();
    Object::FreeDestroyed();
    Screen::SetOrientation(Orientation::Portrait);
    Time::now = Time::real = Time::sceneLoadedAt = Time::unstepped = 0;
    Time::scale = 1;
    // A calendar that was set follows the frame clock, which starts over.
    Calendar::Reset();
}

RunningGame::RunningGame(const std::string& scene) {
    try {
        FrameLoop::Boot(scene);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the shutdown has to happen here.
        FrameLoop::Shutdown();
        throw;
    }
}

}  // namespace engine
