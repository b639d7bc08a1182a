#pragma once

#include "core/Game.h"

namespace zibbo {

/// A panel that the PopUpController knows by its node's name.
class PopUpItem : public Component {
public:
    void Open() const { node->SetActive(true); }
    void Close() const { node->SetActive(false); }
};

}  // namespace zibbo
