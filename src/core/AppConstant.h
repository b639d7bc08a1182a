#pragma once

namespace zibbo {

struct AppConstant {
    /// Anyone younger is under the age of consent for adverts.
    static constexpr int CONSET_MIN_AGE = 18;
};

}  // namespace zibbo
