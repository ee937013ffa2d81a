/*
 * Pins down the conventions of rotations and the timing of damping, by comparing results with
 * known vectors and a known position after one second.
 */
#include "platform/core/math.h"

#include <gtest/gtest.h>

namespace clamber {
namespace {

TEST(MathTest, RotationsAreLeftHandedAndGoZThenXThenY) {
  // Euler(90, 90, 90) shows the order: kRight turns to kUp about z, to kForward about x and back
  // to kRight about y.
  const struct {
    Quat rotation;
    Vec3 from;
    Vec3 to;
  } cases[] = {
      {Euler(0, 0, 90), kRight, kUp},
      {Euler(0, 90, 0), kForward, kRight},
      {Euler(90, 0, 0), kUp, kForward},
      {Euler(90, 90, 90), kRight, kRight},
      {LookRotation(kRight), kForward, kRight},
      {LookRotation(kForward, -kRight), kUp, -kRight},
      {LookRotation(kUp), kForward, kUp},
      {LookRotation({}), kUp, kUp},
      {FromToRotation(kForward, -kForward), kUp, kUp},
      {FromToRotation(kUp, -kUp), kUp, -kUp},
  };
  int index = 0;
  for (const auto& [rotation, from, to] : cases) {
    SCOPED_TRACE(index++);
    EXPECT_LT(Distance(rotation * from, to), 1e-5);
  }
}

TEST(MathTest, SmoothDampTakesTheSamePathAtAnyFrameRate) {
  const auto afterOneSecond = [](int frames) {
    Vec3 position;
    Vec3 velocity;
    for (int i = 0; i < frames; ++i) {
      position = SmoothDamp(position, kRight, velocity, 0.5F, 1.0F / static_cast<float>(frames));
    }
    return position.x;
  };
  // A critically damped spring with rate 2 / 0.5 = 4 gives 1 - (1 + 4) * e^-4 = 0.908 after a
  // second, in 60 steps or in 10.
  EXPECT_NEAR(afterOneSecond(60), 0.908, 1e-3);
  EXPECT_NEAR(afterOneSecond(10), 0.908, 1e-3);
}

}  // namespace
}  // namespace clamber
