#include "debug/flow/UiStateTEST.h"

namespace zibbo::test {

COMPONENT(UiStateTEST)

void UiStateTEST::OnChangeState(MinigameFlowState state) {
    if (registerStates) {
        registerStatesList.push_back(state);
    }
    text->SetText(std::string(EnumName(state)));
}

}  // namespace zibbo::test
