#pragma once

#include "debug/shop/BuyDisplayView.h"
#include "services/config/PieceAvailableData.h"

namespace zibbo::test {

/// Opens the trial popup with one piece, which nothing in the game does.
class PieceOffer : public Component {
public:
    void Offer();

private:
    PieceAvailable piece;
    Shared<Sprite> picture;
    Ref<BuyDisplayView> display;
    FIELDS(piece, picture, display)
};

}  // namespace zibbo::test
