/*
 * Two bots that work out a ballistic arc from the player's current speed and gravity, and answer
 * by holding or lifting the shared thumb through HoldSide. Play is meant to be called once a
 * frame, as the bots' counters count calls.
 */
#pragma once

#include "minigames/arcade/pushjump/PlayerMove.h"
#include "minigames/platform/jump/platforms/EnemyPlatform.h"
#include "minigames/platform/jump/platforms/SpikesPlatform.h"
#include "support/PlayedMinigame.h"

namespace zibbo {

/// 1 or -1 holds that half of the screen; 0 lets go.
inline void HoldSide(float side) {
    // A side of 1 presses at 0.75 of the screen's width, -1 at 0.25.
    side == 0 ? Thumb::Lift() : Thumb::HoldAt(Screen::Size() * Vec2(0.5F + side / 4, 0.3F));
}

/// Steers the infinite jump towards the highest platform within reach.
struct ClimbBot {
    /// A careless one looks only this often, and lands on hazards.
    int framesBetweenLooks = 1;
    bool avoidsHazards = true;
    int frame = 0;

    void Play() {
        // Between looks the thumb stays as the last look left it. Must be at least 1, as it
        // divides.
        if (++frame % framesBetweenLooks != 0) {
            return;
        }
        const Ref<Node> player = Scenes::FindWithTag("Player");
        const Ref<Rigidbody> body = player->Get<Rigidbody>();
        const float gravity = -Physics::GRAVITY.y * body->gravityScale;
        const float rise = body->Velocity().y;
        std::optional<Vec2> best;
        for (const Ref<Node>& platform : Scenes::Find("World/Platforms")->Children()) {
            const Vec2 to = platform->Position() - player->Position() + Vec3(0, 0.6F, 0);
            // Negative when the jump's peak stays below the platform.
            const float root = rise * rise - 2 * gravity * to.y;
            const bool isHazard = platform->Get<SpikesPlatform>() || platform->Get<EnemyPlatform>();
            if (!platform->Get<Collider>()->IsActiveAndEnabled() || root < 0 || (avoidsHazards && isHazard)) {
                continue;
            }
            // The later root is the way down; it is negative for a platform above a falling
            // player.
            const float seconds = (rise + std::sqrt(root)) / gravity;
            // Platforms within 0.1 of the best height don't replace it, so the first found stays.
            if (seconds > 0 && std::abs(to.x) < 4.5F * seconds + 0.8F && (!best || to.y > best->y + 0.1F)) {
                best = to;
            }
        }
        HoldSide(best && std::abs(best->x) > 0.3F ? Sign(best->x) : 0);
    }
};

/// Holds until the push jump's path meets the next star, give or take `sloppiness` units.
struct LeapBot {
    float sloppiness = 0;
    float error = 0;
    int rest = 0;

    void Play() {
        const Ref<PlayerMove> player = Scenes::FindWithTag("Player")->Get<PlayerMove>();
        // The rest counts down only while the player is not jumping.
        if (player->IsJumping() || --rest > 0) {
            return;
        }
        std::optional<Vec2> to;
        for (const Ref<Node>& star : Scenes::FindAllWithTag("Point")) {
            const Vec2 offset = star->Position() - player->node->Position() + Vec3(0, 0.7F, 0);
            if (offset.x > 0 && (!to || offset.x < to->x)) {
                to = offset;
            }
        }
        const Vec2 speed = player->Force();
        const float gravity = -Physics::GRAVITY.y * player->node->Get<Rigidbody>()->gravityScale;
        const float root = speed.y * speed.y - 2 * gravity * to.value().y;
        // Compares where the arc comes down to the star's height with the star's distance; value()
        // throws when no star is ahead.
        const bool isAimed = root > 0 && speed.x * (speed.y + std::sqrt(root)) / gravity > to.value().x + error;
        HoldSide(isAimed ? 0 : 1);
        if (isAimed) {
            rest = 30;
            // The difference of two draws favours neither long nor short leaps.
            error = sloppiness * (Random::Fraction() - Random::Fraction());
        }
    }
};

}  // namespace zibbo
