/*
 * Switches the monster between its own random life, a parked pose and a guided entrance. Init or
 * RepostionInArea starts the random activities, RepostionToSlection stops them, and the entrance
 * sets a target that OnPhysicsStep walks to. The base class's `state` tells these apart, so each
 * switch has to set it.
 */
#include "lobby/monster/MonsterLobbyMovementNEW.h"

#include "lobby/AnimationWait.h"

namespace zibbo {

COMPONENT(MonsterLobbyMovementNEW)

namespace {
constexpr float ARRIVAL_DISTANCE = 1;
/// The share of its size that a newcomer gains in a second.
constexpr float GROWTH = 0.2F;
}  // namespace

void MonsterLobbyMovementNEW::Init(float xMin, float yMin, float xMax, float yMax, bool isNewMonster,
                                   std::string voice) {
    Voice = std::move(voice);
    limits = Rect::FromMinMax({xMin, yMin}, {xMax, yMax});
    if (!isNewMonster) {
        node->SetPosition(RandomPoint());
        NextState();
    }
}

bool MonsterLobbyMovementNEW::isEndMove() const {
    return DistanceToTarget() < ARRIVAL_DISTANCE;
}

void MonsterLobbyMovementNEW::OnPhysicsStep() {
    if (Move() && isEndMove()) {
        // During the entrance this call does nothing, as the state is KINEMATIC_MOVE;
        // InEndMoveCourutine handles that arrival.
        NextState();
    }
}

void MonsterLobbyMovementNEW::RepostionInArea() {
    // A nap or an emote left running would play on top of the next activity.
    StopAllRoutines();
    ShowBubbles("");
    isParked = false;
    RepostionTo(Vec3(RandomPoint(), 0));
    // A parked monster is KINEMATIC, and NextState would return at once without this.
    state = MonsterLobbyState::IDLE;
    NextState();
}

void MonsterLobbyMovementNEW::RepostionToSlection(Vec3 position) {
    // Turning moves the node to keep `origen` in place, so it has to come before the position is
    // set.
    Face(false);
    StopAllRoutines();
    RepostionTo(position);
    ShowBubbles("");
    isParked = true;
    state = MonsterLobbyState::KINEMATIC;
    anim->Play(WALK);
}

Routine MonsterLobbyMovementNEW::RepossitionAndMoveToEnterLobby(Vec3 start, Vec3 end) {
    RepostionTo(start);
    state = MonsterLobbyState::KINEMATIC_MOVE;
    node->SetLocalScale(scaleOnEnterToLobby);
    target = end;
    while (node->LocalScale().x < 1) {
        // The growth compounds: from 0.5 to full size takes about 3.5 seconds at 20 percent a
        // second.
        node->SetLocalScale(node->LocalScale() * (1 + GROWTH * Time::Delta()));
        co_await NextFrame();
    }
    node->SetLocalScale(Vec3(1, 1, 0));
}

Routine MonsterLobbyMovementNEW::InEndMoveCourutine() {
    co_await Until([this] { return isEndMove(); });
    // The next Move then sets the velocity to zero.
    state = MonsterLobbyState::KINEMATIC;
}

Routine MonsterLobbyMovementNEW::Celebration(float time, std::function<void()> onEnd) {
    anim->Play("Celebration");
    co_await CheckAnimationCompleted(anim, "Celebration", time, std::move(onEnd));
}

}  // namespace zibbo
