#pragma once

#include "engine/paint/PaintSurface.h"
#include "monster/rig/AMonsterTemplateSetUp.h"

namespace zibbo {

/// Gives swapped parts fresh paint surfaces. While a category is coloured, only its surfaces take paint and the other
/// parts are dimmed.
class SOSetUpRuntimePainter : public SetUpStep<SOSetUpRuntimePainter> {
public:
    Task<bool> Init(Ref<Component> rig) override;
    Task<bool> SwapSprite(std::string category, std::string label) override;
    Task<bool> SwapAllSprite(DataMonster monster) override;
    Task<bool> AfterSwapSprite() override { return SetUpParts(); }
    Task<bool> AfterSwapAllSprite() override { return SetUpParts(); }
    void Release() override;

private:
    Task<bool> SetUpParts();
    void OnClickColoring(const std::string& category);
    void OnClickPart();
    static void OnEnablePieces(const MonsterPartHandler& part);
    void OnDiablePieces(const MonsterPartHandler& part) const;
    void ClearUndoRedoStates() const { std::ranges::for_each(currentPaintList, ApplayPainting); }
    /// The paint stays, and can no longer be undone.
    static void ApplayPainting(const Ref<PaintSurface>& surface);
    Task<> DisableAPANIO();
    void Publish(std::vector<Ref<PaintSurface>> surfaces);

    /// The tint of the parts that are not being coloured.
    Color opacityColor{1, 1, 1, 1};
    FIELDS(opacityColor)

    bool isAllParts = false;
    std::string currentCategory;
    std::optional<std::string> colouredCategory;
    std::vector<Ref<PaintSurface>> currentPaintList;
};

}  // namespace zibbo
