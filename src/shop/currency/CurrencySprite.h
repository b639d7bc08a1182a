/*
 * Picks a currency's icon: gems have their own, and every other type gets the coin.
 */
#pragma once

#include "core/Game.h"
#include "engine/render/Sprite.h"
#include "services/economy/CurrencyType.h"

namespace zibbo {

inline Shared<Sprite> CurrencySprite(CurrencyType type) {
    return Assets::Get<Sprite>(type == CurrencyType::SCARE_GEM ? "ui/gem" : "ui/coin");
}

}  // namespace zibbo
