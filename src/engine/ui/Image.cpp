/*
 * Draws a sprite or a plain quad over the node's rectangle, whole or filled in part. Draw picks
 * the route: a horizontal or vertical fill draws the full picture under a clip, while a radial
 * fill goes to DrawRadial, which builds a triangle fan and takes no account of slicing or tiling.
 */
#include "engine/ui/Image.h"

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace engine {

COMPONENT(Image)

Vec2 Image::PreferredSize() const {
    return sprite ? sprite->Size() : Vec2(0);
}

Rect Image::Area() const {
    const Rect box = node->Rect().Local();
    if (!preserveAspect || !sprite) {
        return box;
    }
    const Vec2 ratio = box.Size() / sprite->Size();
    // The smaller ratio makes both sides fit: a 100 x 50 sprite in a 200 x 200 box has ratios 2
    // and 4 and is drawn 200 x 100, centred.
    return Rect::FromCenter(box.Center(), sprite->Size() * std::min(ratio.x, ratio.y));
}

void Image::Draw(DrawList& list, const Affine& matrix, Color tint) const {
    const Rect area = Area();
    const Color shade = color * tint;
    list.SetTransform(matrix);
    if (shade.a <= 0 || area.IsEmpty() || (fill != Fill::None && fillAmount <= 0) || !list.IsVisible(area)) {
        return;
    }
    const bool partial = fill != Fill::None && fillAmount < 1;
    if (partial && fill == Fill::Radial) {
        DrawRadial(list, area, shade);
        return;
    }
    if (partial) {
        // The clip cuts the picture instead of squeezing it. A fill of 0.25 on a width of 200
        // shows the left 50, or the right 50 when reversed.
        const Vec2 size = area.Size() * (fill == Fill::Horizontal ? Vec2(fillAmount, 1) : Vec2(1, fillAmount));
        const Vec2 corner = fillReversed ? area.Max() - size : area.Min();
        list.PushClip(Rect::FromMinMax(corner, corner + size));
    }
    if (!sprite) {
        list.AddQuad(nullptr, area, shade);
    } else if (tiled) {
        list.AddTiled(*sprite, area, shade, borderScale);
    } else if (sliced) {
        list.AddSliced(*sprite, area, shade, borderScale);
    } else {
        list.AddSprite(*sprite, area, shade);
    }
    if (partial) {
        list.PopClip();
    }
}

void Image::DrawRadial(DrawList& list, const Rect& area, Color shade) const {
    // A fan with a spoke through every corner and the middle of every side.
    constexpr float SPOKE_ANGLE = 45;
    const auto vertexAt = [&](Vec2 uv) { return Vertex{area.Min() + uv * area.Size(), uv, shade}; };
    const float sweep = fillAmount * 360;
    // The centre is vertex 0, so spoke n is vertex n + 1 and each triangle joins 0, spoke and
    // spoke + 1.
    std::vector<Vertex> corners{vertexAt(Vec2(0.5F))};
    std::vector<int> order;
    for (int spoke = 0; spoke <= CeilToInt(sweep / SPOKE_ANGLE); ++spoke) {
        // The last spoke stops at the sweep itself: 100 degrees gives spokes at 0, 45, 90 and 100.
        const float angle = std::min(static_cast<float>(spoke) * SPOKE_ANGLE, sweep);
        const Vec2 ray = Rotated({0, 1}, fillReversed ? angle : -angle);
        // Dividing by the larger component pushes the ray out to the edge of the square: at 45
        // degrees (0.71, 0.71) becomes (1, 1), the corner at uv (1, 1).
        corners.push_back(vertexAt(0.5F + 0.5F * ray / std::max(std::abs(ray.x), std::abs(ray.y))));
        if (spoke > 0) {
            order.insert(order.end(), {0, spoke, spoke + 1});
        }
    }
    list.AddTriangles(sprite ? sprite->GetTexture().get() : nullptr, corners, order);
}

}  // namespace engine
