#pragma once

#include "core/Game.h"

namespace zibbo {

class TileDishes_PlayerController;

/// The tray, which stays on the side that the monster faces. Child 0 is the tray itself, and the rest are its dishes.
class TileDishes_HandHolder : public Component {
public:
    void DestroyDishes();

private:
    void OnFrame() override;

    Ref<TileDishes_PlayerController> player;
    float xOffset = 0;
    FIELDS(player, xOffset)
};

}  // namespace zibbo
