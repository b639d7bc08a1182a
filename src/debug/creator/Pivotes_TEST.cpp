/*
 * Logs and draws three points of the sprite's bounds, then moves the node onto the first of them.
 */
#include "debug/creator/Pivotes_TEST.h"

#include "core/D.h"

namespace zibbo::test {

COMPONENT(Pivotes_TEST)
ACTION(Pivotes_TEST, CalculatePosition)

void Pivotes_TEST::CalculatePosition() {
    spriteRenderer = node->Get<SpriteRenderer>();
    if (!spriteRenderer) {
        Log::Error("No sprite renderer was found on {}", node->Path());
        return;
    }
    const auto mark = [this](std::string_view name, Vec2 point) {
        constexpr float SECONDS = 3;
        Log::Info("{}: ({:.2f}, {:.2f})", name, point.x, point.y);
        D::Sphere(Vec3(point, node->Position().z), SECONDS);
    };
    // Read once before the move, so the marks show where the sprite was.
    const Rect bounds = spriteRenderer->Bounds();
    mark("Center", bounds.Center());
    mark("Bottom Left", bounds.Min());
    mark("Top Right", bounds.Max());
    // The sprite moves along with its node; an off-centre pivot therefore shifts it again on each
    // call.
    node->SetPosition(bounds.Center());
}

}  // namespace zibbo::test
