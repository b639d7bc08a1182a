#pragma once

#include "engine/render/Camera.h"
#include "minigames/arcade/penalty/PenaltyKickBallMovementDrag.h"
#include "support/PlayedMinigame.h"

namespace zibbo {

/// Takes penalties: it looks for a flight that ends in the goal, through the clock if it can, and pulls for that.
struct KickBot {
    /// How far each pull may be off, in units.
    float sloppiness = 0;
    /// On average. It varies, or whatever moves in a layout would be in the same place at every try.
    int framesToAim = 40;
    int framesLeft = 0;

    void Play() {
        const Ref<PenaltyKickBallMovementDrag> ball = Scenes::Find<PenaltyKickBallMovementDrag>();
        if (!ball->canShot) {
            framesLeft = 0;
        } else if (framesLeft == 0) {
            framesLeft = framesToAim / 2 + Random::Range(0, framesToAim);
            PullBall({0, 0});
        } else if (--framesLeft == 1) {
            PullBall(BestPull(*ball) + sloppiness * Vec2{Slip(), Slip()});
        } else if (framesLeft == 0) {
            Thumb::Lift();
        }
    }

    /// Holds the finger this far back from the ball.
    static void PullBall(Vec2 by) {
        Thumb::HoldAt(Camera::Main()->WorldToScreen(Vec2(Scenes::FindWithTag("Ball")->Position()) - by));
    }

private:
    static float Slip() { return Random::Fraction() - Random::Fraction(); }

    static Vec2 BestPull(const PenaltyKickBallMovementDrag& ball) {
        Vec2 best{1};
        int bestWorth = -1;
        for (int tries = 0; tries < 60; ++tries) {
            const Vec2 tried = glm::mix(ball.minForce, ball.maxForce, Vec2{Random::Fraction(), Random::Fraction()});
            if (const int worth = Worth(ball, tried); worth > bestWorth) {
                best = tried;
                bestWorth = worth;
            }
        }
        return best;
    }

    /// Above all the goal, then a clear way to it, then the clock. Bounces are not foreseen.
    static int Worth(const PenaltyKickBallMovementDrag& ball, Vec2 tried) {
        constexpr float STEP = 0.04F;
        const Vec2 spot = ball.node->Position();
        const Vec2 gravity = Physics::GRAVITY * ball.node->Get<Rigidbody>()->gravityScale;
        bool isClear = true;
        bool takesClock = false;
        Vec2 place = spot;
        for (float time = STEP; place.y >= spot.y; time += STEP) {
            place = spot + ball.ballPower * tried * time + gravity * time * time / 2.0F;
            const Ref<Collider> met = Physics::OverlapCircle(place, 0.42F, {Layer::Obstacle, Layer::Pickup});
            takesClock = takesClock || (met && met->HasTag("SpecialGoal"));
            isClear = isClear && (!met || met->HasTag("SpecialGoal"));
            if (const Ref<Collider> line = Physics::OverlapCircle(place, 0.3F, Layer::Sensor);
                line && line->HasTag("NormalGoal")) {
                return 4 + (isClear ? 2 : 0) + (takesClock ? 1 : 0);
            }
        }
        return 0;
    }
};

}  // namespace zibbo
