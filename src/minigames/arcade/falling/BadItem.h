#pragma once

#include "minigames/arcade/falling/ItemBase.h"

namespace zibbo {

/// Costs a life when it hits the monster, and scores when it misses.
class BadItem : public ItemBase {
protected:
    void TaskOnTrigger(bool isPlayer, Collider& other) override;
};

}  // namespace zibbo
