/*
 * Draws a closed line around each target's collider and refreshes it every frame. Targets and
 * lines are two lists matched by index: AddTarget appends to both, OnFrame walks them together,
 * and ClearTargets empties both. OutlineOf turns a collider into points relative to its node.
 */
#include "debug/engine/ColliderVisualizer.h"

#include "engine/physics/Physics.h"
#include "engine/render/Sprite.h"

namespace zibbo {
namespace {

constexpr float LINE_WIDTH = 0.05F;
// One point every 10 degrees.
constexpr int CIRCLE_POINTS = 36;

/// From the collider's node. Empty for the shapes that are not drawn.
std::vector<Vec2> OutlineOf(const Collider& collider) {
    std::vector<Vec2> points;
    if (const auto* polygon = dynamic_cast<const PolygonCollider*>(&collider)) {
        points = polygon->Points();
    } else if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        // The corners go round in order; any other order would make the line cross itself. For
        // offset (1, 0) and size (2, 4), the first is (1, 0) + (-2, 4) / 2 = (0, 2).
        for (const Vec2& corner : {Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
            points.push_back(box->offset + corner * box->size / 2.F);
        }
    } else if (const auto* circle = dynamic_cast<const CircleCollider*>(&collider)) {
        for (int step = 0; step < CIRCLE_POINTS; ++step) {
            // Step 9 gives 90 degrees, the top of the circle. The last step is 350, as the looped
            // line closes the gap.
            const float angle = Radians(step * 360.F / CIRCLE_POINTS);
            points.push_back(circle->offset + Vec2(std::cos(angle), std::sin(angle)) * circle->radius);
        }
    }
    return points;
}

}  // namespace

COMPONENT(ColliderVisualizer)
ACTION(ColliderVisualizer, AddTargetNamed)
ACTION(ColliderVisualizer, ClearTargets)
ACTION(ColliderVisualizer, ToggleDebug)

void ColliderVisualizer::AddTarget(const Ref<Node>& target) {
    if (target && target->Get<Collider>()) {
        // Both lists are fields and may come filled to different lengths. This pads or trims the
        // lines, so that the new pair shares an index; padded entries are empty and OnFrame skips
        // them.
        lineRenderers.resize(targetTransforms.size());
        targetTransforms.push_back(target);
        lineRenderers.push_back(CreateLine());
    }
}

void ColliderVisualizer::AddTargets(const std::vector<Ref<Node>>& targets) {
    for (const Ref<Node>& target : targets) {
        AddTarget(target);
    }
}

void ColliderVisualizer::ClearTargets() {
    targetTransforms.clear();
    // The member is emptied before the nodes are destroyed, so it holds no line that is going
    // away.
    for (const Ref<LineRenderer>& line : std::exchange(lineRenderers, {})) {
        if (line) {
            // Each line has a child node of its own, so the whole node goes.
            Destroy(line->node);
        }
    }
}

void ColliderVisualizer::ToggleDebug(bool isActive) {
    isDebugActive = isActive;
    for (const Ref<LineRenderer>& line : lineRenderers) {
        if (line) {
            line->SetEnabled(isActive);
        }
    }
}

void ColliderVisualizer::OnFrame() {
    // Zero while switched off; otherwise the shorter list sets the limit, so neither index runs
    // out of range.
    const std::size_t count = isDebugActive ? std::min(targetTransforms.size(), lineRenderers.size()) : 0;
    for (std::size_t index = 0; index < count; ++index) {
        const Ref<Node>& target = targetTransforms[index];
        const Ref<LineRenderer>& line = lineRenderers[index];
        // A target may have lost its node or its collider since it was added.
        if (!target || !line || !target->Get<Collider>()) {
            continue;
        }
        const std::vector<Vec2> outline = OutlineOf(*target->Get<Collider>());
        // For a shape with no outline the line keeps the points it had.
        if (!outline.empty()) {
            // The transform below writes in place and needs the room made first.
            line->points.resize(outline.size());
            std::ranges::transform(outline, line->points.begin(),
                                   [&](Vec2 point) { return target->Position() + Vec3(point, 0); });
        }
    }
}

Ref<LineRenderer> ColliderVisualizer::CreateLine() {
    const Ref<LineRenderer> line = Node::Create("Collider Line", node)->Add<LineRenderer>();
    line->sprite = lineMaterial;
    line->startWidth = line->endWidth = LINE_WIDTH;
    line->loop = true;
    line->sortingLayer = sortingLayerName;
    line->sortingOrder = sortingOrder;
    return line;
}

}  // namespace zibbo
