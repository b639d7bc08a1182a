#pragma once

#include "core/Game.h"
#include "engine/paint/PaintSurface.h"

namespace zibbo {

/// A paintable part has two layers: its line art, and above it the paint, which can only darken.
namespace PaintLayers {

constexpr int LINE_ART = 0;
constexpr int TO_PAINT = 1;

/// Gives a node with a sprite a fresh, disabled surface in place of any it had.
Ref<PaintSurface> PrepareToPaint(const Ref<Node>& part);
/// The same, its painting made on another thread (`PaintSurface::InitAside`).
Ref<PaintSurface> PrepareToPaintAside(const Ref<Node>& part);
/// Merges the black lines into the paint, on top.
void OverwriteBlackLineLayers(PaintSurface& surface);

}  // namespace PaintLayers

}  // namespace zibbo
