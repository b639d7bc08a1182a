#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/content/Asset.h"
#include "engine/render/Texture.h"

namespace engine {

/// A texture with a size, a pivot and a border for slicing. Its key names an SVG under `assets/art`.
class Sprite : public Asset {
public:
    /// Interface units in one world unit.
    static constexpr float UNITS_PER_WORLD_UNIT = 100;

    /// The edges that keep their size when the sprite is sliced, in interface units.
    struct Border {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    static Shared<Sprite> LoadFile(const std::string& key);
    /// A sprite made while the game runs; `pixelsPerUnit` of the texture's pixels cover one world unit.
    static Shared<Sprite> Create(Shared<Texture> texture, Vec2 pivot = {0.5f, 0.5f},
                                 float pixelsPerUnit = UNITS_PER_WORLD_UNIT);

    const Shared<Texture>& GetTexture() const { return texture; }
    /// In interface units.
    Vec2 Size() const { return size; }
    Vec2 WorldSize() const { return size / UNITS_PER_WORLD_UNIT; }
    /// Fractions of the size, from the bottom left.
    Vec2 Pivot() const { return pivot; }
    const Border& GetBorder() const { return border; }
    /// The texture's pixels in one world unit.
    float PixelsPerUnit() const;
    /// The area it covers around its pivot, in world units.
    Rect Bounds() const;

private:
    Shared<Texture> texture;
    Vec2 size{0};
    Vec2 pivot{0.5f};
    Border border;
};

}  // namespace engine
