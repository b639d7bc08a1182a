#pragma once

#include "backend/local/cards/Card.h"
#include "engine/ui/Slider.h"

namespace backend {

/// A cartoon break. It may be closed at any time, and answers whether it was watched to its end.
class AdvertCard : public Card {
protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    engine::Ref<engine::Button> close;
    engine::Ref<engine::Slider> progress;
    engine::Ref<engine::Node> shownAtEnd;
    float seconds = 4;
    FIELDS_WITH(Card, close, progress, shownAtEnd, seconds)

    float elapsed = 0;
};

}  // namespace backend
