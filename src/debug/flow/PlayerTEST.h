#pragma once

#include "core/Game.h"

namespace zibbo::test {

/// Follows the arrow keys during play.
class PlayerTEST : public Component {
protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    float speed = 5;
    FIELDS(speed)

    bool isMoving = false;
};

}  // namespace zibbo::test
