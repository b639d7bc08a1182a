/*
 * Drives the whole figure from one running count of rounds; the sway takes two rounds, the toys
 * one.
 */
#include "backend/local/cards/Juggler.h"

namespace backend {

using namespace engine;

COMPONENT(Juggler)

void Juggler::OnFrame() {
    rounds += Time::UnscaledDelta() / roundSeconds;
    const float sway = std::sin(PI * rounds);
    node->Rect().SetAnchoredPosition({sway * rollDistance, node->Rect().AnchoredPosition().y});
    // Distance over radius gives the turn in radians, so the ball rolls without sliding: 70 units
    // on a ball 100 wide make 70 / 50 = 1.4.
    ball->SetLocalAngle(-Degrees(sway * rollDistance / (ball->Rect().Size().x / 2)));
    body->SetLocalAngle(sway * leanDegrees);

    const auto toyCount = static_cast<float>(toys.size());
    float beat = 2 * PI * rounds * toyCount;
    for (const Ref<Node>& arm : arms) {
        arm->SetLocalAngle(armDegrees + std::sin(beat) * armSwingDegrees);
        // Half a cycle further on, so neighbouring arms swing opposite ways.
        beat += PI;
    }

    // A high arc one way, and a low pass back from hand to hand.
    constexpr float PASS_DEPTH = 0.15F;
    float angle = 2 * PI * rounds;
    for (const Ref<Node>& toy : toys) {
        const float rise = std::sin(angle);
        toy->Rect().SetAnchoredPosition(loop * Vec2(std::cos(angle), rise > 0 ? rise : rise * PASS_DEPTH));
        toy->SetLocalAngle(Degrees(2 * angle));
        angle += 2 * PI / toyCount;
    }
}

}  // namespace backend
