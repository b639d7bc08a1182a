/*
 * Keeps a component's callbacks in step with its own switch and its node's state, and runs its
 * routines and delayed calls. Reconcile compares the state wanted with the state reached and makes
 * the callbacks that close the gap. The delayed calls of all components share one list.
 */
#include "engine/scene/Component.h"

#include <list>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Tree.h"

namespace engine {
namespace {

struct DelayedCall {
    /// Emptied to cancel it.
    Ref<Component> owner;
    MethodId method;
    double due;
    std::optional<float> interval;
    std::function<void()> call;
};

/// A list, because a call may add more.
std::list<DelayedCall> delayedCalls;

}  // namespace

Component::Component() = default;
Component::~Component() = default;

void Component::SetEnabled(bool value) {
    enabled = value;
    // Before creation only the switch is recorded, as Reconcile would otherwise create the
    // component early.
    if (created) {
        Reconcile();
    }
}

std::string Component::Describe() const {
    return fmt::format("{} ({})", node ? node->Path() : "a destroyed node", ClassName(typeid(*this)));
}

void Component::LogFailure() const {
    Log::CurrentException(Describe());
}

void Component::Reconcile() {
    const auto isAwake = [this] { return !dying && node && node->IsActive(); };
    if (!created && isAwake()) {
        // Set before the callback, so that a SetEnabled inside OnCreate, which comes back here,
        // does not create it twice.
        created = true;
        Guarded([this] { OnCreate(); });
    }
    // Worked out after OnCreate, so a component that disables itself there gets no OnEnable.
    if (const bool wanted = enabled && isAwake(); wanted != live) {
        live = wanted;
        Tree::OrderChanged();
        Tree::newcomers |= live && !started;
        Guarded([this] { live ? OnEnable() : OnDisable(); });
    }
    // Looks at the node and at dying, not at the switch, so a merely disabled component keeps its
    // routines.
    if (!isAwake()) {
        StopAllRoutines();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsAlive() || !node->IsActive()) {
        return {};
    }
    std::erase_if(routines, [](const auto& run) { return !run->IsRunning(); });
    const auto run = std::make_shared<RoutineRun>(std::move(routine), *this);
    // Stored before it first runs, so that StopAllRoutines called from within the routine reaches
    // it too.
    routines.push_back(run);
    run->Resume();
    return RoutineHandle(run);
}

void Component::StopAllRoutines() {
    for (const std::shared_ptr<RoutineRun>& run : std::exchange(routines, {})) {
        run->Stop();
    }
}

void Component::Schedule(float seconds, std::optional<float> interval, MethodId method, std::function<void()> call) {
    delayedCalls.push_back({this, method, Time::Now() + seconds, interval, std::move(call)});
}

void Component::Unschedule(std::optional<MethodId> method) {
    for (DelayedCall& delayed : delayedCalls) {
        if (delayed.owner == this && (!method || delayed.method == method)) {
            // Emptied, not erased, because RunDelayedCalls may be walking the list when a call
            // cancels another.
            delayed.owner = nullptr;
        }
    }
}

bool Component::IsScheduled(MethodId method) const {
    return std::ranges::any_of(
        delayedCalls, [&](const DelayedCall& delayed) { return delayed.owner == this && delayed.method == method; });
}

void Tree::RunDelayedCalls() {
    auto delayed = delayedCalls.begin();
    // The count is taken first, so calls added during the walk wait for the next one, even with a
    // delay of zero.
    for (std::size_t left = delayedCalls.size(); left > 0; --left, ++delayed) {
        Component* owner = delayed->owner.Get();
        if (!owner || delayed->due > Time::Now()) {
            continue;
        }
        if (delayed->interval) {
            // Counts from the time it was due, not from now, so repeats do not drift. Due at 1.0
            // with an interval of 0.5 and run at 2.2, it is next due at 1.5 and catches up one
            // call a walk.
            delayed->due += *delayed->interval;
        } else {
            // Emptied before the call, so that the method no longer counts as pending and may
            // schedule itself again.
            delayed->owner = nullptr;
        }
        owner->Guarded(delayed->call);
    }
    std::erase_if(delayedCalls, [](const DelayedCall& call) { return !call.owner; });
}

}  // namespace engine
