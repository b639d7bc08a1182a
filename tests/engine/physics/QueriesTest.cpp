/*
 * Asks rays and overlap tests about colliders that have no body. No frame runs between a change
 * and the next query, so a moved or disabled collider has to count at once.
 */
#include "engine/physics/PhysicsScene.h"

namespace engine {
namespace {

using Queries = PhysicsScene;

TEST_F(Queries, ARayFindsTheNearestColliderOfItsLayersWithinItsLength) {
    const auto floor = Floor();
    const auto can = Trigger("Can", {0, 2});
    EXPECT_EQ(Physics::Raycast({0, 5}, {0, -3}).value().collider, can);
    EXPECT_EQ(Physics::Raycast({0, 2}, {0, -1}).value().distance, 0);
    // The floor's top is 5 below the start, out of reach of 4.9. The direction's length of 3 must
    // not stretch that reach. Raised by 1, the floor is hit at 4.
    EXPECT_FALSE(Physics::Raycast({0, 5}, {0, -3}, 4.9F, Layer::Ground));

    floor->node->Move(Vec2(0, 1));
    const RayHit hit = Physics::Raycast({0, 5}, {0, -3}, 4.9F, Layer::Ground).value();
    EXPECT_EQ(hit.collider, floor);
    EXPECT_NEAR(hit.distance, 4, 1e-4);
    EXPECT_NEAR(hit.point.y, 1, 1e-4);
    EXPECT_EQ(hit.normal, Vec2(0, 1));
}

TEST_F(Queries, OverlapsFollowTheTrueShapeAndPreferWhatIsInFront) {
    const auto cup = Place<PolygonCollider>("Cup", {10, 0});
    cup->SetPoints({{0, 0}, {0, 3}, {1, 3}, {1, 1}, {2, 1}, {2, 3}, {3, 3}, {3, 0}});
    EXPECT_TRUE(Physics::OverlapPoint({12.5F, 2}));
    EXPECT_FALSE(Physics::OverlapPoint({11.5F, 2}));
    // The cup's hollow runs from x 11 to 12, so its walls are 0.5 from this centre.
    EXPECT_FALSE(Physics::OverlapCircle({11.5F, 2}, 0.4F));
    EXPECT_TRUE(Physics::OverlapCircle({11.5F, 2}, 0.6F));
    EXPECT_TRUE(Physics::OverlapBox({13.4F, 3.4F}, {2, 1}));
    // The capsule's bounds cover the cup's corner at (13, 3), but its rounded end, of radius 0.5
    // about (13.4, 3.4), passes 0.57 away.
    EXPECT_FALSE(Physics::OverlapCapsule({13.9F, 3.4F}, {2, 1}));
    EXPECT_TRUE(Physics::OverlapCapsule({13.2F, 1}, {0.565F, 0.025F}));

    const auto front = Place("Front", {12.5F, 2});
    front->node->Move(Vec3(0, 0, -1));
    EXPECT_EQ(Physics::OverlapPoint({12.5F, 2}), front);
    front->SetEnabled(false);
    EXPECT_EQ(Physics::OverlapPoint({12.5F, 2}), cup);
    EXPECT_EQ(front->Bounds(), (Rect{12, 1.5F, 1, 1}));
}

}  // namespace
}  // namespace engine
