#pragma once

#include <deque>

#include "engine/render/LineRenderer.h"

namespace engine {

/// A ribbon that starts at its node and follows where the node has lately been.
class TrailRenderer : public RibbonRenderer {
public:
    void Clear() { marks.clear(); }

    /// Seconds that a point of the trail lasts.
    float time = 0.3f;
    float minVertexDistance = 0.1f;
    /// While false, what is there fades and nothing is added.
    bool emitting = true;
    FIELDS_WITH(RibbonRenderer, time, minVertexDistance, emitting)

protected:
    void OnLateFrame() override;
    void OnDisable() override { Clear(); }
    std::vector<Vec2> Path() const override;

private:
    struct Mark {
        Vec2 position;
        float age;
    };

    /// Newest first.
    std::deque<Mark> marks;
    bool wasEmitting = false;
};

}  // namespace engine
