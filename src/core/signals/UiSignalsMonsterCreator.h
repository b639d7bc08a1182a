#pragma once

#include "core/Game.h"

namespace engine {
class PaintSurface;
enum class PaintTool;
}  // namespace engine

namespace zibbo {

struct PieceAvailable;

/// The creator's screen: pieces, voice, name and painting.
struct UiSignalsMonsterCreator {
    /// A locked piece was chosen.
    SIGNAL(OnClickBuyMonsterPieceFromCreator, const PieceAvailable&)
    SIGNAL(OnClickAdMonsterPieceFromCreator, const PieceAvailable&)
    /// The category, and whether it was the chosen one already.
    SIGNAL(OnClickPart, std::string, bool)
    SIGNAL(OnRefreshCurrentList)
    /// The category to paint.
    SIGNAL(OnClickColoring, std::string)
    SIGNAL(OnClickVoice)
    SIGNAL(OnClickDone)
    SIGNAL(OnClickSaveWithName, std::string)
    SIGNAL(OnClickBuy, std::string)
    SIGNAL(OnClickBuyWithData, const PieceAvailable&)
    SIGNAL(OnClickAds, std::string)
    /// The id of a free or owned piece.
    SIGNAL(OnClickMonsterPart, std::string)
    SIGNAL(OnClickChooseVoice, std::string)
    SIGNAL(OnClickTool, PaintTool)
    SIGNAL(OnClickColor, Color)
    /// From 0 to 1.
    SIGNAL(OnChangeBrusSize, float)
    SIGNAL(OnClickDownBrusSize)
    SIGNAL(OnClickUpBrusSize)
    /// The surfaces of the category being painted; none when painting ends.
    SIGNAL(OnChangePaintManagerList, const std::vector<Ref<PaintSurface>>&)
    SIGNAL(OnUndo)
    SIGNAL(OnRedo)
    SIGNAL(OnCanUndo, bool)
    SIGNAL(OnCanRedo, bool)
    /// True while the camera is being zoomed or moved.
    SIGNAL(OnIsZoom, bool)
};

}  // namespace zibbo
