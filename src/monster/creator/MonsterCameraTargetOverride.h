#pragma once

#include "core/Game.h"

namespace zibbo {

/// How the creator's camera frames this node, in place of its usual size and offset.
class MonsterCameraTargetOverride : public Component {
public:
    float TargetSize = 3;
    Vec2 FocusOffset;
    FIELDS(TargetSize, FocusOffset)
};

}  // namespace zibbo
