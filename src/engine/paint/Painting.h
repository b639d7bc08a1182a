#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/paint/FillAreas.h"
#include "engine/paint/LayerBlend.h"
#include "engine/paint/TiledImage.h"
#include "engine/render/Texture.h"

namespace engine {

/// Layers of paint cut to the shape of a line drawing, with their history. It knows nothing of scenes; positions are
/// in the drawing's pixels, y down. A layer index that does not exist throws `std::out_of_range`.
///
/// A stroke is one step of the history. Changes to the layers themselves are never steps: they are undone together
/// with the stroke before them.
class Painting {
public:
    static constexpr int DEFAULT_UNDO_LIMIT = 20;

    /// The drawing becomes layer 0.
    explicit Painting(Bitmap drawing);

    /// All visible layers combined. It is always the same texture, brought up to date by this call. Paintings may be
    /// brought up to date on threads of their own.
    const std::shared_ptr<Texture>& Result();
    /// Whether `Result` has nothing to do.
    bool IsUpToDate() const { return !changed; }

    int LayerCount() const { return static_cast<int>(state.layers.size()); }
    int ActiveLayer() const { return state.active; }
    void SetActiveLayer(int layer);
    /// Adds a layer on top, makes it active and returns its index. Without a source it is transparent.
    int AddLayer(std::string name);
    int AddLayer(std::string name, const TiledImage& source);
    const std::string& LayerName(int layer) const { return state.layers.at(layer).name; }
    /// What the layer was made from, and what it holds now.
    TiledImage LayerSource(int layer) const { return state.layers.at(layer).source; }
    TiledImage LayerImage(int layer) const { return state.layers.at(layer).image; }
    /// Makes a picture, such as a saved result, the layer's source and contents, stretched to fit if need be.
    void SetLayerPicture(int layer, const Bitmap& picture);
    /// Turns pictures into layers as `SetLayerPicture` does, apart from the painting: it shares the drawing's shape,
    /// which never changes, and so may work on another thread while the painting changes or goes.
    class LayerMaker {
    public:
        TiledImage operator()(Bitmap picture) const;

    private:
        friend class Painting;
        using Shape = std::shared_ptr<const std::vector<std::uint8_t>>;
        LayerMaker(PixelRect area, Shape shape) : area(area), shape(std::move(shape)) {}
        PixelRect area;
        Shape shape;
    };
    LayerMaker MakerOfLayers() const { return {area, shape}; }
    /// Makes what a `LayerMaker` of this painting made the layer's source and contents.
    void SetLayerImage(int layer, TiledImage image);
    void SetLayerBlend(int layer, LayerBlend blend) { Edit(layer).blend = blend; }
    void SetLayerVisible(int layer, bool visible) { Edit(layer).visible = visible; }
    /// The active layer stays the same layer, wherever it ends up.
    void MoveLayer(int layer, int position);
    /// Puts the active layer into the one below, which becomes active. The bottom layer stays as it is.
    void MergeLayers();

    // The tools work on the active layer and return whether they met the drawing. The first that does begins a stroke,
    // which lasts until `EndStroke`.

    /// A line with round ends.
    bool Brush(Vec2 from, Vec2 to, float radius, Pixel color);
    bool Erase(Vec2 from, Vec2 to, float radius);
    /// Fills the area between the drawing's lines at `point`, or the nearest when that is on a line. At tolerance 1 it
    /// covers any paint; below that it stops at paint that differs from the point's by more than that fraction.
    bool Fill(Vec2 point, Pixel color, float tolerance);
    void EndStroke() { stroke.reset(); }
    bool IsInStroke() const { return stroke.has_value(); }
    /// Works out the areas now, which the first fill would otherwise wait for.
    void PrepareToFill();
    bool IsPreparedToFill() const { return fillAreas.has_value(); }
    /// Whether the drawing is there.
    bool Covers(Vec2 point) const;

    bool CanUndo() const { return !past.empty(); }
    bool CanRedo() const { return !future.empty(); }
    void Undo() { Travel(past, future); }
    void Redo() { Travel(future, past); }
    /// Everything until `EndGroup`, with the stroke under way, is exactly one step, even if nothing is painted.
    void BeginGroup();
    void EndGroup() { grouping = false; }
    /// The paint stays.
    void ClearHistory();
    void SetUndoLimit(int steps) { undoLimit = steps; }

private:
    struct Layer {
        std::string name;
        TiledImage source;
        TiledImage image;
        LayerBlend blend = LayerBlend::Normal;
        bool visible = true;
    };
    struct State {
        std::vector<Layer> layers;
        int active = 0;
    };
    /// A layer as the picture shows it.
    struct ShownLayer {
        TiledImage image;
        LayerBlend blend;
        bool visible;
    };
    using Shown = std::vector<ShownLayer>;
    /// A stroke paints each pixel from how it was before, by the most it has covered it, so edges stay soft however
    /// often the finger passes.
    struct Stroke {
        TiledImage before;
        std::vector<std::uint8_t> coverage;
    };

    Layer& Edit(int layer);
    void BeginStroke();
    void RecordStep();
    void Travel(std::deque<State>& from, std::deque<State>& to);
    template <typename Apply>
    bool Sweep(Vec2 from, Vec2 to, float radius, Apply apply);
    std::vector<bool> SimilarPaint(int x, int y, float tolerance);
    bool IsShown(int tile) const;
    std::shared_ptr<const Shown> ShownNow() const;
    /// The visible layers of `state` combined over `part`, and cut to the drawing's shape.
    static Bitmap Combine(const Shown& layers, std::span<const std::uint8_t> shape, int width, const PixelRect& part);
    /// Draws the layers as they were last shown.
    Texture::Drawer ShownDrawer() const;
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * area.right + x; }

    PixelRect area;
    /// The drawing's alpha, shared with the makers of layers.
    LayerMaker::Shape shape;
    TiledImage art;
    std::optional<FillAreas> fillAreas;

    State state;
    std::optional<Stroke> stroke;
    std::deque<State> past;
    std::deque<State> future;
    int undoLimit = DEFAULT_UNDO_LIMIT;
    bool grouping = false;

    /// The layers as `result` shows them, sharing their tiles with the painting's: the window draws it from them.
    std::shared_ptr<const Shown> shown;
    std::shared_ptr<Texture> result;
    bool changed = false;
};

}  // namespace engine
