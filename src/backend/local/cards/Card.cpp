/*
 * Builds a card from a template and turns a button press into the one answer that its opener
 * awaits.
 */
#include "backend/local/cards/Card.h"

namespace backend {

COMPONENT_AS(Card, "BackendCard")

engine::Ref<Card> Card::Open(const std::string& templateKey, const std::string& detailText) {
    const engine::Ref<Card> card = engine::Assets::Instantiate(templateKey)->Get<Card>();
    card->node->MakePersistent();
    if (card->detail) {
        card->detail->SetText(detailText);
    }
    return card;
}

void Card::OnCreate() {
    if (accept) {
        accept->onClick.Add(this, [this] { Close(true); });
    }
    if (cancel) {
        cancel->onClick.Add(this, [this] { Close(false); });
    }
}

void Card::Close(bool accepted) {
    // Hidden before the answer is set, so whoever awaits it goes on with the card already off the
    // screen.
    node->SetActive(false);
    engine::Destroy(node);
    answer.SetResult(accepted);
}

}  // namespace backend
