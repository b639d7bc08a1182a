#pragma once

#include "engine/Engine.h"
#include "engine/animation/Ease.h"

namespace engine {

/// Springs a node up to its size whenever it is shown, also while the game is paused.
class PopIn : public Component {
public:
    float from = 0.6F;  ///< The share of its size that it starts with.
    float seconds = 0.25F;
    float delay = 0;
    Ease ease = Ease::Back;

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    FIELDS(from, seconds, delay, ease)

    /// Set only while it springs.
    std::optional<Vec2> fullScale;
    float elapsed = 0;
};

}  // namespace engine
