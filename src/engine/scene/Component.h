#pragma once

#include <functional>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/async/Signal.h"
#include "engine/base/Object.h"

namespace engine {

class Collider;
class Node;
struct Collision;

/// One behaviour of a node. An exception that leaves a callback is logged with the node's path, and the game goes on.
class Component : public Object {
public:
    Component();
    ~Component() override;

    /// Set before any callback, though not yet in the constructor.
    Ref<Node> node;

    /// Its own switch, whatever the node's.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Whether it is between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return live; }
    std::string Describe() const override;

    /// Runs the routine up to its first wait. It stops when the node is deactivated or this component is destroyed, but
    /// not when it is disabled. On an inactive node it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine) { routine.Stop(); }
    void StopAllRoutines();

    /// Calls a method of this component, or a lambda, after scaled seconds: also while the node is hidden, but never
    /// once this component is destroyed.
    template <class Callable>
    void CallAfter(float seconds, Callable call) {
        Schedule(seconds, std::nullopt, MethodId::Of(call), Bind(call));
    }
    template <class Callable>
    void CallRepeating(float firstAfter, float interval, Callable call) {
        Schedule(firstAfter, interval, MethodId::Of(call), Bind(call));
    }
    template <class Method>
    void CancelCall(Method method) {
        Unschedule(MethodId::Of(method));
    }
    template <class Method>
    bool IsCallPending(Method method) const {
        return IsScheduled(MethodId::Of(method));
    }
    void CancelCalls() { Unschedule(std::nullopt); }

    /// Runs `call` as the engine runs a callback: an exception is logged and goes no further.
    template <class Call>
    void Guarded(Call&& call) {
        try {
            call();
        } catch (...) {
            LogFailure();
        }
    }

    /// After a physics step, for the components on the nodes of both colliders and of their bodies.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

protected:
    /// Once, at the node's first activation, even when disabled. Fields and references are set by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first frame or step, after everything in the scene has been created.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only if it was created. Everything that is destroyed with it can still be reached.
    virtual void OnDestroy() {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppPause(bool /*paused*/) {}

private:
    friend class FrameLoop;
    friend class Node;
    friend class Tree;

    template <class Result, class Class>
    std::function<void()> Bind(Result (Class::*method)()) {
        return [this, method] { (static_cast<Class*>(this)->*method)(); };
    }
    template <class Result, class Class>
    std::function<void()> Bind(Result (Class::*method)() const) {
        return [this, method] { (static_cast<Class*>(this)->*method)(); };
    }
    static std::function<void()> Bind(std::function<void()> call) { return call; }

    void Schedule(float seconds, std::optional<float> interval, MethodId method, std::function<void()> call);
    void Unschedule(std::optional<MethodId> method);
    bool IsScheduled(MethodId method) const;
    void LogFailure() const;
    /// Calls whichever of OnCreate, OnEnable and OnDisable the switches now ask for.
    void Reconcile();

    std::vector<std::shared_ptr<RoutineRun>> routines;
    bool enabled = true;
    bool created = false;
    bool live = false;
    bool started = false;
    bool dying = false;
};

}  // namespace engine
