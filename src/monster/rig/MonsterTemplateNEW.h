#pragma once

#include "monster/rig/AMonsterTemplateSetUp.h"

namespace zibbo {

/// Shows one monster, by driving its set-up steps through every swap. In shared mode it follows the swaps of
/// `MonsterSignals`; in custom mode only `SetUpMonster`. Swaps take turns, so the last one asked for is the one seen.
class MonsterTemplateNEW : public Component {
public:
    /// Goes into custom mode for good, and dresses the rig behind the loading overlay. The task need not be awaited.
    Task<> SetUpMonster(DataMonster monster);
    void Release();

    /// The record that it was last dressed with at its start or by `SetUpMonster`. The rig never writes swaps into it.
    DataMonster& GetDataMonster() { return initialDataMonster; }
    bool IsSwapping() const { return !lastSwap.IsDone(); }

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override { Release(); }

private:
    void Init();
    void StopListening();
    void OnBeforChangeScene();
    Task<> SwapSprite(std::string category, std::string label);
    Task<> SwapAllSprite(DataMonster monster);
    /// Runs the two phases of a swap once the earlier swaps have ended, unless a later one has made it pointless.
    /// A whole swap has no category.
    using Phase = std::function<Task<bool>(AMonsterTemplateSetUp&)>;
    Task<> TakeTurn(std::string category, Phase swap, Phase afterSwap);
    Task<std::vector<bool>> RunPhase(const Phase& phase) const;

    bool useInitialDataMonster = false;
    DataMonster initialDataMonster;
    std::vector<Shared<AMonsterTemplateSetUp>> monsterSetUpTasks;
    bool useCustomSetUp = false;
    FIELDS(useInitialDataMonster, initialDataMonster, monsterSetUpTasks, useCustomSetUp)

    std::vector<Shared<AMonsterTemplateSetUp>> steps;
    /// Ends, and never fails, when the swap asked for last is over.
    Task<> lastSwap;
    std::map<std::string, int> swapsAskedFor;
};

}  // namespace zibbo
