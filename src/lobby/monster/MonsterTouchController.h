#pragma once

#include "core/Game.h"
#include "engine/physics/Collider.h"

namespace zibbo {

/// Passes a tap on to the monster under the finger.
class MonsterTouchController : public Component {
public:
    void AddMonster(const Ref<Node>& monster) { AddColliderToList(monster->Get<Collider>()); }
    void AddMonsters(const std::vector<Ref<Node>>& monsters);
    void AddColliderToList(const Ref<Collider>& collider) { colliders.push_back(collider); }
    /// Whether a monster was touched in this frame.
    bool CheckForTouch();

protected:
    void OnFrame() override { CheckForTouch(); }

private:
    /// For the scene's designer; taps do not need it.
    Ref<Node> monsterContainer;
    FIELDS(monsterContainer)

    std::vector<Ref<Collider>> colliders;
};

}  // namespace zibbo
