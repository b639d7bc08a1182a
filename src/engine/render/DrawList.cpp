/*
 * Turns shapes in local units into pixel triangles with premultiplied colours, grouped into
 * batches that share texture, level and clip. `Begin` must come first, since it puts the whole
 * picture's clip at the bottom of the stack; `SetView` and `SetTransform` then place what follows.
 * Quads and sprites pass through `AddPatch`, which drops what cannot be seen and may discard all
 * that lies behind, while free triangles skip that step. Both ways end in `Append`, which alone
 * adds points, indices and batches.
 */
#include "engine/render/DrawList.h"

#include <array>

#include "engine/render/Sprite.h"

namespace engine {
namespace {

/// A level is drawn magnified by this much at most before the finer one takes over.
constexpr float LEVEL_SLACK = 1.1F;
// A middle that would need this many repeats or more is stretched instead, which bounds the
// triangles of one sprite.
constexpr float MAX_TILES_ALONG = 512;

/// The texture's pixels along one local unit of a triangle.
float TexelDensity(const Texture& texture, const Vertex& a, const Vertex& b, const Vertex& c) {
    // Each determinant is twice a triangle's area, so the factor cancels out, and the root turns a
    // ratio of areas into one of lengths: 65536 texels over 4 square units give 128 texels a unit.
    const float texels = Affine{b.uv - a.uv, c.uv - a.uv}.Determinant() * texture.Width() * texture.Height();
    const float units = Affine{b.position - a.position, c.position - a.position}.Determinant();
    return units == 0 ? 0 : std::sqrt(std::abs(texels / units));
}

}  // namespace

void DrawList::Begin(int width, int height) {
    clips.assign(1, {0, 0, width, height});
    Clear();
    hidden.clear();
    SetView({});
}

void DrawList::Clear() {
    points.clear();
    indices.clear();
    batches.clear();
}

void DrawList::Cover() {
    // The swap keeps the covered batches, and `Clear` then empties the older hidden ones that came
    // back in exchange.
    std::swap(hidden, batches);
    Clear();
}

void DrawList::SetView(const Affine& newView) {
    localToPixels = view = newView;
    blend = Blend::Normal;
    clips.resize(1);
}

void DrawList::SetTransform(const Affine& transform) {
    localToPixels = view * transform;
}

PixelRect DrawList::ToPixels(const Rect& area) const {
    static constexpr float FAR = 1e6F;
    const Rect box = localToPixels.Apply(area);
    // Clamped first, because converting a float beyond int's range is undefined.
    const auto edge = [](float value) { return RoundToInt(std::clamp(value, -FAR, FAR)); };
    return {edge(box.x), edge(box.y), edge(box.Max().x), edge(box.Max().y)};
}

void DrawList::PushClip(const Rect& area) {
    // Cut by the clip below it, so a nested clip can only narrow what is visible.
    clips.push_back(clips.back().Intersection(ToPixels(area)));
}

void DrawList::PopClip() {
    if (clips.size() > 1) clips.pop_back();
}

float DrawList::PixelsPerUnit() const {
    return std::max(glm::length(localToPixels.x), glm::length(localToPixels.y));
}

bool DrawList::IsVisible(const Rect& area) const {
    const PixelRect& clip = clips.back();
    return !clip.IsEmpty() &&
           localToPixels.Apply(area).Overlaps(Rect::FromMinMax({clip.left, clip.top}, {clip.right, clip.bottom}));
}

bool DrawList::Fills(const Rect& area) const {
    const bool isUpright = localToPixels.x.y == 0 && localToPixels.y.x == 0;
    // The bottom clip is the whole picture, so both the area and the current clip must cover all
    // of it. A turned view never counts, since its bounding box is larger than what is drawn.
    return isUpright && ToPixels(area).Intersection(clips.back()) == clips.front();
}

int DrawList::LevelFor(const Texture* texture, float texelsPerUnit) const {
    // With 3.7 texels to a pixel the slack gives 4.07 and so level 2, where 3.7 alone would give
    // level 1. Below 2 the full picture is used.
    const float texelsPerPixel = texelsPerUnit / PixelsPerUnit() * LEVEL_SLACK;
    return texture && texelsPerPixel >= 2 ? std::min(std::ilogb(texelsPerPixel), texture->LevelCount() - 1) : 0;
}

void DrawList::AddTriangles(const Texture* texture, std::span<const Vertex> corners, std::span<const int> order) {
    if (order.size() < 3) return;
    // The first triangle decides the level for the whole mesh, which keeps the mesh in one batch.
    const float density = texture ? TexelDensity(*texture, corners[order[0]], corners[order[1]], corners[order[2]]) : 0;
    Append(texture, LevelFor(texture, density), corners, order);
}

void DrawList::AddQuad(const Texture* texture, const Rect& area, const Color& color, const Rect& uv) {
    const Vec2 texels = texture ? Vec2(texture->Width(), texture->Height()) * uv.Size() : Vec2(0);
    const Vec2 density = glm::abs(texels / area.Size());
    // The axis with fewer texels to a unit chooses the level, so a quad squeezed one way does not
    // blur along the other.
    AddPatch(texture, LevelFor(texture, std::min(density.x, density.y)), {area.x, area.Max().x, uv.x, uv.Max().x},
             {area.y, area.Max().y, uv.y, uv.Max().y}, color);
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& area, const Color& color) {
    AddQuad(sprite.GetTexture().get(), area, color);
}

void DrawList::AddSliced(const Sprite& sprite, const Rect& area, const Color& color, float scale) {
    AddPatches(sprite, area, color, scale, false);
}

void DrawList::AddTiled(const Sprite& sprite, const Rect& area, const Color& color, float scale) {
    AddPatches(sprite, area, color, scale, true);
}

std::vector<DrawList::Span> DrawList::Slice(float from, float length, float natural, Vec2 borders, float scale,
                                            bool tiled) {
    const float start = from + borders[0] * scale;
    const float end = from + length - borders[1] * scale;
    const float uvStart = borders[0] / natural;
    const float uvEnd = 1 - borders[1] / natural;
    std::vector<Span> spans{{from, start, 0, uvStart}, {end, from + length, uvEnd, 1}};

    const float tile = (uvEnd - uvStart) * natural * scale;
    // Written as a negation so that a tile of zero or NaN is stretched too, and never reaches the
    // division below.
    if (!tiled || !(tile * MAX_TILES_ALONG > end - start)) {
        spans.push_back({start, end, uvStart, uvEnd});
        return spans;
    }
    for (int i = 0; i < CeilToInt((end - start) / tile); ++i) {
        const float left = start + i * tile;
        const float right = std::min(start + (i + 1) * tile, end);
        // The last tile is cut, not squeezed. With a middle from 10 to 85 and tiles of 10, the
        // eighth runs from 80 to 85 and shows half of the texture's middle.
        spans.push_back({left, right, uvStart, Lerp(uvStart, uvEnd, (right - left) / tile)});
    }
    return spans;
}

void DrawList::AddPatches(const Sprite& sprite, const Rect& area, const Color& color, float scale, bool tiled) {
    if (area.IsEmpty() || !(scale > 0) || !IsVisible(area)) return;
    const auto [left, top, right, bottom] = sprite.GetBorder();
    // Borders of 10 and 10 in a width of 15 bring the scale down to 0.75, which leaves 7.5 for
    // each and no middle. A sprite without borders divides by zero here, and the infinity leaves
    // the scale alone.
    scale = std::min({scale, area.width / (left + right), area.height / (top + bottom)});

    const Texture* texture = sprite.GetTexture().get();
    const int level = LevelFor(texture, texture->Width() / (sprite.Size().x * scale));
    const std::vector<Span> columns = Slice(area.x, area.width, sprite.Size().x, {left, right}, scale, tiled);
    for (const Span& row : Slice(area.y, area.height, sprite.Size().y, {bottom, top}, scale, tiled)) {
        for (const Span& column : columns) {
            AddPatch(texture, level, column, row, color);
        }
    }
}

void DrawList::AddPatch(const Texture* texture, int level, const Span& x, const Span& y, const Color& color) {
    static constexpr std::array TWO_TRIANGLES{0, 1, 2, 0, 2, 3};
    if (color.a <= 0 || x.from == x.to || y.from == y.to) return;
    const Rect area = Rect::FromMinMax({x.from, y.from}, {x.to, y.to});
    if (!IsVisible(area)) return;
    // So what a scene goes through behind the loading screen is neither decoded nor drawn.
    if (color.a >= 1 && blend == Blend::Normal && (!texture || texture->IsOpaque()) && Fills(area)) Cover();
    const std::array<Vertex, 4> corners{{{{x.from, y.from}, {x.uvFrom, y.uvFrom}, color},
                                         {{x.to, y.from}, {x.uvTo, y.uvFrom}, color},
                                         {{x.to, y.to}, {x.uvTo, y.uvTo}, color},
                                         {{x.from, y.to}, {x.uvFrom, y.uvTo}, color}}};
    Append(texture, level, corners, TWO_TRIANGLES);
}

void DrawList::Append(const Texture* texture, int level, std::span<const Vertex> corners, std::span<const int> order) {
    const PixelRect& clip = clips.back();
    // A transform that flattens shapes to nothing, or holds NaN or infinity, draws nothing.
    if (clip.IsEmpty() || !std::isnormal(localToPixels.Determinant())) return;
    // Only the last batch may grow: adding to an earlier one would break the drawing order.
    if (batches.empty() || batches.back().texture != texture || batches.back().level != level ||
        batches.back().clip != clip) {
        batches.push_back(
            {texture, level, clip, static_cast<int>(points.size()), 0, static_cast<int>(indices.size()), 0});
    }
    Batch& batch = batches.back();
    for (const int index : order) {
        // Relies on `pointCount` still being the count before these corners, so it is raised only
        // at the end.
        indices.push_back(batch.pointCount + index);
    }
    for (const auto& [position, uv, color] : corners) {
        // With premultiplied colours, one that hides nothing of what is behind it adds to it.
        const float alpha = Clamp01(color.a);
        const Color tint{color.r * alpha, color.g * alpha, color.b * alpha, blend == Blend::Additive ? 0 : alpha};
        // The texture coordinate is flipped because the shapes count it from the bottom and the
        // points from the top.
        points.push_back({localToPixels.Apply(position), {Clamp01(uv.x), 1 - Clamp01(uv.y)}, Pixel::From(tint)});
    }
    batch.pointCount += static_cast<int>(corners.size());
    batch.indexCount += static_cast<int>(order.size());
}

}  // namespace engine
