#pragma once

#include "backend/Store.h"
#include "core/Game.h"

namespace zibbo {

struct SignalsIAP {
    /// Answered at once with the store's product of that id, if it has one.
    SIGNAL(QueryProduct, std::string, std::function<void(const std::optional<backend::Product>&)>)
};

}  // namespace zibbo
