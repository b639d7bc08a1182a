/*
 * Walks the terrain's outline and puts a random picture on surface points that are flat enough and
 * far enough from the last one. Pictures are kept between runs: Place adds one only when the list
 * is too short, and those left over are disabled.
 */
#include "minigames/arcade/hill/track/HillProps.h"

#include "engine/terrain/SplineTerrain.h"

namespace zibbo {

COMPONENT(HillProps)

void HillProps::OnEnable() {
    const std::vector<Vec2>& outline = node->Get<SplineTerrain>()->Outline().points;
    size_t used = 0;
    float next = std::numeric_limits<float>::max();
    // The outline runs counter-clockwise, so the surface is where it runs to the left.
    for (size_t i = 1; i < outline.size(); ++i) {
        const Vec2 step = outline[i] - outline[i - 1];
        // The test for a leftward step comes first, so the slope never divides by zero.
        if (step.x < 0 && outline[i].x < next && std::abs(step.y / step.x) <= maxSlope) {
            Place(used++, outline[i] - Vec2(0, depth.Draw()));
            // After a prop at x 20 with a spacing of 5, the next needs an x below 15.
            next = outline[i].x - spacing.Draw();
        }
    }
    for (size_t i = 0; i < props.size(); ++i) {
        props[i]->SetEnabled(i < used);
    }
}

void HillProps::Place(size_t index, Vec2 place) {
    if (index == props.size()) {
        props.push_back(Node::Create("Prop", node)->Add<SpriteRenderer>());
    }
    SpriteRenderer& prop = *props[index];
    prop.sprite = Random::Pick(sprites);
    prop.sortingOrder = sortingOrder;
    prop.node->SetLocalPosition(place);
    prop.node->SetLocalAngle(lean.Draw());
}

}  // namespace zibbo
