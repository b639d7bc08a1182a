#include "debug/engine/TestTask.h"

#include "core/D.h"

namespace zibbo::test {

COMPONENT(TestTask_01)
COMPONENT(TestTask_02)

Task<> TestTask_01::AwaitOther() {
    D::Print("r## Start");
    co_await testTask_02->Run();
    D::Print("g## Fin");
}

Task<bool> TestTask_02::Run() {
    tcs = {};
    return tcs.GetTask();
}

void TestTask_02::RunStart() {
    onTestEventTegister.Remove(this, &TestTask_02::OnTestEventTegister);
    onTestEventTegister.Add(this, &TestTask_02::OnTestEventTegister);
    onTestEventTegister();
}

void TestTask_02::OnStart() {
    onTestEventTegister.Add(this, &TestTask_02::OnTestEventTegister);
    StartRoutine(CountDown());
}

Routine TestTask_02::CountDown() {
    constexpr int SHORTEST = 3;
    constexpr int LONGEST = 6;
    int number = Random::Range(SHORTEST, LONGEST + 1);
    D::Print("y##aaa");
    while (--number > 0) {
        co_await Seconds(1);
        D::Print(fmt::format("y##Print Numero: {}", number));
    }
    D::Print("y##bbb");
    tcs.SetResult(true);
    RunStart();
}

void TestTask_02::OnTestEventTegister() {
    D::Print("b## OnTestEventTegister --->");
}

}  // namespace zibbo::test
