/*
 * Moves a lobby monster and plays the dialogs it has with others. The physics step walks it to its
 * target, and a talk sensor calls OnTalk() when another monster comes near. OnTalk() puts both
 * monsters into the TALK state and runs one dialog routine for the pair, in which each line is
 * awaited before the next. When the dialog ends, EndTalk() sends both walking again with their
 * sensors off for a while. A kinematic monster can instead be led to a point, with a callback on
 * arrival.
 */
#include "lobby/legacy/MonsterLobbyMovement.h"

#include "lobby/AnimationWait.h"
#include "lobby/monster/BubblesHandler.h"

namespace zibbo {

COMPONENT(MonsterLobbyMovement)

namespace {

using enum MonsterLobbyState;

// A moving body seldom lands exactly on its target, so coming this close counts as arriving.
constexpr float ARRIVAL_DISTANCE = 0.1F;
// Monsters whose heights differ by 0.01 or more still get different sorting orders, apart from
// rounding.
constexpr float ORDERS_PER_UNIT = 100;
constexpr int MOST_EXCHANGES = 3;
constexpr float VICTORY_TIME = 2.5F;
constexpr float SHORTEST_SILENCE = 2;
constexpr float LONGEST_SILENCE = 4;

struct Kick {
    const char* name;
    /// The normalised time at which the foot lands.
    float time;
};

// FightDialog() plays the kick only up to this time, so the victim's fall follows the hit and not
// the end of the kick.
constexpr std::array KICKS{Kick{"Kick_01", 0.5F}, Kick{"Kick_02", 0.5F}, Kick{"Kick_03", 0.3F}};
// DialogByNane() treats any name but "FightDialog" as a normal chat, so a new dialog needs a
// branch there too.
constexpr std::array DIALOGS{"NormalDialog", "FightDialog"};
// Chat lines are drawn from here at random. The first entry is also the fallback for unknown
// names, so its place matters.
constexpr std::array CHAT{"Talk_01", "Talk_02", "Talk_03", "Surprise", "Sadness", "Laugh", "Disgust", "Angry"};
// Used only to recognise names. A new step in FightDialog() must be listed here or in CHAT, or
// AnimActionByNane() replaces it with "Talk_01".
constexpr std::array FIGHT{"Fear", "Kick_01", "Kick_02", "Kick_03", "Fall", "StandUp", "Celebration"};

}  // namespace

void MonsterLobbyMovement::OnCreate() {
    ALobbyMonster::OnCreate();
    anim = node->Get<Animator>();
    sensorTalk->SuscribeTalk(this, &MonsterLobbyMovement::OnTalk);
}

void MonsterLobbyMovement::Init(Rect area, std::string head, bool kinematic) {
    isKinematic(kinematic);
    headMonsterLavel = std::move(head);
    limits = area;
    for (const Ref<SpriteRenderer>& renderer : node->GetAllInChildren<SpriteRenderer>()) {
        partToShort.push_back({.sr = renderer});
    }
    textBubblesCanvas = BubblesHandler::MakeCanvas(textBubblesTemplate, *node);
    // The canvas has to exist by now, because ShowBubbles() hands it on. The empty name starts the
    // monster without a bubble.
    ShowBubbles("");
    RepostionTo(Vec3(RandomPoint(), node->Position().z));
}

// The sensor and the bubbles are on nodes of their own, so destroying the component alone would
// leave them behind.
void MonsterLobbyMovement::DoDestroy() {
    Destroy(sensorTalk->node);
    Destroy(textBubblesCanvas);
    Destroy(this);
}

void MonsterLobbyMovement::isKinematic(bool value) {
    state = value ? KINEMATIC : MOVE;
    // Stopping comes before starting, or the new idle routine would be stopped along with the old
    // ones.
    StopAllRoutines();
    StartRoutine(Idle(1));
    Face(false);
}

void MonsterLobbyMovement::RepostionTo(Vec3 pos) {
    node->SetPosition(pos);
    NextState();
}

void MonsterLobbyMovement::ToIdleState() {
    // Stopping the routines can cut off EndTalk() during its wait, before it turns the sensor back
    // on. Entering this state restores it.
    canTalk(true);
    ALobbyMonster::ToIdleState();
}

void MonsterLobbyMovement::ToMoveState() {
    canTalk(true);
    ALobbyMonster::ToMoveState();
}

void MonsterLobbyMovement::OnPhysicsStep() {
    if (Move() && DistanceToTarget() < ARRIVAL_DISTANCE) NextState();
    // MoveKinemaitc() sets the target before the distance is measured, and its constant true lets
    // the check go on.
    if (OnEndKinematicMove && MoveKinemaitc(kinemaitcMovePoint) && DistanceToTarget() < ARRIVAL_DISTANCE) {
        // The callback is cleared before it runs, so it can set a new one for the next stretch.
        // Clearing it afterwards would wipe that out.
        std::exchange(OnEndKinematicMove, {})();
    }
}

bool MonsterLobbyMovement::MoveKinemaitc(Vec3 targetPoint) {
    target = targetPoint;
    Steer();
    return true;
}

// At a height of -1.5 the order is 150, and at 0.25 it is -25, so the first monster is drawn in
// front.
void MonsterLobbyMovement::OnLateFrame() {
    // Whoever stands lower on the floor is nearer.
    node->Get<SortingGroup>()->sortingOrder = RoundToInt(-Origen().y * ORDERS_PER_UNIT);
}

void MonsterLobbyMovement::ShowBubbles(std::string_view name) {
    BubblesHandler::Show(textBubblesCanvas, toRight(), name);
}

Routine MonsterLobbyMovement::Celebration(float time, std::function<void()> onEnd) {
    return Then(Emote("Celebration", time), std::move(onEnd));
}

Routine MonsterLobbyMovement::AnimActionByNane(const std::string& talk, float time) {
    const bool isKnown = std::ranges::count(CHAT, talk) + std::ranges::count(FIGHT, talk) > 0;
    return Emote(isKnown ? talk : CHAT.front(), time);
}

// The name is taken by value, so the routine keeps its own copy across the wait.
Routine MonsterLobbyMovement::Say(std::string talk, float time) {
    co_await AnimActionByNane(talk, time);
    ShowBubbles("");
}

void MonsterLobbyMovement::OnTalk(const Ref<Node>& other) {
    const Monster partner = other->Get<MonsterLobbyMovement>();
    // Monsters facing the same way pass without talking. If the partner's sensor reports the same
    // meeting later, canTalk() is already false for both, so only one dialog starts.
    if (!partner || !canTalk() || !partner->canTalk() || toRight() == partner->toRight()) return;
    partner->PrepareToTalk(*node);
    PrepareToTalk(*other);
    // This has to follow PrepareToTalk(), which stops all routines and would stop the dialog too.
    StartRoutine(MakeDialog(this, partner, [this, partner] {
        StartRoutine(EndTalk(SHORTEST_SILENCE, LONGEST_SILENCE));
        StartRoutine(partner->EndTalk(SHORTEST_SILENCE, LONGEST_SILENCE));
    }));
}

void MonsterLobbyMovement::PrepareToTalk(const Node& talkTo) {
    StopAllRoutines();
    // Makes canTalk() false, which keeps a third monster from joining in.
    state = TALK;
    rBody->SetVelocity({0, 0});
    if (node->Position().x > talkTo.Position().x) Face(true);
}

Routine MonsterLobbyMovement::MakeDialog(Monster first, Monster second, std::function<void()> endDialog) {
    co_await DialogByNane(Random::Pick(DIALOGS), first, second);
    endDialog();
}

// Not a coroutine itself: it passes on the chosen routine, whose parameters are copies, so
// references are enough here.
Routine MonsterLobbyMovement::DialogByNane(std::string_view dialog, const Monster& first, const Monster& second) {
    return dialog == "FightDialog" ? FightDialog(first, second) : NormalDialog(first, second);
}

Routine MonsterLobbyMovement::NormalDialog(Monster first, Monster second) {
    // The + 1 lets MOST_EXCHANGES itself be drawn. Both monsters speak in each round, so two
    // rounds make four lines.
    for (int left = Random::Range(1, MOST_EXCHANGES + 1); left > 0; --left) {
        co_await first->Say(Random::Pick(CHAT), 1);
        co_await second->Say(Random::Pick(CHAT), 1);
    }
}

Routine MonsterLobbyMovement::FightDialog(Monster first, Monster second) {
    // Even odds, so the monster that noticed the other first has no advantage.
    const bool firstLoses = Random::Chance(0.5F);
    const Monster victim = firstLoses ? first : second;
    const Monster attacker = firstLoses ? second : first;
    const Kick kick = Random::Pick(KICKS);
    co_await victim->Say("Fear", 1);
    co_await attacker->Say("Angry", 1);
    co_await attacker->Say(kick.name, kick.time);
    co_await victim->Say("Fall", 1);
    co_await victim->Say("StandUp", 0);
    co_await attacker->Say("Celebration", VICTORY_TIME);
}

Routine MonsterLobbyMovement::EndTalk(float lowTime, float htghtTime) {
    ShowBubbles("");
    sensorTalk->Enabled(false);
    // From here canTalk() is true again. It is the disabled sensor, not the state, that holds off
    // a new dialog during the wait.
    state = MOVE;
    anim->Play(WALK);
    co_await Seconds(Random::Range(lowTime, htghtTime));
    sensorTalk->Enabled(true);
}

}  // namespace zibbo
