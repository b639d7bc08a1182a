#pragma once

#include "engine/ui/Text.h"
#include "minigames/frame/shared/CameraShakeController.h"

namespace zibbo {

/// The older life counter: a number that ends the game at zero.
class PlayerHP : public Component {
public:
    void RemoveHP(int amount);
    void AddHP(int amount);
    void CheckHP() const;

protected:
    void OnStart() override;

private:
    int maxPlayerHP = 0;
    Ref<Text> hpText;
    Ref<CameraShakeController> camShake;
    FIELDS(maxPlayerHP, hpText, camShake)

    int currentHP = 0;
};

}  // namespace zibbo
