#pragma once

#include "core/Game.h"
#include "engine/animation/Animator.h"

namespace zibbo {

/// The big monster at the table, who keeps an eye on the tray and eats every tower.
class HungryGuest : public Component {
public:
    void Gobble() { anim->PlayFrom("Gobble", 0); }
    /// At a broken dish, unless its mouth is full.
    void Wince();

private:
    void OnCreate() override { anim = node->Get<Animator>(); }
    void OnFrame() override;

    Ref<Node> watched;
    Ref<Node> pupils;
    /// How far the pupils go from the middle of the eyes.
    float gaze = 0;
    FIELDS(watched, pupils, gaze)

    Ref<Animator> anim;
};

}  // namespace zibbo
