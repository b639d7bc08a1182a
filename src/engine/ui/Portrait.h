#pragma once

#include "engine/render/WorldDrawer.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Draws the sprites below its node among a screen canvas's graphics, and keeps them out of the world. One of their
/// units is one of the interface's, so scale them up.
class Portrait : public Graphic, public DrawsItsChildren {
public:
    Portrait() { raycastTarget = false; }

    void Draw(DrawList& list, const Affine& matrix, Color tint) const override;
};

}  // namespace engine
