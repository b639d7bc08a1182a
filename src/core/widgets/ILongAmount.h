#pragma once

#include <cstdint>

namespace zibbo {

/// A view that follows an amount.
class ILongAmount {
public:
    virtual ~ILongAmount() = default;
    virtual void SetAmount(std::int64_t amount) = 0;
    virtual std::int64_t GetAmount() = 0;
};

}  // namespace zibbo
