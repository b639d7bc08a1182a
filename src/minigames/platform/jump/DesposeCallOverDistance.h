#pragma once

#include "core/Game.h"

namespace zibbo {

/// Calls back on every frame on which it is far from a target. The call is expected to hide it.
class DesposeCallOverDistance : public Component {
public:
    void StartCheckingDistance(Ref<Node> newTarget, std::function<void()> call);

private:
    void OnFrame() override;

    float DesposeDistance = 20;
    FIELDS(DesposeDistance)

    Ref<Node> target;
    std::function<void()> desposeCall;
};

}  // namespace zibbo
