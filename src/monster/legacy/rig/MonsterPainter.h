#pragma once

#include "engine/paint/PaintController.h"
#include "monster/legacy/rig/MonsterTemplate.h"
#include "monster/rig/painting/StrokeHistory.h"

namespace zibbo {

/// Makes the whole of the older rig on its node paintable, with one history of strokes.
class MonsterPainter : public Component {
public:
    /// By category, or by an extra part's name.
    using Surfaces = std::map<std::string, Ref<PaintSurface>>;

    static Bitmap CreateTexture(int width, int height, Color color) { return {width, height, Pixel::From(color)}; }
    static Ref<PaintSurface> ReStartPart(const Ref<Node>& part);
    static void SetColor(Color color) { PaintController::Current()->brushColor = color; }

    const Surfaces& getParts() const { return parts; }
    /// Gives every shown part a fresh surface.
    void ReStartAll();
    /// The same, with an empty history.
    void AfterSwapSprite();
    /// Takes the paint off.
    void ClearMack();
    void SetActivePart(const std::string& category, bool active);

    bool CanUndo() const { return history.CanUndo(); }
    bool CanRedo() const { return history.CanRedo(); }
    void OnUndo();
    void OnRedo();

    /// Pictures as the Base64 text of a PNG. An unknown category is ignored.
    std::optional<std::string> GetStringPNG(const std::string& category) const;
    void SetStringPNG(const std::string& category, const std::string& textuePNG) const;
    /// Painting then goes on over that picture.
    void SetStringPNGPainter(const std::string& category, const std::string& textuePNG) const;

    Signal<> onUndoRedo;
    Signal<> onDrow;

protected:
    void OnCreate() override { monsterTemplate = node->Get<MonsterTemplate>(); }

private:
    void PaintHover(const Ref<PaintSurface>& surface);
    void PaintEnd();

    Shared<PaintStatesSettings> statesSettings = std::make_shared<PaintStatesSettings>();
    FIELDS(statesSettings)

    Ref<MonsterTemplate> monsterTemplate;
    Surfaces parts;
    StrokeHistory history;
    StrokeHistory::Stroke currentDrow;
};

}  // namespace zibbo
