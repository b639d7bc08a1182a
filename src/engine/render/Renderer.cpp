/*
 * Gives renderers a default bounding box: an empty one at the node.
 */
#include "engine/render/Renderer.h"

namespace engine {

COMPONENT(SortingGroup)

Rect Renderer::Bounds() const {
    return Rect::FromCenter(node->Position(), {0, 0});
}

}  // namespace engine
