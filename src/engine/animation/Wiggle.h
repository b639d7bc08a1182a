#pragma once

#include "engine/Engine.h"

namespace engine {

/// Keeps a node gently moving without a clip. It adds to whatever else moves, turns or scales the node.
class Wiggle : public Component {
public:
    Vec2 bob{0};        ///< How far it drifts each way.
    float sway = 0;     ///< Degrees each way.
    float spin = 0;     ///< Degrees a second.
    float pulse = 0;    ///< The share by which it swells and shrinks.
    float flicker = 0;  ///< The share of its opacity that it may lose, irregularly.
    float period = 2;
    /// Where in the period it starts, from 0 to 1. Unless set, neighbours are out of step.
    std::optional<float> phase;
    bool unscaledTime = false;

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { Show({}); }

private:
    struct Displacement {
        Vec2 offset{0};
        float angle = 0;
        float scale = 1;
        float opacity = 1;
    };

    void Show(const Displacement& next);

    FIELDS(bob, sway, spin, pulse, flicker, period, phase, unscaledTime)

    float cycles = 0;
    Displacement shown;
};

}  // namespace engine
