#pragma once

namespace zibbo {

/// The home of helpers that build a canvas from code. Every canvas is authored, so it has none.
struct CanvasBilder {};

}  // namespace zibbo
