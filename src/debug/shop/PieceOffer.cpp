/*
 * Raises the buy signal with its piece, then shows the piece's picture on the display.
 */
#include "debug/shop/PieceOffer.h"

#include "core/signals/UiSignalsMonsterCreator.h"

namespace zibbo::test {

COMPONENT(PieceOffer)
ACTION(PieceOffer, Offer)

void PieceOffer::Offer() {
    UiSignalsMonsterCreator::OnClickBuyWithData(piece);
    display->PopulateView(picture);
}

}  // namespace zibbo::test
