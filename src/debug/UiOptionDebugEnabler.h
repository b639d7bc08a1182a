#pragma once

#include "core/Game.h"

namespace zibbo {

/// Makes an ordinary element of the options screen a hidden switch for the developer mode. Anyone may switch the mode
/// off; only a listed developer may switch it on.
class UiOptionDebugEnabler : public Component {
protected:
    void OnStart() override;

private:
    static constexpr int IDLE_TAPS = 3;

    bool DetecEnable();
    void OnEnableDebug();
    void AddLog();
    void RemoveLog();
    static void Reposition(Node& rect);

    Ref<Node> targetButton;
    FIELDS(targetButton)

    bool enable = false;
    int count = IDLE_TAPS;
    Ref<Node> indicatorLog;
};

}  // namespace zibbo
