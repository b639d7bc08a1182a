/*
 * Takes a dish from its fall to a point or a crash. Landing on the tray's stack makes it a child
 * of the tray and lets OnFrame count down requiredTime, after which Score adds the point and may
 * serve the tower. Touching the ground breaks it at any stage and can take its point back. The
 * flags hasFallen, hasAddPoint and hasSubtractPoint keep landing, scoring and subtracting from
 * happening twice.
 */
#include "minigames/arcade/dishes/TileDishes_PlateMovement.h"

#include "core/signals/SignalsAudio.h"
#include "core/signals/SignalsMonsterAudio.h"
#include "engine/render/Camera.h"
#include "minigames/arcade/dishes/TileDishes_LevelController.h"
#include "minigames/platform/shared/RestartEffect.h"

namespace zibbo {

COMPONENT(TileDishes_PlateMovement)

namespace {
/// Each dish of a tower rings a note higher, up to this many.
constexpr int CLINKS = 5;
}  // namespace

void TileDishes_PlateMovement::OnCreate() {
    player = Scenes::FindWithTag("Player")->Get<TileDishes_PlayerController>();
    rb2D = node->Get<Rigidbody>();
    picture->sprite = Random::Pick(looks);
}

void TileDishes_PlateMovement::OnFrame() {
    // A caught dish that is still waiting when the spawner leaves the game does not score.
    if (!hasFallen || hasAddPoint || !player->spawner->inGame) {
        return;
    }
    if (requiredTime >= 0) {
        requiredTime -= Time::Delta();
    } else {
        Score();
    }
}

void TileDishes_PlateMovement::OnCollisionEnter(const Collision& collision) {
    const Node& other = *collision.collider->node;
    if (other.HasTag("Ground")) {
        // The IsUnder test means that touching another falling dish is no catch: the support must
        // be the tray or a dish already on it.
        Break();
    } else if (!hasFallen && other.HasTag("Obstacle") && other.IsUnder(*player->handHolder->node)) {
        Land(other);
    }
}

void TileDishes_PlateMovement::Land(const Node& support) {
    hasFallen = true;
    rb2D->SetVelocity({0, 0});
    rb2D->gravityScale = caughtGravityScale;
    node->SetParent(player->handHolder->node);
    node->Get<Animator>()->Play("Caught");
    ShowParticles(player->levelController->dishParticle, support.Position());
    // Read after SetParent, because the index is the height in the stack: the tray is child 0, so
    // the first dish rings 1, and a sixth still rings 5.
    SignalsAudio::OnPlay(fmt::format("SFX_Dishes--clink-{}", std::min(node->SiblingIndex(), CLINKS)));
}

void TileDishes_PlateMovement::Score() {
    TileDishes_Spawner& spawner = *player->spawner;
    hasAddPoint = true;
    player->points->AddPoints();
    const int score = player->points->currentScore;

    // The comparison is strict: if the last row needs 30 points, the dish that makes 30 still
    // belongs to that row, and the one that makes 31 is the first to count as endless.
    activateLastLevel = score > spawner.LastRow().neededPointsToLevelUp;
    if (activateLastLevel && player->CountEndlessDish()) {
        ServeTower();
    }
    if (score == spawner.neededPointsToLevelUp) {
        spawner.LevelUp();
        ServeTower();
    }
    spawner.AddTime(extraTime);

    node->Get<Animator>()->Play("Scored");
    SignalsAudio::OnPlay(showsExtraTime ? "SFX_Action--power-up" : "SFX_Action--point");
    if (showsExtraTime) {
        ShowParticles(player->levelController->extraTimeParticle, Camera::Main()->WorldToScreen(node->Position()));
    }
}

void TileDishes_PlateMovement::ServeTower() {
    const Ref<Node> effect = player->nextRoundParticles->Child(0);
    RestartEffect(effect, effect->Position());
    // The scoring dish is among those destroyed, but it lasts until the end of the frame, so Score
    // can go on using its node.
    player->handHolder->DestroyDishes();
    player->levelController->guest->Gobble();
    SignalsAudio::OnPlay("SFX_Dishes--serve");
    SignalsMonsterAudio::OnPlay(MonsterAudio::celebration);
}

void TileDishes_PlateMovement::Break() {
    // The exchange comes last, so the flag is set only when a point is really taken.
    if (hasAddPoint && player->points->currentScore > 0 && !std::exchange(hasSubtractPoint, true)) {
        player->points->SubtractPoints();
        if (activateLastLevel) {
            --player->currentDishesLastLevel;
        }
    }
    // It lasts until the end of the frame, and may not score in that time.
    SetEnabled(false);
    ShowParticles(player->levelController->dishBrokenParticle, node->Position());
    player->levelController->guest->Wince();
    SignalsAudio::OnPlay("SFX_Dishes--crash");
    Destroy(node);
}

void TileDishes_PlateMovement::ShowParticles(const Ref<Node>& particles, Vec2 position) {
    RestartEffect(particles, Vec3(position, 0));
}

void TileDishes_PlateMovement::HideParticles(const Ref<Node>& particles, Vec2 position) {
    particles->SetActive(false);
    particles->SetPosition(Vec3(position, 0));
}

}  // namespace zibbo
