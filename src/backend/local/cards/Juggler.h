#pragma once

#include "engine/Engine.h"

namespace backend {

/// The star of the cartoon break: it keeps its toys in the air while wobbling on a ball. Runs on real time, since the
/// game behind it may be paused.
class Juggler : public engine::Component {
protected:
    void OnFrame() override;

private:
    engine::Ref<engine::Node> ball;
    engine::Ref<engine::Node> body;
    std::vector<engine::Ref<engine::Node>> arms;
    std::vector<engine::Ref<engine::Node>> toys;
    engine::Vec2 loop{80, 170};  ///< Half the width of the toys' round, and its height.
    float roundSeconds = 1.6F;
    float rollDistance = 70;
    float leanDegrees = 8;
    float armDegrees = 110;
    float armSwingDegrees = 25;
    FIELDS(ball, body, arms, toys, loop, roundSeconds, rollDistance, leanDegrees, armDegrees, armSwingDegrees)

    float rounds = 0;
};

}  // namespace backend
