#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

/// Draws its node's particle systems among a canvas's graphics. A system below a canvas adds one by itself.
class ParticleGraphic : public Graphic {
public:
    ParticleGraphic() { raycastTarget = false; }

    void Draw(DrawList& list, const Affine& matrix, Color tint) const override;
};

}  // namespace engine
