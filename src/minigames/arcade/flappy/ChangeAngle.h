#pragma once

#include "core/Game.h"

namespace zibbo {

/// Swings its first child to and fro.
class ChangeAngle : public Component {
protected:
    void OnStart() override { angle = node->Child(0)->Angle(); }
    void OnFrame() override;

private:
    float rotSpeed = 0;  ///< Degrees a second.
    bool stopRot = false;
    FIELDS(rotSpeed, stopRot)

    float angle = 0;
    bool angleUp = true;
};

}  // namespace zibbo
