/*
 * Turns requests to dress the rig into phases that run on its own copies of the set-up steps. A
 * request comes from the shared signals or from `SetUpMonster`, queues in `TakeTurn`, and then has
 * `RunPhase` start the swap phase and, once that has ended, the after phase. The queue is a chain
 * of tasks in `lastSwap`, where each swap waits for the one before it. `Init` has to come before
 * the first swap, since until then there are no steps to run.
 */
#include "monster/rig/MonsterTemplateNEW.h"

#include "core/GameManager.h"
#include "core/signals/SignalsSceneManager.h"
#include "core/signals/UiSignalsLoadingScreen.h"
#include "monster/MonsterSignals.h"
#include "monster/records/MonsterSaverrr.h"

namespace zibbo {

COMPONENT(MonsterTemplateNEW)

void MonsterTemplateNEW::OnEnable() {
    if (useCustomSetUp) return;
    MonsterSignals::_OnSwapMonsterSprite.Add(this, &MonsterTemplateNEW::SwapSprite);
    MonsterSignals::_OnSwapAllMonsterSprite.Add(this, &MonsterTemplateNEW::SwapAllSprite);
}

void MonsterTemplateNEW::OnDisable() {
    StopListening();
}

void MonsterTemplateNEW::StopListening() {
    MonsterSignals::_OnSwapMonsterSprite.RemoveAll(this);
    MonsterSignals::_OnSwapAllMonsterSprite.RemoveAll(this);
}

void MonsterTemplateNEW::OnStart() {
    SignalsSceneManager::_OnBeforChangeScene.Add(this, &MonsterTemplateNEW::OnBeforChangeScene);
    if (useCustomSetUp) return;
    // The steps must exist before the signal below, which comes back to this rig through its own
    // subscription.
    Init();
    if (!useInitialDataMonster) return;
    // A name that has no record leaves the initial one, and the child builds a new monster.
    if (const std::string edited = GameManager::GetEditMonster(); !edited.empty()) {
        MonsterSaverrr::Load(edited, initialDataMonster);
    }
    MonsterSignals::OnSwapAllMonsterSprite(initialDataMonster);
}

void MonsterTemplateNEW::OnBeforChangeScene() {
    SignalsSceneManager::_OnBeforChangeScene.RemoveAll(this);
    Release();
}

Task<> MonsterTemplateNEW::SetUpMonster(DataMonster monster) {
    // Set first, so that a later `OnEnable` does not subscribe and a later `OnStart` does not
    // dress the rig again.
    useCustomSetUp = true;
    Init();
    StopListening();
    initialDataMonster = monster;
    return SwapAllSprite(std::move(monster));
}

void MonsterTemplateNEW::Init() {
    // The copies are made once. A second `Init` binds the same ones again, and they keep their
    // state.
    if (steps.empty()) {
        std::ranges::transform(monsterSetUpTasks, std::back_inserter(steps), &AMonsterTemplateSetUp::Clone);
    }
    // The tasks are not awaited, which is why a step's `Init` must not wait.
    RunPhase([this](AMonsterTemplateSetUp& step) { return step.Init(this); });
}

void MonsterTemplateNEW::Release() {
    std::ranges::for_each(steps, &AMonsterTemplateSetUp::Release);
}

Task<> MonsterTemplateNEW::SwapSprite(std::string category, std::string label) {
    // The lambda holds copies of both strings, as it may run long after this call has returned.
    const auto swap = [=](AMonsterTemplateSetUp& step) { return step.SwapSprite(category, label); };
    return TakeTurn(category, swap, &AMonsterTemplateSetUp::AfterSwapSprite);
}

Task<> MonsterTemplateNEW::SwapAllSprite(DataMonster monster) {
    // Built before any wait, because the overlay must be closed under the same name even if the
    // rig's node is gone by then.
    const std::string loadingStep = "MonsterTemplateNEW SwapAllSprite -- " + node->Name();
    const auto swap = [=](AMonsterTemplateSetUp& step) { return step.SwapAllSprite(monster); };
    UiSignalsLoadingScreen::OnStarLoad(loadingStep);
    try {
        MonsterSignals::OnBeforeSwapAllMonsterSprite();
        co_await TakeTurn("", swap, &AMonsterTemplateSetUp::AfterSwapAllSprite);
        MonsterSignals::OnAfterSwapAllMonsterSprite();
    } catch (...) {
        UiSignalsLoadingScreen::OnOnEndLoad(loadingStep);
        throw;
    }
    UiSignalsLoadingScreen::OnOnEndLoad(loadingStep);
}

Task<> MonsterTemplateNEW::TakeTurn(std::string category, Phase swap, Phase afterSwap) {
    // Tickets are counted by category. If "Head" is asked for twice during a first whole swap, the
    // requests get 1 and 2; when the first has its turn the count is 2, so it is skipped. A whole
    // swap counts under "" and cancels no single category.
    const int ticket = ++swapsAskedFor[category];
    CompletionSource<> turn;
    // Joining the chain before the first wait makes the turns follow the order of the requests.
    const Task<> earlier = std::exchange(lastSwap, turn.GetTask());
    co_await earlier;
    try {
        // `IsAlive` comes first, since the counts belong to a rig that may have been destroyed
        // during the wait.
        if (IsAlive() && ticket == swapsAskedFor[category]) {
            co_await RunPhase(swap);
            if (IsAlive()) co_await RunPhase(afterSwap);
        }
    } catch (...) {
        // The turn ends even on a failure, or every later swap would wait forever. The error goes
        // only to whoever awaits this swap.
        turn.SetResult();
        throw;
    }
    turn.SetResult();
}

Task<std::vector<bool>> MonsterTemplateNEW::RunPhase(const Phase& phase) const {
    std::vector<Task<bool>> running;
    running.reserve(steps.size());
    // Every step is started before any is waited for, so steps that wait overlap.
    for (const Shared<AMonsterTemplateSetUp>& step : steps) {
        running.push_back(phase(*step));
    }
    return WhenAll(std::move(running));
}

}  // namespace zibbo
