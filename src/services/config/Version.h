#pragma once

#include <string_view>
#include <vector>

namespace zibbo {

/// Two to four numbers. They compare from the left, and a missing one counts lowest: 1.2 < 1.2.0 < 1.10.
using Version = std::vector<int>;

/// Throws on anything but two to four numbers with dots between them.
Version ParseVersion(std::string_view text);

}  // namespace zibbo
