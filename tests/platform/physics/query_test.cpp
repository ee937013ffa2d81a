/*
 * Checks casts, overlaps, bounds and closest points against values worked out by hand from the
 * shapes. The queries run straight after objects are made, moved or disabled, with no step in
 * between, so they must see the scene as it stands at the call.
 */
#include <array>
#include <cmath>

#include "physics_test.h"

namespace clamber {
namespace {

using QueryTest = PhysicsTest;

constexpr float kExact = 1e-3F;

/// A ramp that rises from (0, 0) to (4, 4).
ConvexCollider::Config Ramp() {
  return {.points = {{0, 0, -1}, {4, 0, -1}, {4, 4, -1}, {0, 0, 1}, {4, 0, 1}, {4, 4, 1}}};
}

// The expected points follow from the geometry. The sphere's centre is at (1, 20) with radius 2,
// so a ray 1.2 above it enters 1.6 to the left, at x = -0.6. The capsule's lower or upper cap
// centre lies height / 2 - radius = 1 from the middle, so at x = 0.6 its top is 31 + 0.8 = 31.8.
TEST_F(QueryTest, CastsHitEveryShapeExactly) {
  const float diagonal = std::sqrt(0.5F);
  AddBox("long wall", {0, 0, 0}, {.size = {200, 2, 2}});
  CreateObject("turned", {0, 10, 0}, Euler(0, 0, 45)).Add<BoxCollider>({.size = Vec3(2)});
  CreateObject("sphere", {0, 20, 0}).Add<SphereCollider>({.radius = 2, .center = {1, 0, 0}});
  CreateObject("capsule", {0, 30, 0}).Add<CapsuleCollider>({.radius = 1, .height = 4});
  // Doubled and raised by 40, the slope is y = 40 + x, which the ray at y = 46 meets at x = 6.
  CreateObject("ramp", {0, 40, 0}).Add<ConvexCollider>(Ramp()).gameObject().SetLocalScale(2);

  struct Case {
    Vec3 from, to, point, normal;
  };
  for (const auto& [from, to, point, normal] : std::array<Case, 5>{{
           {{80, 1.1F, 0}, {90, 0.9F, 0}, {85, 1, 0}, kUp},
           {{-5, 10.5F, 0},
            {0, 10.5F, 0},
            {0.5F - 2 * diagonal, 10.5F, 0},
            {-diagonal, diagonal, 0}},
           {{-5, 21.2F, 0}, {5, 21.2F, 0}, {-0.6F, 21.2F, 0}, {-0.8F, 0.6F, 0}},
           {{0.6F, 36, 0}, {0.6F, 30, 0}, {0.6F, 31.8F, 0}, {0.6F, 0.8F, 0}},
           {{-5, 46, 0}, {9, 46, 0}, {6, 46, 0}, {-diagonal, diagonal, 0}},
       }}) {
    SCOPED_TRACE(from.y);
    // A miss becomes a default hit, so it fails the comparisons below instead of throwing.
    const RaycastHit hit = Physics::Linecast(from, to).value_or(RaycastHit());
    EXPECT_THAT(hit.point, IsNear(point, kExact));
    EXPECT_THAT(hit.normal, IsNear(normal, kExact));
    EXPECT_NEAR(hit.distance, Distance(from, point), kExact);
    // A segment that stops 1% short of the surface must find nothing, so the cast ends where it is
    // told to.
    EXPECT_FALSE(Physics::Linecast(from, Lerp(from, point, 0.99F)));
  }
}

TEST_F(QueryTest, CastSeesTriggersInItsMaskButNotWhatItStartsInside) {
  AddBox("around", {}, {});
  BoxCollider& water = AddBox("water", {3, 0, 0}, {.isTrigger = true});
  water.gameObject().SetLayer(4);
  BoxCollider& wall = AddBox("wall", {6, 0, 0}, {});
  const auto hitBy = [](LayerMask mask) {
    return Physics::Raycast({{}, kRight}, 10, mask).value_or(RaycastHit()).collider;
  };

  EXPECT_EQ(hitBy(LayerMask::All()), &water);
  EXPECT_EQ(hitBy({0}), &wall);
  // At x = 2 the wall is nearer than the water at x = 3, so the nearest hit changes at once.
  wall.gameObject().SetPosition({2, 0, 0});
  EXPECT_EQ(hitBy(LayerMask::All()), &wall);
  wall.SetEnabled(false);
  EXPECT_EQ(hitBy({0}), nullptr);
}

TEST_F(QueryTest, OverlapKeepsTheOldestThatFit) {
  // Its nearest corner is (0.4, 0.4), about 0.57 from the centre and so outside the radius of 0.5,
  // although the bounds of the two overlap.
  AddBox("corner only near", {0.9F, 0.9F, 0}, {});
  BoxCollider& first = AddBox("first", {0.9F, 0, 0}, {});
  BoxCollider& second = AddBox("second", {-0.9F, 0, 0}, {});
  AddBox("third", {}, {});

  // Three boxes touch the sphere but there is room for two, so the last one made is dropped.
  std::array<Collider*, 2> found{};
  EXPECT_EQ(Physics::OverlapSphere({}, 0.5F, found), 2U);
  EXPECT_THAT(found, testing::ElementsAre(&first, &second));
  EXPECT_EQ(Physics::OverlapSphere({}, 0.5F, found, {5}), 0U);
}

TEST_F(QueryTest, BoundsAndClosestPointNeedNoEnabledCollider) {
  Instantiate(
      [](GameObject& root) {
        root.SetLocalScale(2);
        const Bounds bounds = root.Add<SphereCollider>({.radius = 0.3F}).bounds();
        EXPECT_THAT(bounds.center, IsNear(Vec3(1, 2, 3), kExact));
        EXPECT_THAT(bounds.extents, IsNear(Vec3(0.6F), kExact));
      },
      {1, 2, 3});

  auto& ramp = CreateObject("ramp").Add<ConvexCollider>(Ramp());
  ramp.SetEnabled(false);
  EXPECT_THAT(ramp.ClosestPoint({0, 2, 0}), IsNear(Vec3(1, 1, 0), kExact));
  // The slope's line would be met at (7, 7), past its end, so the answer is the corner.
  EXPECT_THAT(ramp.ClosestPoint({5, 9, 0}), IsNear(Vec3(4, 4, 0), kExact));
  // A point inside the hull is its own closest point.
  EXPECT_THAT(ramp.ClosestPoint({3, 1, 0}), IsNear(Vec3(3, 1, 0), kExact));
}

TEST_F(QueryTest, FlatHullIsRefused) {
  CreateObject("sheet").Add<ConvexCollider>({.points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}});
  ExpectError("needs a volume");
  RunSteps();
}

}  // namespace
}  // namespace clamber
