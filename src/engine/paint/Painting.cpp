/*
 * Keeps a stack of tiled layers and the texture that shows them. Brush, Erase and Fill open a
 * stroke, which records the state for undo before a pixel changes, and then write to the active
 * layer through Edit, which marks the painting as changed. Result compares the layers with those
 * last shown and patches the rows of tiles that differ. Layers, history and the shown snapshot
 * share tiles until one is edited. Layer alpha is relative to the drawing's shape, which Combine
 * multiplies back in.
 */
#include "engine/paint/Painting.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

namespace engine {
namespace {

std::vector<std::uint8_t> Alphas(const Bitmap& bitmap) {
    std::vector<std::uint8_t> alphas(bitmap.Pixels().size());
    std::ranges::transform(bitmap.Pixels(), alphas.begin(), &Pixel::a);
    return alphas;
}

void BlendTile(TiledImage::Tile& below, const TiledImage::Tile& above, LayerBlend blend) {
    for (std::size_t i = 0; i < below.size(); ++i) {
        below[i] = BlendPixel(below[i], above[i], blend);
    }
}

int Difference(Pixel a, Pixel b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

/// A layer's alpha is its cover of the drawing's shape, not of the whole pixel.
TiledImage ToLayerImage(Bitmap picture, PixelRect area, std::span<const std::uint8_t> shape) {
    if (picture.Area() != area) picture = picture.Resized(area.right, area.bottom);
    // Divides the shape out of the alpha: a pixel of alpha 64 where the shape covers 128 becomes
    // 127, about half. The drawing itself comes out opaque wherever it has any cover. The cap is
    // for pictures with more alpha than the shape.
    for (std::size_t i = 0; Pixel & pixel : picture.Pixels()) {
        const int cover = shape[i++];
        if (cover == 0) {
            pixel = {};
        } else if (cover < 255) {
            pixel.a = static_cast<std::uint8_t>(std::min(255, pixel.a * 255 / cover));
        }
    }
    return TiledImage(picture);
}

/// The whole pixels from `from` to `to`, kept between 0 and `end`.
std::pair<int, int> PixelRange(float from, float to, int end) {
    // The second bound is exclusive: 2.3 to 5.7 gives 2 and 6, so pixels 2 to 5. Clamping comes
    // before the cast, since a float too large for an int must not be cast.
    const auto limit = [&](float edge) { return static_cast<int>(std::clamp(edge, 0.0f, static_cast<float>(end))); };
    return {limit(from), limit(to + 1)};
}

}  // namespace

// Each member is built from earlier ones, so their declarations must keep this order: the area and
// the shape are read before the drawing is moved from, and `shown` must exist before the drawer
// captures it.
Painting::Painting(Bitmap drawing)
    : area(drawing.Area()),
      shape(std::make_shared<const std::vector<std::uint8_t>>(Alphas(drawing))),
      art(ToLayerImage(std::move(drawing), area, *shape)),
      state{{{"Background", art, art}}},
      shown(ShownNow()),
      result(std::make_shared<Texture>(area.right, area.bottom, ShownDrawer())) {}

TiledImage Painting::LayerMaker::operator()(Bitmap picture) const {
    return ToLayerImage(std::move(picture), area, *shape);
}

const std::shared_ptr<Texture>& Painting::Result() {
    if (!changed) return result;
    // A copy in a window is patched a band of tiles at a time, from the first changed tile of a row to its last.
    std::vector<PixelRect> bands;
    // Rounded up, so that a last column of partly filled tiles counts.
    const int columns = (area.right + TiledImage::TILE_SIDE - 1) / TiledImage::TILE_SIDE;
    for (int first = 0; result->IsUploaded() && first < art.TileCount(); first += columns) {
        std::optional<PixelRect> band;
        for (int tile = first; tile < first + columns; ++tile) {
            if (!IsShown(tile)) band = band ? band->Union(art.TileArea(tile)) : art.TileArea(tile);
        }
        if (band) bands.push_back(*band);
    }
    // The bands had to be gathered before this: against the new snapshot every tile would compare
    // as shown.
    shown = ShownNow();
    result->SetDrawer(ShownDrawer());
    for (const PixelRect& band : bands) {
        result->Patch(band, Combine(*shown, *shape, area.right, band));
    }
    changed = false;
    return result;
}

// Compares by shared storage, not by pixels. A different number of layers, or a layer whose blend
// or visibility changed, makes every tile count as not shown.
bool Painting::IsShown(int tile) const {
    return std::ranges::equal(state.layers, *shown, [&](const Layer& a, const ShownLayer& b) {
        return a.blend == b.blend && a.visible == b.visible && a.image.SharesTile(b.image, tile);
    });
}

std::shared_ptr<const Painting::Shown> Painting::ShownNow() const {
    Shown layers;
    layers.reserve(state.layers.size());
    for (const Layer& layer : state.layers) {
        layers.push_back({layer.image, layer.blend, layer.visible});
    }
    return std::make_shared<const Shown>(std::move(layers));
}

// Works through the tiles that `part` touches, blending the visible layers of each from the bottom
// up, and copies out the piece inside `part`. There must be at least one layer, as the first
// supplies the grid.
Bitmap Painting::Combine(const Shown& layers, std::span<const std::uint8_t> shape, int width, const PixelRect& part) {
    constexpr int SIDE = TiledImage::TILE_SIDE;
    Bitmap pixels(part.Width(), part.Height());
    const TiledImage& grid = layers.front().image;
    // Starts at the edge of the tile that holds the first row: with tiles of 10, a part from 25 on
    // starts at 20.
    for (int top = part.top / SIDE * SIDE; top < part.bottom; top += SIDE) {
        for (int left = part.left / SIDE * SIDE; left < part.right; left += SIDE) {
            const int tile = grid.TileIndex(left, top);
            const ShownLayer& bottom = layers.front();
            // A hidden bottom layer still needs a clear tile for the others to blend onto.
            TiledImage::Tile combined = bottom.visible ? bottom.image.TileAt(tile) : TiledImage::Tile{};
            for (const ShownLayer& layer : std::span(layers).subspan(1)) {
                if (layer.visible) BlendTile(combined, layer.image.TileAt(tile), layer.blend);
            }
            const PixelRect place = grid.TileArea(tile).Intersection(part);
            for (int y = place.top; y < place.bottom; ++y) {
                const Pixel* from = &combined[TiledImage::Offset(place.left, y)];
                const std::uint8_t* cover = &shape[static_cast<std::size_t>(y) * width + place.left];
                Pixel* to = &pixels.At(place.left - part.left, y - part.top);
                std::copy_n(from, place.Width(), to);
                for (int x = 0; x < place.Width(); ++x) {
                    // An opaque layer pixel where the shape covers 128 comes out with alpha 128.
                    if (cover[x] < 255) to[x].a = static_cast<std::uint8_t>(from[x].a * cover[x] / 255);
                }
            }
        }
    }
    return pixels;
}

Texture::Drawer Painting::ShownDrawer() const {
    // Captures shared pointers and a width, not `this`, so the drawer stays valid when the
    // painting is moved or destroyed before its texture.
    return [layers = shown, shape = shape, width = area.right](const PixelRect& part) {
        return Combine(*layers, *shape, width, part);
    };
}

Painting::Layer& Painting::Edit(int layer) {
    changed = true;
    // Throws on an index out of range, negative ones included. The reference lasts until the list
    // of layers grows or shrinks.
    return state.layers.at(layer);
}

void Painting::SetActiveLayer(int layer) {
    if (layer < 0 || layer >= LayerCount()) throw std::out_of_range("There is no such paint layer");
    state.active = layer;
}

int Painting::AddLayer(std::string name) {
    return AddLayer(std::move(name), TiledImage(area.right, area.bottom));
}

int Painting::AddLayer(std::string name, const TiledImage& source) {
    if (source.Width() != area.right || source.Height() != area.bottom) {
        throw std::invalid_argument("A paint layer must have the size of its drawing");
    }
    // The new layer goes on top and becomes the active one. No undo step is recorded here.
    state.layers.push_back({std::move(name), source, source});
    changed = true;
    return state.active = LayerCount() - 1;
}

void Painting::SetLayerPicture(int layer, const Bitmap& picture) {
    SetLayerImage(layer, ToLayerImage(picture, area, *shape));
}

void Painting::SetLayerImage(int layer, TiledImage image) {
    if (image.Width() != area.right || image.Height() != area.bottom) {
        throw std::invalid_argument("A paint layer must have the size of its drawing");
    }
    Layer& target = Edit(layer);
    target.image = target.source = std::move(image);
}

void Painting::MoveLayer(int layer, int position) {
    // Goes by swaps of neighbours, so the layers in between keep their order.
    while (layer != position) {
        const int next = layer + (position > layer ? 1 : -1);
        std::swap(Edit(layer), Edit(next));
        // Keeps the same layer active wherever it lands. Moving layer 0 to 2 while 1 is active:
        // the first swap makes the active index 0 + 1 - 1 = 0, and the second leaves it there.
        if (state.active == layer || state.active == next) state.active = layer + next - state.active;
        layer = next;
    }
}

void Painting::MergeLayers() {
    // The bottom layer has nothing beneath it to merge into.
    if (state.active == 0) return;
    const Layer& above = state.layers[state.active];
    TiledImage& below = Edit(state.active - 1).image;
    // A hidden layer skips the blending and is just removed below.
    for (int tile = 0; above.visible && tile < below.TileCount(); ++tile) {
        if (below.SharesTile(above.image, tile)) continue;
        TiledImage::Tile merged = below.TileAt(tile);
        BlendTile(merged, above.image.TileAt(tile), above.blend);
        // A tile that came out as one of the two stays shared with the history, and need not be shown again.
        if (merged == below.TileAt(tile)) continue;
        if (merged == above.image.TileAt(tile)) {
            below.ShareTile(above.image, tile);
        } else {
            below.EditTile(tile) = merged;
        }
    }
    // The index is used before it is lowered, so the upper layer goes and the merged one becomes
    // active.
    state.layers.erase(state.layers.begin() + state.active--);
}

// Covers every pixel near the segment, with round ends. A pixel keeps the greatest cover the
// stroke has given it, and its colour is always worked out from the layer as it was before the
// stroke. Cover 100 followed by 200 therefore gives the result of 200 alone, and overlapping
// segments do not build up. Returns whether the segment came within reach of the shape, even if no
// pixel gained cover.
template <typename Apply>
bool Painting::Sweep(Vec2 from, Vec2 to, float radius, Apply apply) {
    const Vec2 along = to - from;
    const float lengthSquared = glm::dot(along, along);
    // Written as a negation so that a radius that is not a number is refused too.
    if (!std::isfinite(lengthSquared) || !(radius > 0)) return false;
    // Dotted with an offset this gives the share of the way along the segment. It is zero for a
    // segment without length, which then paints a round spot.
    const Vec2 towardsEnd = lengthSquared > 0 ? along / lengthSquared : Vec2(0);
    // The edge fades over one pixel. With a radius of 3, cover is full up to 2.5 from the line,
    // 127 at 3 and gone at 3.5.
    const float reach = radius + 0.5f;
    const float solid = std::max(0.0f, radius - 0.5f);

    bool met = false;
    const auto [top, bottom] = PixelRange(std::min(from.y, to.y) - reach, std::max(from.y, to.y) + reach, area.bottom);
    for (int y = top; y < bottom; ++y) {
        // Only the stretch of the line that is within reach of this row can touch it.
        const float rise = static_cast<float>(y) + 0.5f - from.y;
        const bool isLevel = std::abs(along.y) < 1;
        // From y 0 to 10, a row 5 down with a reach of 2 needs the stretch from 0.3 to 0.7 of the
        // way. A nearly level line is taken whole, which avoids dividing by almost nothing.
        const float x1 = from.x + along.x * (isLevel ? 0 : Clamp01((rise - reach) / along.y));
        const float x2 = from.x + along.x * (isLevel ? 1 : Clamp01((rise + reach) / along.y));
        const auto [left, right] = PixelRange(std::min(x1, x2) - reach, std::max(x1, x2) + reach, area.right);

        // A tile's stretch of the row at a time, so that each is opened for writing once.
        const int rowInTile = TiledImage::Offset(0, y);
        for (int start = left; start < right;) {
            const int tileLeft = start / TiledImage::TILE_SIDE * TiledImage::TILE_SIDE;
            const int end = std::min(right, tileLeft + TiledImage::TILE_SIDE);
            const int tile = art.TileIndex(start, y);
            Pixel* pixels = nullptr;
            const Pixel* before = nullptr;
            for (int x = start; x < end; ++x) {
                const std::size_t index = Index(x, y);
                if ((*shape)[index] == 0) continue;
                // Waits for `met` because there may be no stroke before it, and so that passing
                // over paint that is already solid still counts as meeting the surface.
                if (met && stroke->coverage[index] == 255) continue;
                const Vec2 offset(static_cast<float>(x) + 0.5f - from.x, rise);
                const Vec2 away = offset - along * Clamp01(glm::dot(offset, towardsEnd));
                const float distanceSquared = glm::dot(away, away);
                if (distanceSquared >= reach * reach) continue;
                // Must precede the first edit, as it keeps the layer and the state as they were.
                if (!met) BeginStroke();
                met = true;

                const int cover = distanceSquared <= solid * solid
                                      ? 255
                                      : static_cast<int>(255 * (reach - std::sqrt(distanceSquared)));
                if (cover <= stroke->coverage[index]) continue;
                stroke->coverage[index] = static_cast<std::uint8_t>(cover);
                // The tile is opened only once a pixel gains cover, so tiles that merely lie in
                // reach stay shared.
                if (!pixels) {
                    pixels = Edit(state.active).image.EditTile(tile).data();
                    before = stroke->before.TileAt(tile).data();
                }
                const int place = rowInTile + x - tileLeft;
                pixels[place] = apply(before[place], cover);
            }
            start = end;
        }
    }
    return met;
}

bool Painting::Brush(Vec2 from, Vec2 to, float radius, Pixel color) {
    return Sweep(from, to, radius, [color](Pixel before, int cover) {
        // Cover thins the paint: alpha 200 at cover 127 lays 99.
        const Pixel paint{color.r, color.g, color.b, static_cast<std::uint8_t>(color.a * cover / 255)};
        return BlendPixel(before, paint, LayerBlend::Normal);
    });
}

bool Painting::Erase(Vec2 from, Vec2 to, float radius) {
    return Sweep(from, to, radius, [](Pixel before, int cover) {
        // Takes away alpha and leaves the colour: 200 at cover 127 becomes 100.
        before.a = static_cast<std::uint8_t>(before.a * (255 - cover) / 255);
        return before;
    });
}

bool Painting::Covers(Vec2 point) const {
    // Checked before the casts, which would round -0.5 up to pixel 0.
    const bool inside = point.x >= 0 && point.y >= 0 && point.x < static_cast<float>(area.right) &&
                        point.y < static_cast<float>(area.bottom);
    return inside && (*shape)[Index(static_cast<int>(point.x), static_cast<int>(point.y))] > 0;
}

void Painting::PrepareToFill() {
    // Worked out once, from the drawing alone, so painting on the layers never outdates it. Fill
    // calls this itself; an earlier call only moves the wait.
    if (!fillAreas) fillAreas.emplace(art);
}

// Paints the area under the point, or with a tolerance below 1 just the part of it that looks like
// the paint there. Where the point has no area it returns false and records no step.
bool Painting::Fill(Vec2 point, Pixel color, float tolerance) {
    if (!Covers(point)) return false;
    PrepareToFill();
    const glm::ivec2 seed(point);
    const FillAreas::Id target = fillAreas->At(seed.x, seed.y);
    if (target == FillAreas::NONE) return false;
    const std::vector<bool> similar = tolerance < 1 ? SimilarPaint(seed.x, seed.y, tolerance) : std::vector<bool>();

    BeginStroke();
    TiledImage& image = Edit(state.active).image;
    for (int tile = 0; tile < image.TileCount(); ++tile) {
        const PixelRect part = image.TileArea(tile).Intersection(fillAreas->BoundsOf(target));
        const TiledImage::Tile& lines = art.TileAt(tile);
        Pixel* pixels = nullptr;
        for (int y = part.top; y < part.bottom; ++y) {
            for (int x = part.left; x < part.right; ++x) {
                if (fillAreas->At(x, y) != target || (!similar.empty() && !similar[Index(x, y)])) continue;
                if (!pixels) pixels = image.EditTile(tile).data();
                const int place = TiledImage::Offset(x, y);
                const Pixel painted = BlendPixel(pixels[place], color, LayerBlend::Normal);
                // Lays the drawing's pixel over the paint again, the darker winning: paint shows
                // on lighter paper, while a line darker than the paint stays.
                pixels[place] = BlendPixel(painted, lines[place], LayerBlend::DarkerColor);
            }
        }
    }
    return true;
}

// Marks the pixels around a point that look like the same paint, judged by the combined picture
// and not by the active layer. The areas must be prepared, and the point must lie in one.
std::vector<bool> Painting::SimilarPaint(int x, int y, float tolerance) {
    const Bitmap seen = Result()->CopyPixels();
    const FillAreas::Id target = fillAreas->At(x, y);
    std::vector<bool> reached(shape->size());
    std::vector<glm::ivec2> front;
    // Marks what `enters` accepts, but carries on only from pixels that `goesOn` accepts. The
    // start is marked untested, and `front` ends up in order of distance in steps.
    const auto flood = [&](glm::ivec2 start, auto enters, auto goesOn) {
        reached.assign(shape->size(), false);
        reached[Index(start.x, start.y)] = true;
        front.assign(1, start);
        for (std::size_t next = 0; next < front.size(); ++next) {
            for (const glm::ivec2& step : {glm::ivec2{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                const glm::ivec2 at = front[next] + step;
                // The area is asked first: a step may leave the drawing by one pixel, where the
                // rim answers NONE, but `reached` has no rim.
                if (fillAreas->At(at.x, at.y) != target || reached[Index(at.x, at.y)] || !enters(at)) continue;
                reached[Index(at.x, at.y)] = true;
                if (goesOn(at)) front.push_back(at);
            }
        }
    };
    const auto always = [](glm::ivec2) { return true; };
    const auto isPaper = [&](glm::ivec2 at) { return !FillAreas::IsLine(art.At(at.x, at.y)); };

    glm::ivec2 seed(x, y);
    if (!isPaper(seed)) {
        // A tap on a line has no paint of its own to compare, so the nearest paper in the area
        // stands in as the seed.
        flood(seed, always, always);
        if (const auto nearest = std::ranges::find_if(front, isPaper); nearest != front.end()) seed = *nearest;
    }
    Pixel paint = seen.At(seed.x, seed.y);
    paint.a = 255;
    const auto looksAlike = [&](glm::ivec2 at) {
        // What the seed's paint would look like over this pixel of the drawing, so that a dark
        // line under the same paint still matches. A tolerance of 0.1 lets each channel differ by
        // 25.
        const Pixel expected = BlendPixel(art.At(at.x, at.y), paint, LayerBlend::DarkerColor);
        return static_cast<float>(Difference(seen.At(at.x, at.y), expected)) <= tolerance * 255;
    };
    // Lines are marked but not crossed, so the paint runs under them without leaking to the far
    // side.
    flood(seed, looksAlike, isPaper);
    return reached;
}

void Painting::BeginStroke() {
    // Sweep and Fill call this each time; only the first call of a stroke records a step.
    if (stroke) return;
    if (!grouping) RecordStep();
    stroke.emplace(Stroke{state.layers[state.active].image, std::vector<std::uint8_t>(shape->size())});
}

// Records the state before the group, so that edits without a step of their own, such as AddLayer
// or MoveLayer, can be undone with it. A stroke already under way has recorded that state.
void Painting::BeginGroup() {
    if (!grouping && !stroke) RecordStep();
    grouping = true;
}

// Must run before the state changes. Steps that were undone are dropped, as they no longer follow
// from the new state.
void Painting::RecordStep() {
    future.clear();
    past.push_back(state);
    // The oldest steps go first. A negative limit counts as 0, since the loop would otherwise pop
    // from an empty history.
    while (std::ssize(past) > std::max(undoLimit, 0)) {
        past.pop_front();
    }
}

// Goes one step through the history: with A and B in `from` and C present, B becomes the state, A
// remains and C goes to `to`. When `from` is empty, a stroke under way is not ended.
void Painting::Travel(std::deque<State>& from, std::deque<State>& to) {
    if (from.empty()) return;
    EndStroke();
    EndGroup();
    to.push_back(std::exchange(state, std::move(from.back())));
    from.pop_back();
    // The state was replaced without Edit, so the mark has to be set here.
    changed = true;
}

void Painting::ClearHistory() {
    // Ended first, so that the next stroke records a step in the emptied history.
    EndStroke();
    EndGroup();
    past.clear();
    future.clear();
}

}  // namespace engine
