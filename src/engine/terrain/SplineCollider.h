#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// Makes its node's SplineTerrain solid, and follows its changes.
class SplineCollider : public Collider {
public:
    std::vector<Figure> Figures() const override;
    Form CurrentForm() const override;
};

}  // namespace engine
