#pragma once

#include "core/Game.h"

namespace zibbo::PushJump {

/// Travels round the nodes below it that are tagged "Checkpoint", and rests at each. It leaves them behind in the
/// world.
class PlatformMovement : public Component {
public:
    /// One frame's travel.
    void MovePlatform();

private:
    void OnStart() override;
    void OnFrame() override;

    float platformSpeed = 0;
    float pauseTime = 2;
    FIELDS(platformSpeed, pauseTime)

    std::vector<Vec3> checkpoints;
    std::size_t actualCheckpoint = 0;
    bool isPaused = false;
    float pauseTimer = 0;
};

}  // namespace zibbo::PushJump
