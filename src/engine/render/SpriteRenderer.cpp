/*
 * Draws a sprite as a plain quad, sliced or tiled, in the node's space. Draw and Bounds share
 * LocalBounds and Matrix, so the box used for culling agrees with what is drawn.
 */
#include "engine/render/SpriteRenderer.h"

namespace engine {

COMPONENT(SpriteRenderer)

void SpriteRenderer::Draw(DrawList& list) {
    constexpr float SPRITE_UNIT = 1 / Sprite::UNITS_PER_WORLD_UNIT;
    if (!sprite) return;
    list.SetTransform(Matrix());
    list.SetBlend(blend);
    switch (drawMode) {
        case DrawMode::Simple: return list.AddQuad(Picture().get(), LocalBounds(), color);
        case DrawMode::Sliced: return list.AddSliced(*sprite, LocalBounds(), color, SPRITE_UNIT);
        case DrawMode::Tiled: return list.AddTiled(*sprite, LocalBounds(), color, SPRITE_UNIT);
    }
}

Rect SpriteRenderer::Bounds() const {
    return Matrix().Apply(LocalBounds());
}

Rect SpriteRenderer::LocalBounds() const {
    if (!sprite) return {};
    if (drawMode == DrawMode::Simple) return sprite->Bounds();
    // Sliced and tiled sprites take the renderer's size, not their own; the pivot stays the same
    // fraction of it.
    return Rect::FromMinMax(-sprite->Pivot() * size, (1.0F - sprite->Pivot()) * size);
}

Affine SpriteRenderer::Matrix() const {
    // The flip applies before the node's matrix, so it mirrors the sprite about its pivot.
    return node->WorldMatrix() * Affine::Scaling({flipX ? -1 : 1, flipY ? -1 : 1});
}

void SpriteRenderer::SetPicture(Shared<Texture> texture) {
    picture = std::move(texture);
    // Remembers which sprite the picture belongs to, so Picture falls back to the sprite's own
    // texture once another is set.
    pictureOf = picture ? sprite : nullptr;
}

Shared<Texture> SpriteRenderer::Picture() const {
    if (!sprite) return nullptr;
    return pictureOf == sprite ? picture : sprite->GetTexture();
}

}  // namespace engine
