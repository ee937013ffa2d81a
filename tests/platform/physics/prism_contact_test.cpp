#include "platform/physics/internal/prism_contact.h"

#include <cmath>

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace clamber::physics {
namespace {

using Placed = PrismContact::Placed;

/// A box seen along z, its corners anticlockwise.
Placed Box(Vec2 center, Vec2 half, float radians) {
  const Vec2 x(std::cos(radians), std::sin(radians));
  const Vec2 y(-x.y, x.x);
  Placed box;
  for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
    box.corners.push_back(center + x * (corner.x * half.x) + y * (corner.y * half.y));
  }
  for (int i = 0; i < box.count(); ++i) {
    const Vec2 along = box.Corner(i + 1) - box.Corner(i);
    box.normals.push_back(glm::normalize(Vec2(along.y, -along.x)));
  }
  return box;
}

constexpr float kReach = 0.03F;
constexpr Vec2 kHalf{1, 0.5F};

TEST(PrismContactTest, ABoxSunkIntoAnotherStandsOnItsWholeFaceAtItsDepth) {
  const Placed below = Box({0, 0}, kHalf, 0);
  const Placed above = Box({0.4F, 0.99F}, kHalf, 0);
  const PrismContact::Footing footing = PrismContact::Meet(above, below, kReach);
  ASSERT_EQ(footing.count, 2);
  EXPECT_NEAR(footing.normalOnB.y, 1, 1e-6);
  for (int i = 0; i < 2; ++i) EXPECT_NEAR(footing.depths[i], -0.01F, 1e-5);
  // Clipped to the face below on one side and to the edge above on the other.
  EXPECT_NEAR(std::min(footing.onB[0].x, footing.onB[1].x), -0.6F, 1e-5);
  EXPECT_NEAR(std::max(footing.onB[0].x, footing.onB[1].x), 1, 1e-5);
}

// Rocking on another by a hair, a box's face and the one below it are nearly tied for the deepest
// axis, the box's own a little less deep. The footing keeps to the box's face throughout rather
// than swapping to the other's as the tilt changes sign, which would move its points and its normal
// from one step to the next.
TEST(PrismContactTest, ABoxRockingByAHairKeepsToOneFace) {
  const Placed below = Box({0, 0}, kHalf, 0);
  for (const float tilt : {-0.02F, -0.01F, -0.002F, 0.002F, 0.01F, 0.02F}) {
    SCOPED_TRACE(fmt::format("tilted by {} radians", tilt));
    const Placed above = Box({0, 0.99F}, kHalf, tilt);
    const PrismContact::Footing footing = PrismContact::Meet(above, below, kReach);
    ASSERT_GT(footing.count, 0);
    // The normal from below towards the box is the box's own bottom face turned round.
    EXPECT_NEAR(footing.normalOnB.x, -std::sin(tilt), 1e-5);
    EXPECT_NEAR(footing.normalOnB.y, std::cos(tilt), 1e-5);
  }
}

TEST(PrismContactTest, OutlinesFartherApartThanTheReachMeetNowhere) {
  const Placed below = Box({0, 0}, kHalf, 0);
  EXPECT_EQ(PrismContact::Meet(Box({0, 1.05F}, kHalf, 0), below, kReach).count, 0);
  EXPECT_EQ(PrismContact::Meet(Box({2.3F, 0}, kHalf, 0.3F), below, kReach).count, 0);
}

}  // namespace
}  // namespace clamber::physics
