#pragma once

namespace zibbo {

/// The season that dresses the loading screen and the menus.
enum class EventBackgroundType { NONE, HALLOWEEN, CHRISTMAS };

}  // namespace zibbo
