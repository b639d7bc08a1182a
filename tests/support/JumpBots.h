#pragma once

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "minigames/arcade/pushjump/PlayerMove.h"
#include "minigames/platform/jump/platforms/EnemyPlatform.h"
#include "minigames/platform/jump/platforms/SpikesPlatform.h"

namespace zibbo {

/// A finger for the bots, whose `Play` is called once a frame.
class BotFinger {
public:
    /// 1 or -1 holds that half of the screen; 0 lets go.
    void Hold(float side) {
        const Vec2 point = Screen::Size() * Vec2(0.5F + side / 4, 0.3F);
        if (side == 0 && held != 0) {
            InputFeed::Release(0);
        } else if (side != held) {
            held == 0 ? InputFeed::Press(0, point) : InputFeed::Move(0, point);
        }
        held = side;
    }

private:
    float held = 0;
};

/// Steers the infinite jump towards the highest platform within reach.
struct ClimbBot {
    /// A careless one looks only this often, and lands on hazards.
    int framesBetweenLooks = 1;
    bool avoidsHazards = true;
    int frame = 0;
    BotFinger finger{};

    void Play() {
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
            const float root = rise * rise - 2 * gravity * to.y;
            const bool isHazard = platform->Get<SpikesPlatform>() || platform->Get<EnemyPlatform>();
            if (!platform->Get<Collider>()->IsActiveAndEnabled() || root < 0 || (avoidsHazards && isHazard)) {
                continue;
            }
            const float seconds = (rise + std::sqrt(root)) / gravity;
            if (seconds > 0 && std::abs(to.x) < 4.5F * seconds + 0.8F && (!best || to.y > best->y + 0.1F)) {
                best = to;
            }
        }
        finger.Hold(best && std::abs(best->x) > 0.3F ? Sign(best->x) : 0);
    }
};

/// Holds until the push jump's path meets the next star, give or take `sloppiness` units.
struct LeapBot {
    float sloppiness = 0;
    float error = 0;
    int rest = 0;
    BotFinger finger{};

    void Play() {
        const Ref<PlayerMove> player = Scenes::FindWithTag("Player")->Get<PlayerMove>();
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
        const bool isAimed = root > 0 && speed.x * (speed.y + std::sqrt(root)) / gravity > to.value().x + error;
        finger.Hold(isAimed ? 0 : 1);
        if (isAimed) {
            rest = 30;
            error = sloppiness * (Random::Fraction() - Random::Fraction());
        }
    }
};

}  // namespace zibbo
