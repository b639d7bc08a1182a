#include "engine/render/TrailRenderer.h"

namespace engine {

COMPONENT(TrailRenderer)

void TrailRenderer::OnLateFrame() {
    for (Mark& mark : marks) {
        mark.age += Time::Delta();
    }
    while (!marks.empty() && marks.back().age > time) {
        marks.pop_back();
    }
    // A trail that starts again is not joined to what is left of the last one.
    if (emitting && !wasEmitting) Clear();
    wasEmitting = emitting;

    const Vec2 position = node->Position();
    if (emitting && (marks.empty() || glm::distance(marks.front().position, position) >= minVertexDistance)) {
        marks.push_front({position, 0});
    }
}

std::vector<Vec2> TrailRenderer::Path() const {
    std::vector<Vec2> path;
    if (emitting && wasEmitting) path.emplace_back(node->Position());
    for (const Mark& mark : marks) {
        path.push_back(mark.position);
    }
    return path;
}

}  // namespace engine
