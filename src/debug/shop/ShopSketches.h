#pragma once

#include "core/Game.h"
#include "engine/render/Sprite.h"

namespace zibbo::test {

// Names that the shop's test scenes may hold. None of them has an effect.

/// Listens to its own button.
class AddBalanceTest : public Component {
protected:
    void OnStart() override;

private:
    void OnClick() {}

    int type = 0;
    FIELDS(type)
};

class ServicioDeTiendaTEST : public Component {};

class VideoScript : public Component {};

struct RewardDetail {
    std::string id;
    std::int64_t quantity = 0;
    Shared<Sprite> sprite;
    std::string spriteAddress;

    std::string ToString() const { return fmt::format("{} {}", quantity, id); }
};

}  // namespace zibbo::test
