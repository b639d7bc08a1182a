#pragma once

#include "core/Game.h"
#include "engine/paint/PaintSurface.h"

namespace zibbo {

/// Strokes that can be undone. Each is one step of the own history of every surface that it touched.
class StrokeHistory {
public:
    using Stroke = std::vector<Ref<PaintSurface>>;

    /// Adds a surface, unless the stroke has one of that name.
    static void AddByName(Stroke& stroke, const Ref<PaintSurface>& surface);

    bool CanUndo() const { return undoIndex > 0; }
    bool CanRedo() const { return undoIndex < undoList.size(); }
    /// Drops what could be redone, and the oldest stroke when there are more than `limit`.
    void Record(Stroke stroke, int limit);
    void Undo();
    void Redo();
    /// An undo that cannot be redone.
    void TakeBack();

private:
    void Replay(std::size_t index, void (Painting::*step)()) const;

    std::vector<Stroke> undoList;
    /// The strokes before this one are applied.
    std::size_t undoIndex = 0;
};

}  // namespace zibbo
