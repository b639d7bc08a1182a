#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// Covers the solid tiles of its node's Tilemap with merged outlines, so that nothing trips where two tiles meet.
class TilemapCollider : public Collider {
public:
    std::vector<Figure> Figures() const override;
    Form CurrentForm() const override { return {}; }
};

}  // namespace engine
