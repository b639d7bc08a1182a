#pragma once

namespace zibbo {

/// Whether a touch is meant for the game.
namespace GameTouch {

/// No loading step is open. A scene that a retry has reloaded never opens one.
bool IsLoaded();
/// The first finger is on something tagged "UI_Item".
bool IsOverUiItem();

}  // namespace GameTouch

}  // namespace zibbo
