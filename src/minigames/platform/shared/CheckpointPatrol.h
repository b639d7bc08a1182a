#pragma once

#include "core/Game.h"

namespace zibbo {

/// Travels round the nodes below it that are tagged "Checkpoint", and rests at each. It leaves them behind in the
/// world.
class CheckpointPatrol : public Component {
protected:
    /// Units a second.
    virtual float Speed() const = 0;
    /// One frame's travel.
    void Travel();

    float pauseTime = 2;
    FIELDS(pauseTime)

private:
    void OnStart() override;
    void OnFrame() override;

    std::vector<Vec3> checkpoints;
    std::size_t actualCheckpoint = 0;
    bool isPaused = false;
    float pausedTime = 0;
};

}  // namespace zibbo
