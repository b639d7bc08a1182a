#pragma once

#include "core/Game.h"

namespace zibbo {

/// Passes an animation's events on to whoever listens.
class PlayerAnimEvents : public Component {
public:
    static inline Signal<> endFall;

    void EndFall() { endFall(); }
};

}  // namespace zibbo
