#include "debug/flow/SpecifiGameTEST.h"

namespace zibbo::test {

COMPONENT(SpecifiGameTEST)

void SpecifiGameTEST::OnChangeState(MinigameFlowState state) {
    if (state == MinigameFlowState::START_PLAING) {
        StarPlay();
    }
}

Task<> SpecifiGameTEST::StarPlay() {
    constexpr int SHORTEST_MS = 500;
    constexpr int LONGEST_MS = 1500;
    Log::Info("[SpecifiGameTEST][StarPlay] Hace halgo antes de iniciar jeugo");
    co_await Delay(std::chrono::milliseconds(Random::Range(SHORTEST_MS, LONGEST_MS)));
    if (IsAlive()) {
        SignalsMinigame::OnChangeState(MinigameFlowState::PLAING);
    }
}

}  // namespace zibbo::test
