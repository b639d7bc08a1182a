/*
 * The close button answers true once the unscaled time counted each frame has reached `seconds`,
 * and false before that.
 */
#include "backend/local/cards/AdvertCard.h"

namespace backend {

COMPONENT(AdvertCard)

void AdvertCard::OnCreate() {
    Card::OnCreate();
    close->onClick.Add(this, [this] { Close(elapsed >= seconds); });
}

void AdvertCard::OnFrame() {
    elapsed += engine::Time::UnscaledDelta();
    progress->SetValue(elapsed / seconds);
    shownAtEnd->SetActive(elapsed >= seconds);
}

}  // namespace backend
