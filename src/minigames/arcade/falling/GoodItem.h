#pragma once

#include "minigames/arcade/falling/ItemBase.h"

namespace zibbo {

/// A life to catch.
class GoodItem : public ItemBase {
protected:
    void TaskOnTrigger(bool isPlayer, Collider& other) override;
};

}  // namespace zibbo
