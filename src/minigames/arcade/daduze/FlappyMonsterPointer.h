#pragma once

#include "core/Game.h"

namespace zibbo {

/// Scores a point for each gate that its node passes.
class FlappyMonsterPointer : public Component {
public:
    void OnTriggerEnter(Collider& other) override;

protected:
    void OnFrame() override;

private:
    /// A pause takes the collider away and gives it back, which would enter the same gate again.
    Ref<Node> lastGate;
};

}  // namespace zibbo
