#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class DrawMode { Simple, Sliced, Tiled };

/// Draws a sprite in the world, with its pivot at the node.
class SpriteRenderer : public Renderer {
public:
    void Draw(DrawList& list) override;
    Rect Bounds() const override;
    bool IsCulledByBounds() const override { return true; }

    /// The area it covers before flipping and the node's transform.
    Rect LocalBounds() const;
    /// The node's world matrix with the flips applied.
    Affine Matrix() const;

    /// Shows `texture` in place of the present sprite's own pixels, such as a painted copy of it. It is not shown
    /// on any other sprite. Null takes it off.
    void SetPicture(Shared<Texture> texture);
    /// The texture that is drawn: the picture, or else the sprite's. Null without a sprite.
    Shared<Texture> Picture() const;

    Shared<Sprite> sprite;
    Color color{1, 1, 1, 1};
    bool flipX = false;
    bool flipY = false;
    DrawMode drawMode = DrawMode::Simple;
    /// In world units, when sliced or tiled.
    Vec2 size{1, 1};
    Blend blend = Blend::Normal;
    FIELDS_WITH(Renderer, sprite, color, flipX, flipY, drawMode, size, blend)

private:
    Shared<Texture> picture;
    Shared<Sprite> pictureOf;
};

}  // namespace engine
