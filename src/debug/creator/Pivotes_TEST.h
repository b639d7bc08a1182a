#pragma once

#include "core/Game.h"
#include "engine/render/SpriteRenderer.h"

namespace zibbo::test {

/// Marks the centre and two corners of its sprite, and moves its node to that centre.
class Pivotes_TEST : public Component {
public:
    void CalculatePosition();

private:
    Ref<SpriteRenderer> spriteRenderer;
};

}  // namespace zibbo::test
