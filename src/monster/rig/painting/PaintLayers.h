#pragma once

#include "core/Game.h"
#include "engine/paint/PaintSurface.h"

namespace zibbo {

/// A paintable part has two layers: its line art, and above it the paint, which can only darken.
namespace PaintLayers {

constexpr int LINE_ART = 0;
constexpr int TO_PAINT = 1;

/// Gives a node with a sprite a fresh, disabled surface in place of any it had, from `made` when that is a painting of
/// the sprite made beforehand.
Ref<PaintSurface> PrepareToPaint(const Ref<Node>& part, std::optional<Painting> made = std::nullopt);
/// Merges the black lines into the paint, on top.
void OverwriteBlackLineLayers(PaintSurface& surface);

}  // namespace PaintLayers

}  // namespace zibbo
