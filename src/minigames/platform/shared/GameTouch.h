#pragma once

namespace zibbo {

/// Whether a touch is meant for the game.
namespace GameTouch {

/// The first finger is on something tagged "UI_Item".
bool IsOverUiItem();

}  // namespace GameTouch

}  // namespace zibbo
