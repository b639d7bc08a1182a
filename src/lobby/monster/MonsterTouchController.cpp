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
    const std::vector<Ref<Collider>> hits =
        Physics::OverlapPointAll(Camera::Main()->ScreenToWorld(Input::PointerPosition()));
    const auto touched = std::ranges::find_first_of(hits, colliders);
    const Ref<ALobbyMonster> monster =
        touched == hits.end() ? Ref<ALobbyMonster>() : (*touched)->node->Get<ALobbyMonster>();
    if (monster) {
        monster->OnTouch();
    }
    return static_cast<bool>(monster);
}

}  // namespace zibbo
