#pragma once

#include "core/Game.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/frame/MinigameFlowState.h"

namespace zibbo::test {

/// Adds time, lives or points when it is touched during play, and comes back a little later.
class CollectableTEST : public Component {
public:
    /// Only the amount's sign tells a gain from a loss.
    enum class Type { TIME_INCREMETN, TIME_DECREMETN, LIFE_INCREMETN, LIFE_DECREMETN, POINS_INCREMENT };

    void OnTriggerEnter(Collider& other) override;

protected:
    void OnCreate() override;

private:
    void OnChangeState(MinigameFlowState state);
    Routine Toggle();
    void SetShown(bool shown) const;

    std::vector<Ref<SpriteRenderer>> grafics;
    Ref<Collider> colliderObject;
    Type type = Type::TIME_INCREMETN;
    float incrementOrDecrement = 0;
    bool isEnable = false;
    FIELDS(grafics, colliderObject, type, incrementOrDecrement, isEnable)
};

}  // namespace zibbo::test
