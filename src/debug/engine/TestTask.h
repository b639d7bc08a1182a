#pragma once

#include "core/Game.h"

namespace zibbo::test {

/// Ends a task from a routine that counts down, and then raises an event.
class TestTask_02 : public Component {
public:
    Task<bool> Run();
    void RunStart();

protected:
    void OnStart() override;

private:
    Routine CountDown();
    void OnTestEventTegister();

    CompletionSource<bool> tcs;
    Signal<> onTestEventTegister;
};

/// Waits for a TestTask_02.
class TestTask_01 : public Component {
protected:
    void OnStart() override { AwaitOther(); }

private:
    Task<> AwaitOther();

    Ref<TestTask_02> testTask_02;
    FIELDS(testTask_02)
};

}  // namespace zibbo::test
