/*
 * Computes each frame's displacement from a running phase and applies only its difference from the
 * one shown last, so other movers' changes survive. Disabling shows the empty displacement, which
 * takes the last one back out.
 */
#include "engine/animation/Wiggle.h"

#include "engine/animation/Channel.h"

namespace engine {
namespace {

/// Each frame divides out the factor of the last, which therefore may not reach 0.
constexpr float SMALLEST_FACTOR = 0.01F;
/// Two waves whose rates share no beat look like chance.
constexpr Vec2 FLICKER_RATES{3.1F, 7.3F};

}  // namespace

COMPONENT(Wiggle)

void Wiggle::OnEnable() {
    cycles = phase ? *phase : Random::Fraction();
}

void Wiggle::OnFrame() {
    const float seconds = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    // A period of 0 or less freezes the waves, while spin goes on.
    cycles += period > 0 ? seconds / period : 0;
    const float turn = 2 * PI * cycles;
    const float wave = std::sin(turn);
    // The sum lies in 0..4, so dip lies in 0..1 and a flicker of 0.3 leaves at least 0.7 of the
    // opacity.
    const float dip = (2 + std::sin(turn * FLICKER_RATES.x) + std::sin(turn * FLICKER_RATES.y)) / 4;
    Show({bob * wave, sway * std::cos(turn), std::max(1 + pulse * wave, SMALLEST_FACTOR),
          std::max(1 - flicker * dip, SMALLEST_FACTOR)});
    if (spin != 0) {
        // Spin is not part of the displacement, so the angle it has gained stays after disabling.
        node->SetLocalAngle(Repeat(node->LocalAngle() + spin * seconds, 360));
    }
}

void Wiggle::Show(const Displacement& next) {
    node->Rect().SetAnchoredPosition(node->Rect().AnchoredPosition() + (next.offset - shown.offset));
    node->Rotate(next.angle - shown.angle);
    // Going from factor 1.1 to 1.05 multiplies the scale by 1.05 / 1.1.
    node->SetLocalScale(Vec2(node->LocalScale()) * (next.scale / shown.scale));
    if (next.opacity != shown.opacity) {
        const Channel alpha{.property = Channel::Property::Alpha};
        alpha.Write(*node, alpha.Read(*node) * next.opacity / shown.opacity);
    }
    shown = next;
}

}  // namespace engine
