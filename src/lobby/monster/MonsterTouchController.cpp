/*
 * Turns a press into OnTouch on a single monster, the front one among the registered colliders
 * under the pointer.
 */
#include "lobby/monster/MonsterTouchController.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "lobby/monster/ALobbyMonster.h"

namespace zibbo {

COMPONENT(MonsterTouchController)

void MonsterTouchController::AddMonsters(const std::vector<Ref<Node>>& monsters) {
    for (const Ref<Node>& monster : monsters) {
        AddMonster(monster);
    }
}

bool MonsterTouchController::CheckForTouch() {
    if (!Input::WasPressed() || !Camera::Main()) {
        return false;
    }
    Ref<ALobbyMonster> monster;
    for (const Ref<Collider>& hit : Physics::OverlapPointAll(Camera::Main()->ScreenToWorld(Input::PointerPosition()))) {
        const Ref<ALobbyMonster> touched = hit->node->Get<ALobbyMonster>();
        // A hit counts only if its own node carries an ALobbyMonster and the collider itself was
        // added to the list.
        if (!touched || std::ranges::count(colliders, hit) == 0) continue;
        // Whoever stands lower on the floor is in front.
        if (!monster || touched->Origen().y < monster->Origen().y) monster = touched;
    }
    if (monster) {
        monster->OnTouch();
    }
    // Also true when OnTouch ignored the tap, for instance because the monster was in the middle
    // of an emote.
    return static_cast<bool>(monster);
}

}  // namespace zibbo
