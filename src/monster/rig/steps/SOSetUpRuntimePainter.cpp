/*
 * Keeps the parts' paint surfaces in step with what the player is doing. A swap call only notes
 * whether one category or all parts are concerned; the matching after-swap call makes the surfaces
 * and waits for them. The colouring signal narrows painting to one category and publishes its
 * surfaces as the current list, while the part, voice and done signals empty that list. The
 * coloured category is remembered, so a swap that ends during colouring can apply it again to the
 * new surfaces.
 */
#include "monster/rig/steps/SOSetUpRuntimePainter.h"

#include "core/signals/UiSignalsMonsterCreator.h"
#include "monster/rig/MonsterPartHandler.h"
#include "monster/rig/painting/PaintLayers.h"

namespace zibbo {

ASSET(SOSetUpRuntimePainter)

namespace {

constexpr auto PAUSE = 100ms;
const Color UNTINTED{1, 1, 1, 1};

void SetPiece(const MonsterPartHandler& part, Color tint, bool takesPaint) {
    part.GetSpriteRenderer()->color = tint;
    // A part may have no surface yet, and then only gets the tint.
    if (const Ref<PaintSurface> surface = part.Surface()) surface->SetEnabled(takesPaint);
}

}  // namespace

Task<bool> SOSetUpRuntimePainter::Init(Ref<Component> rig) {
    // Drops the handlers of an earlier Init, which would otherwise run twice for one click.
    Release();
    Publish({});
    UiSignalsMonsterCreator::_OnClickColoring.Add(this, &SOSetUpRuntimePainter::OnClickColoring);
    UiSignalsMonsterCreator::_OnClickPart.Add(this, &SOSetUpRuntimePainter::OnClickPart);
    UiSignalsMonsterCreator::_OnClickVoice.Add(this, &SOSetUpRuntimePainter::OnClickPart);
    UiSignalsMonsterCreator::_OnClickDone.Add(this, &SOSetUpRuntimePainter::OnClickPart);
    return SetUpStep::Init(rig);
}

void SOSetUpRuntimePainter::Release() {
    UiSignalsMonsterCreator::_OnClickColoring.RemoveAll(this);
    UiSignalsMonsterCreator::_OnClickPart.RemoveAll(this);
    UiSignalsMonsterCreator::_OnClickVoice.RemoveAll(this);
    UiSignalsMonsterCreator::_OnClickDone.RemoveAll(this);
}

Task<bool> SOSetUpRuntimePainter::SwapSprite(std::string category, std::string /*label*/) {
    currentCategory = std::move(category);
    isAllParts = false;
    co_return true;
}

Task<bool> SOSetUpRuntimePainter::SwapAllSprite(DataMonster /*monster*/) {
    isAllParts = true;
    co_return true;
}

Task<bool> SOSetUpRuntimePainter::SetUpParts() {
    // Decoding each part's drawing is most of the work: it is done aside, each on a thread of its own, while the
    // frames go on.
    std::vector<Ref<PaintSurface>> surfaces;
    for (const Ref<MonsterPartHandler>& part : Parts()) {
        if (!isAllParts && part->Category() != currentCategory) continue;
        surfaces.push_back(PaintLayers::PrepareToPaintAside(part->GetSpriteRenderer()->node));
    }
    // Colouring may have begun while the piece was on its way.
    if (colouredCategory) OnClickColoring(*colouredCategory);
    // One that could not be made has been logged, and is left out.
    co_await Until([surfaces] {
        // Missing and uninitialised surfaces count as finished, or one failed part would hold the
        // swap for ever. An empty list passes at once.
        return std::ranges::all_of(surfaces, [](const Ref<PaintSurface>& surface) {
            return !surface || !surface->IsInitialised() || surface->IsReady();
        });
    });
    co_await Delay(PAUSE);
    co_return true;
}

void SOSetUpRuntimePainter::OnClickColoring(const std::string& category) {
    colouredCategory = category;
    std::vector<Ref<PaintSurface>> surfaces;
    for (const Ref<MonsterPartHandler>& part : Parts(true)) {
        const bool isColoured = part->Category() == category;
        isColoured ? OnEnablePieces(*part) : OnDiablePieces(*part);
        // Parts without a surface are left out of the published list. SetUpParts calls this method
        // again once it has asked for new surfaces.
        if (isColoured && part->Surface()) surfaces.push_back(part->Surface());
    }
    Publish(std::move(surfaces));
}

void SOSetUpRuntimePainter::OnClickPart() {
    colouredCategory.reset();
    for (const Ref<MonsterPartHandler>& part : Parts(true)) {
        OnEnablePieces(*part);
    }
    // Must come before Publish, which replaces the list whose histories are cleared here.
    ClearUndoRedoStates();
    // Not awaited: the surfaces go on taking paint for 100 ms, and are closed when that pause
    // ends.
    DisableAPANIO();
    Publish({});
}

void SOSetUpRuntimePainter::OnEnablePieces(const MonsterPartHandler& part) {
    SetPiece(part, UNTINTED, true);
}

void SOSetUpRuntimePainter::OnDiablePieces(const MonsterPartHandler& part) const {
    SetPiece(part, opacityColor, false);
}

void SOSetUpRuntimePainter::ApplayPainting(const Ref<PaintSurface>& surface) {
    if (surface) surface->GetPainting().ClearHistory();
}

Task<> SOSetUpRuntimePainter::DisableAPANIO() {
    co_await Delay(PAUSE);
    // Colouring may have begun again during the pause, and then its category must stay open to
    // paint and the others dimmed.
    if (colouredCategory) co_return;
    for (const Ref<MonsterPartHandler>& part : Parts(true)) {
        SetPiece(*part, UNTINTED, false);
    }
}

void SOSetUpRuntimePainter::Publish(std::vector<Ref<PaintSurface>> surfaces) {
    currentPaintList = std::move(surfaces);
    UiSignalsMonsterCreator::OnChangePaintManagerList(currentPaintList);
}

}  // namespace zibbo
