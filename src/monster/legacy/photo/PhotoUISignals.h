#pragma once

#include "core/Game.h"
#include "engine/render/Sprite.h"

namespace zibbo {

enum class PhotoUITypes { Frame, Background, Monster, Pose };

/// What photo mode's buttons tell the picture.
struct PhotoUISignals {
    static inline Signal<const Shared<Sprite>&, PhotoUITypes> swapUISprite;
    /// The labels of head, body, left arm, right arm, left leg and right leg.
    static inline Signal<const std::vector<std::string>&> swapMonster;
};

}  // namespace zibbo
