#pragma once

#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"

namespace engine {

class Sprite;
class Texture;

enum class Blend { Normal, Additive };

struct Vertex {
    Vec2 position{0};
    /// (0, 0) is the texture's bottom left corner and (1, 1) its top right. Textures do not repeat.
    Vec2 uv{0};
    Color color{1, 1, 1, 1};
};

/// One frame's triangles in drawing order, batched by texture and clip. Shapes are given in local units, y up, and
/// placed by the current transform. Textures must outlive the frame; a null texture draws plain colour.
/// An opaque rectangle over the whole picture takes the place of all that came before it.
class DrawList {
public:
    static constexpr Rect WHOLE_TEXTURE{0, 0, 1, 1};

    /// From local units to the world, or to the screen's units for a screen-space renderer. Every renderer starts
    /// with the identity and normal blending.
    void SetTransform(const Affine& transform);
    void SetBlend(Blend newBlend) { blend = newBlend; }
    /// Hides what is outside `area` (local units; its upright bounding box when turned) until the matching pop.
    void PushClip(const Rect& area);
    void PopClip();

    /// Real pixels covered by one local unit.
    float PixelsPerUnit() const;
    /// Whether any of `area` (local units) is inside the picture and the current clip.
    bool IsVisible(const Rect& area) const;

    void AddTriangles(const Texture* texture, std::span<const Vertex> corners, std::span<const int> order);
    void AddQuad(const Texture* texture, const Rect& area, const Color& color, const Rect& uv = WHOLE_TEXTURE);
    /// Stretches the sprite over `area`.
    void AddSprite(const Sprite& sprite, const Rect& area, const Color& color);
    /// Keeps the sprite's border at its size and stretches the rest; a border too big for the area shrinks evenly.
    /// `scale` is local units for one of the sprite's interface units.
    void AddSliced(const Sprite& sprite, const Rect& area, const Color& color, float scale = 1);
    /// Like `AddSliced`, but repeats what is inside the border, from the bottom left.
    void AddTiled(const Sprite& sprite, const Rect& area, const Color& color, float scale = 1);

    // The rest is for the window.

    /// In pixels from the top left, with a premultiplied colour.
    struct Point {
        Vec2 position;
        Vec2 uv;
        Pixel color;
    };
    /// Its indices count from its first point.
    struct Batch {
        const Texture* texture;
        int level;
        PixelRect clip;
        int firstPoint, pointCount;
        int firstIndex, indexCount;
    };

    /// Empties the list for a picture of this many pixels.
    void Begin(int width, int height);
    /// From the world (or the screen's units) to pixels, y down. Resets the transform, the blending and the clip.
    void SetView(const Affine& newView);
    std::span<const Point> Points() const { return points; }
    std::span<const int> Indices() const { return indices; }
    std::span<const Batch> Batches() const { return batches; }
    /// The batches that the last opaque rectangle over the whole picture took the place of, such as a scene's under
    /// its loading screen: what would be drawn without it. Their points are gone.
    std::span<const Batch> Hidden() const { return hidden; }

private:
    /// A stretch of one axis of a shape, and the part of the texture that it shows.
    struct Span {
        float from, to, uvFrom, uvTo;
    };

    /// Cuts one axis of a sliced sprite into its two borders and what is between them.
    static std::vector<Span> Slice(float from, float length, float natural, Vec2 borders, float scale, bool tiled);
    void AddPatches(const Sprite& sprite, const Rect& area, const Color& color, float scale, bool tiled);
    void AddPatch(const Texture* texture, int level, const Span& x, const Span& y, const Color& color);
    /// Whether a rectangle (local units) is drawn over every pixel of the picture.
    bool Fills(const Rect& area) const;
    void Clear();
    /// Keeps what is behind as the hidden batches, and empties the list.
    void Cover();
    void Append(const Texture* texture, int level, std::span<const Vertex> corners, std::span<const int> order);
    int LevelFor(const Texture* texture, float texelsPerUnit) const;
    PixelRect ToPixels(const Rect& area) const;

    Affine view;
    Affine localToPixels;
    Blend blend = Blend::Normal;
    std::vector<PixelRect> clips;
    std::vector<Point> points;
    std::vector<int> indices;
    std::vector<Batch> batches;
    std::vector<Batch> hidden;
};

}  // namespace engine
