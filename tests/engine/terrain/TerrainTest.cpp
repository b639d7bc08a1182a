/*
 * Builds ground from text, as a spline hill or a tilemap, and probes it with rays, overlap circles
 * and moving bodies, comparing where they end up with positions worked out by hand. The drawing
 * test leaves physics aside and adds up the triangles that a hill puts in a draw list. The noise
 * test needs no scene and samples the function directly.
 */
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/Polygon.h"
#include "engine/render/DrawList.h"
#include "engine/terrain/Noise.h"
#include "engine/terrain/SplineTerrain.h"

namespace engine {
namespace {

class Terrain : public PhysicsScene {
protected:
    static Ref<SplineTerrain> Hill() {
        return Build(R"(
            - name: Hill
              SplineTerrain:
                points:
                  - {position: [0, 1], rightTangent: [2, 0]}
                  - {position: [5, 3], leftTangent: [-2, 0], rightTangent: [2, 0]}
                  - {position: [10, 1], leftTangent: [-2, 0]}
                  - {position: [10, -4]}
                  - {position: [0, -4]}
              SplineCollider: {layer: Ground})")
            ->Get<SplineTerrain>();
    }
    static float GroundAt(float x) { return Physics::Raycast({x, 20}, {0, -1}, 40, Layer::Ground).value().point.y; }
};

TEST_F(Terrain, ABoxSlidesOverTilesWithoutCatchingAlsoWhenTheyAreMirrored) {
    // The second pass mirrors road and motion. The sixteen tiles reach from x 0 to 16, or to -16,
    // and the box goes from 1 to 1 + 6 * 2 = 13 in two seconds. With friction at 0, catching on a
    // seam between tiles is what would leave it short.
    for (const float facing : {1.0F, -1.0F}) {
        const Ref<Node> road = Build(R"(
            - name: Road
              position: [0, -1]
              Tilemap: {legend: {G: {solid: true}}, rows: [GGGGGGGGGGGGGGGG]}
              TilemapCollider: {material: {friction: 0}})");
        road->SetLocalScale(Vec2(facing, 1));
        const auto box = Body("Box", {facing, 0.5F});
        box->gravityScale = 5;
        box->SetVelocity({6 * facing, 0});
        FrameLoop::Run(2);
        EXPECT_NEAR(At(box).x, 13 * facing, 0.15);
        EXPECT_NEAR(At(box).y, 0.5, SKIN);
        DestroyImmediate(road);
    }
}

TEST_F(Terrain, SolidTilesAreFilledAndTheirHolesAndDecorationsAreNot) {
    Build(R"(
        - name: Cave
          Tilemap:
            cellSize: [2, 2]
            legend: {G: {solid: true}, f: {solid: false}}
            rows: [f..G, GGG, G.G, GGG]
          TilemapCollider:)");
    std::string seen;
    // The first row of the map is the top one: with cells 2 high, the four rows have their centres
    // at y 7, 5, 3 and 1. Rows of three tiles read as empty at x 7.
    for (const float y : {7.0F, 5.0F, 3.0F, 1.0F}) {
        for (const float x : {1.0F, 3.0F, 5.0F, 7.0F}) {
            seen += Physics::OverlapCircle({x, y}, 0.2F) ? 'G' : '.';
        }
        seen += ' ';
    }
    EXPECT_EQ(seen, "...G GGG. G.G. GGG. ");
}

TEST_F(Terrain, AHillIsSolidAlongItsCurveAndFollowsItsPoints) {
    const auto hill = Hill();
    // A straight edge from (0, 1) to (5, 3) would be 1.4 high here; the flat tangent at the foot
    // keeps the curve lower.
    EXPECT_NEAR(GroundAt(1), 1.16, 0.03);
    EXPECT_NEAR(GroundAt(5), 3, 0.01);

    // Turns the crest into a valley after the hill is built, so the collider has to follow both
    // the edited point and the moved node. The ball settles over the lowest point, x 2000 + 5,
    // with its centre 0.5 above the ground at -1.
    hill->points[1].position.y = -1;
    hill->node->Move(Vec2(2000, 0));
    const auto ball = Body<CircleCollider>("Ball", {2003, 3});
    ball->linearDrag = 1;
    FrameLoop::Run(20);
    EXPECT_NEAR(At(ball).x, 2005, 0.3);
    EXPECT_NEAR(At(ball).y, -0.5, 0.05);
}

TEST_F(Terrain, AHillsFillCoversItExactlyAndStaysInsideItsTexture) {
    const auto hill = Hill();
    hill->fill = Assets::Get<Sprite>("ui/icons/star");
    DrawList list;
    list.Begin(20, 20);
    list.SetView(Affine::Translation({5, 10}));
    hill->Draw(list);

    float area = 0;
    for (const DrawList::Batch& batch : list.Batches()) {
        const auto corner = [&](int i) {
            return list.Points()[batch.firstPoint + list.Indices()[batch.firstIndex + i]];
        };
        for (int i = 0; i < batch.indexCount; i += 3) {
            area += std::abs(
                polygon::SignedArea(std::array{corner(i).position, corner(i + 1).position, corner(i + 2).position}));
            EXPECT_TRUE(DrawList::WHOLE_TEXTURE.Contains(corner(i).uv));
        }
    }
    // The block from y -4 to 1 gives 10 * 5 = 50, and each half of the crest fills half of its 5
    // by 2 box, so 5 + 5 more. Areas are added without their sign, so overlapping triangles would
    // push the sum above 60 and gaps would pull it below.
    EXPECT_NEAR(area, 60, 0.2);
}

TEST(Noise, IsSmoothAndUsesItsRange) {
    constexpr float STRIDE = 0.01F;
    float lowest = 1;
    float highest = 0;
    for (int i = -5000; i < 5000; ++i) {
        const float y = static_cast<float>(i) * STRIDE;
        const float height = Noise::Perlin(0, y);
        // Neighbouring samples lie 0.01 apart and may differ by 0.02 at most, so a jump at a whole
        // number, or where y passes from negative to positive, fails here.
        ASSERT_NEAR(height, Noise::Perlin(0, y + STRIDE), 2 * STRIDE);
        lowest = std::min(lowest, height);
        highest = std::max(highest, height);
    }
    EXPECT_TRUE(lowest >= 0 && lowest < 0.3F) << lowest;
    EXPECT_TRUE(highest <= 1 && highest > 0.7F) << highest;
}

}  // namespace
}  // namespace engine
