#pragma once

#include "core/Game.h"

namespace zibbo::test {

/// Lets the development log speak for as long as it lives. It goes first in a test scene.
class DebugScene : public Component {
protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    bool wasLogOn = false;
};

}  // namespace zibbo::test
