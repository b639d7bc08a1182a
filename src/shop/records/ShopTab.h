#pragma once

namespace zibbo {

/// A tab's index. The third tab, 2, has no name, and REMOVE_AD_SOCIAL names no tab.
enum class ShopTab { NONE = -1, MONSTER_PIECES = 0, SCARE_GEMS = 1, REMOVE_AD_SOCIAL = 3 };

}  // namespace zibbo
