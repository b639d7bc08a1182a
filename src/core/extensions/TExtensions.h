#pragma once

#include "core/Game.h"

namespace zibbo {

namespace TExtensions {

/// A record's fields by name, in their declared order.
template <Record T>
Value ToDictionary(const T& record) {
    return ToValue(record);
}

}  // namespace TExtensions

}  // namespace zibbo
