/*
 * While the bucket is the tool and colouring is on, `OnFrame` enables just the topmost surface
 * under the pointer and disables the others. The signals set the two flags and fill or empty
 * `colliders`, the list that is searched for that surface. `paintManagers` keeps the full list, so
 * surfaces can be switched even while `colliders` is empty.
 */
#include "monster/rig/painting/MonsterFixBlockColoringOrder.h"

#include "core/signals/UiSignalsMonsterCreator.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"

namespace zibbo {

COMPONENT(MonsterFixBlockColoringOrder)

using Creator = UiSignalsMonsterCreator;

void MonsterFixBlockColoringOrder::OnEnable() {
    Creator::_OnChangePaintManagerList.Add(this, &MonsterFixBlockColoringOrder::OnChangePaintManagerList);
    Creator::_OnClickTool.Add(this, &MonsterFixBlockColoringOrder::OnClickTool);
    Creator::_OnClickColoring.Add(this, &MonsterFixBlockColoringOrder::OnClickColoring);
    Creator::_OnClickPart.Add(this, &MonsterFixBlockColoringOrder::OnClickPart);
    Creator::_OnClickVoice.Add(this, &MonsterFixBlockColoringOrder::OnClickVoice);
}

void MonsterFixBlockColoringOrder::OnDisable() {
    Creator::_OnChangePaintManagerList.RemoveAll(this);
    Creator::_OnClickTool.RemoveAll(this);
    Creator::_OnClickColoring.RemoveAll(this);
    Creator::_OnClickPart.RemoveAll(this);
    Creator::_OnClickVoice.RemoveAll(this);
}

void MonsterFixBlockColoringOrder::OnChangePaintManagerList(const std::vector<Ref<PaintSurface>>& surfaces) {
    RemoveColliders();
    paintManagers = surfaces;
    if (isBucket) AddColliders();
}

void MonsterFixBlockColoringOrder::OnClickTool(PaintTool tool) {
    isBucket = tool == PaintTool::Bucket;
    if (isBucket) return CheckUseBlockColoring();
    // `OnFrame` no longer decides for other tools, so the surfaces that it last disabled must be
    // enabled here.
    for (const Ref<PaintSurface>& surface : paintManagers) {
        if (surface) surface->SetEnabled(true);
    }
}

Task<> MonsterFixBlockColoringOrder::OnClickColoring() {
    isColoring = true;
    RemoveColliders();
    // With the bucket in hand, frames during this wait find no top surface and disable them all,
    // unless another signal fills `colliders` sooner. The flags are checked again afterwards,
    // since both can change meanwhile.
    co_await Delay(500ms);
    CheckUseBlockColoring();
}

void MonsterFixBlockColoringOrder::CheckUseBlockColoring() {
    if (isBucket && isColoring) AddColliders();
}

void MonsterFixBlockColoringOrder::OnFrame() {
    if (!isBucket || !isColoring) return;
    const Ref<PaintSurface> top = TopSurfaceAt(mainCamera->ScreenToWorld(Input::PointerPosition()));
    for (const Ref<PaintSurface>& surface : paintManagers) {
        if (surface) surface->SetEnabled(surface == top);
    }
}

Ref<PaintSurface> MonsterFixBlockColoringOrder::TopSurfaceAt(Vec2 worldPoint) const {
    const auto height = [](const Ref<PaintSurface>& surface) {
        const Ref<SpriteRenderer> renderer = surface->Target()->Get<SpriteRenderer>();
        // Pairs compare by layer first and by order second: (2, 0) lies above (1, 50).
        return std::pair(GetSortingLayerIndex(renderer->sortingLayer.Name()), renderer->sortingOrder);
    };
    Ref<PaintSurface> top;
    for (const Ref<PaintSurface>& surface : colliders) {
        // On a tie the surface listed first stays. If none covers the point, the result is empty.
        if (surface && surface->Covers(worldPoint) && (!top || height(surface) > height(top))) top = surface;
    }
    return top;
}

int MonsterFixBlockColoringOrder::GetSortingLayerIndex(const std::string& name) {
    return SortingLayer::IndexOf(name);
}

}  // namespace zibbo
