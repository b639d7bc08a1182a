/*
 * Draws the renderers below its node into the canvas's list, in sorted order.
 */
#include "engine/ui/Portrait.h"

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace engine {

COMPONENT(Portrait)

void Portrait::Draw(DrawList& list, const Affine& /*matrix*/, Color /*tint*/) const {
    for (Renderer* renderer : WorldDrawer::SortedBelow(*node)) {
        // Neither the canvas's matrix nor the transform and blend left by the previous renderer
        // may carry over into the next drawing.
        list.SetTransform({});
        renderer->Draw(list);
        list.SetBlend(Blend::Normal);
    }
}

}  // namespace engine
