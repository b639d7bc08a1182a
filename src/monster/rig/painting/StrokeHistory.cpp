/*
 * Keeps strokes in a list that `undoIndex` splits into applied and undone ones, and replays a step
 * on each surface of a stroke.
 */
#include "monster/rig/painting/StrokeHistory.h"

namespace zibbo {

void StrokeHistory::AddByName(Stroke& stroke, const Ref<PaintSurface>& surface) {
    const auto nameOf = [](const Ref<PaintSurface>& touched) { return touched ? touched->node->Name() : ""; };
    if (std::ranges::count(stroke, nameOf(surface), nameOf) == 0) stroke.push_back(surface);
}

void StrokeHistory::Record(Stroke stroke, int limit) {
    undoList.resize(undoIndex);
    undoList.push_back(std::move(stroke));
    // With a limit of 3, recording E after A, B, C gives B, C, E.
    if (std::ssize(undoList) > limit) undoList.erase(undoList.begin());
    undoIndex = undoList.size();
}

void StrokeHistory::Undo() {
    // From index 3, undo replays stroke 2 and leaves the index at 2, and redo replays stroke 2
    // again.
    if (CanUndo()) Replay(--undoIndex, &Painting::Undo);
}

void StrokeHistory::Redo() {
    if (CanRedo()) Replay(undoIndex++, &Painting::Redo);
}

void StrokeHistory::TakeBack() {
    Undo();
    undoList.resize(undoIndex);
}

void StrokeHistory::Replay(std::size_t index, void (Painting::*step)()) const {
    for (const Ref<PaintSurface>& surface : undoList[index]) {
        if (surface && surface->IsInitialised()) (surface->GetPainting().*step)();
    }
}

}  // namespace zibbo
