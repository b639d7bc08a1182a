/*
 * Gives a part its paint layer above the line art, and later merges a further copy of the lines
 * over the paint. `DarkerColor` lets the darker colour win, so black lines stay visible through
 * lighter paint.
 */
#include "monster/rig/painting/PaintLayers.h"

namespace zibbo {

namespace {

void AddPaintLayer(Painting& painting) {
    painting.SetLayerBlend(painting.AddLayer("toPaint", painting.LayerSource(PaintLayers::LINE_ART)),
                           LayerBlend::DarkerColor);
}

Ref<PaintSurface> FreshSurface(const Ref<Node>& part) {
    // The old surface must go at once, or the node would hold two after `Add`.
    DestroyImmediate(part->Get<PaintSurface>());
    return part->Add<PaintSurface>();
}

}  // namespace

Ref<PaintSurface> PaintLayers::PrepareToPaint(const Ref<Node>& part) {
    const Ref<PaintSurface> surface = FreshSurface(part);
    surface->Init();
    AddPaintLayer(surface->GetPainting());
    surface->SetEnabled(false);
    return surface;
}

Ref<PaintSurface> PaintLayers::PrepareToPaintAside(const Ref<Node>& part) {
    const Ref<PaintSurface> surface = FreshSurface(part);
    // The layer is added through a callback, because the painting is made on another thread.
    surface->InitAside(AddPaintLayer);
    surface->SetEnabled(false);
    return surface;
}

void PaintLayers::OverwriteBlackLineLayers(PaintSurface& surface) {
    Painting& painting = surface.GetPainting();
    painting.SetLayerBlend(painting.AddLayer("", painting.LayerImage(LINE_ART)), LayerBlend::DarkerColor);
    painting.MergeLayers();
}

}  // namespace zibbo
