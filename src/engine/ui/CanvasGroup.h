#pragma once

#include "engine/Engine.h"

namespace engine {

/// Fades, locks or lets fingers through everything on and below its node.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksTouches = true;

    /// The product of the alphas of the groups on and above the node.
    static float AlphaAt(const Node& node);
    /// Whether every group on and above the node has this switch on.
    static bool AllAllow(const Node& node, bool CanvasGroup::* flag);

private:
    FIELDS(alpha, interactable, blocksTouches)
};

}  // namespace engine
