#include "monster/rig/painting/PaintLayers.h"

namespace zibbo {

Ref<PaintSurface> PaintLayers::PrepareToPaint(const Ref<Node>& part, std::optional<Painting> made) {
    DestroyImmediate(part->Get<PaintSurface>());
    const Ref<PaintSurface> surface = part->Add<PaintSurface>();
    surface->Init(std::move(made));
    Painting& painting = surface->GetPainting();
    painting.SetLayerBlend(painting.AddLayer("toPaint", painting.LayerSource(LINE_ART)), LayerBlend::DarkerColor);
    surface->SetEnabled(false);
    return surface;
}

void PaintLayers::OverwriteBlackLineLayers(PaintSurface& surface) {
    Painting& painting = surface.GetPainting();
    painting.SetLayerBlend(painting.AddLayer("", painting.LayerImage(LINE_ART)), LayerBlend::DarkerColor);
    painting.MergeLayers();
}

}  // namespace zibbo
