/*
 * Puts a paint surface on each active slot and each active extra part of it, and keeps them in
 * parts under the category or the extra's name. Drawing gathers surfaces in currentDrow, and a
 * release moves that stroke into history as one entry. AfterSwapSprite resets everything, while
 * ReStartAll alone renews the surfaces and leaves the history as it is. onUndoRedo fires after
 * each recorded stroke, undo and redo.
 */
#include "monster/legacy/rig/MonsterPainter.h"

#include "core/utils/TextUtils.h"
#include "monster/rig/MonsterPictures.h"
#include "monster/rig/painting/PaintLayers.h"

namespace zibbo {

COMPONENT(MonsterPainter)
ACTION(MonsterPainter, OnUndo)
ACTION(MonsterPainter, OnRedo)
ACTION(MonsterPainter, AfterSwapSprite)

Ref<PaintSurface> MonsterPainter::ReStartPart(const Ref<Node>& part) {
    const Ref<PaintSurface> surface = PaintLayers::PrepareToPaint(part);
    surface->SetEnabled(true);
    return surface;
}

void MonsterPainter::ReStartAll() {
    // The old surfaces go first, since parts would otherwise keep entries of slots that are now
    // hidden.
    ClearMack();
    for (const auto& [category, part] : monsterTemplate->allParts()) {
        if (!part.spriteRenderer->node->IsActive()) continue;
        parts[category] = ReStartPart(part.spriteRenderer->node);
        for (const MonsterTemplate::ExtraPartData& extra : part.extraParts) {
            // An extra part can draw through another node's renderer: activity is asked of the
            // part, but the surface goes on the renderer's node.
            if (extra.part->IsActive()) parts[extra.name] = ReStartPart(extra.spriteRenderer->node);
        }
    }
    for (const auto& [name, surface] : parts) {
        surface->GetPainting().SetUndoLimit(statesSettings->maxActionsCount);
        surface->onDraw.Add(this, [this, surface] { PaintHover(surface); });
        surface->onRelease.Add(this, &MonsterPainter::PaintEnd);
    }
}

void MonsterPainter::AfterSwapSprite() {
    history = {};
    currentDrow.clear();
    ReStartAll();
}

void MonsterPainter::ClearMack() {
    // parts is emptied before the first surface is destroyed, so it never holds a destroyed one.
    for (const auto& [name, surface] : std::exchange(parts, {})) {
        DestroyImmediate(surface);
    }
}

void MonsterPainter::SetActivePart(const std::string& category, bool active) {
    if (!parts.contains(category)) return;
    parts.at(category)->SetEnabled(active);
    for (const MonsterTemplate::ExtraPartData& extra : monsterTemplate->allParts().at(category).extraParts) {
        // An extra part that was hidden at the last ReStartAll has no surface.
        if (parts.contains(extra.name)) parts.at(extra.name)->SetEnabled(active);
    }
}

void MonsterPainter::PaintHover(const Ref<PaintSurface>& surface) {
    onDrow();
    StrokeHistory::AddByName(currentDrow, surface);
}

void MonsterPainter::PaintEnd() {
    if (currentDrow.empty()) return;
    history.Record(std::exchange(currentDrow, {}), statesSettings->maxActionsCount);
    onUndoRedo();
}

void MonsterPainter::OnUndo() {
    history.Undo();
    onUndoRedo();
}

void MonsterPainter::OnRedo() {
    history.Redo();
    onUndoRedo();
}

std::optional<std::string> MonsterPainter::GetStringPNG(const std::string& category) const {
    if (!parts.contains(category)) return std::nullopt;
    return TextUtils::EncodeBase64(MonsterPictures::Encode(*parts.at(category)));
}

void MonsterPainter::SetStringPNG(const std::string& category, const std::string& textuePNG) const {
    if (!monsterTemplate->allParts().contains(category)) return;
    monsterTemplate->allParts().at(category).spriteRenderer->SetPicture(
        Texture::FromPng(TextUtils::DecodeBase64(textuePNG)));
}

void MonsterPainter::SetStringPNGPainter(const std::string& category, const std::string& textuePNG) const {
    // Without a surface the picture goes straight to the slot's renderer. With one, text that does
    // not decode as a PNG leaves the layer as it was.
    if (!parts.contains(category)) return SetStringPNG(category, textuePNG);
    const std::optional<Bitmap> picture = Bitmap::DecodePng(TextUtils::DecodeBase64(textuePNG));
    if (picture) parts.at(category)->GetPainting().SetLayerPicture(PaintLayers::TO_PAINT, *picture);
}

}  // namespace zibbo
