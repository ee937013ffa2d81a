/*
 * Breaks a wall that crumbles under the ball and a box that bursts on command, both made of parts
 * that stay hidden and kinematic until they are let go. The fixture keeps references to the parts,
 * so the tests can follow when each one is released, how it moves and when it disappears. Touches
 * are staged by creating a collider with a tag at the object.
 */
#include "gameplay/breakables/destruction.h"

#include "gameplay/tags.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene.h"
#include "support/app_test.h"

namespace clamber {
namespace {

class DestructionTest : public AppTest {
 protected:
  /// With a weightless part at each of `xs`.
  Destruction& Make(bool crumbles, std::initializer_list<float> xs, float explodeForce = 0) {
    GameObject& wall = CreateObject("Wall");
    GameObject& holder = wall.AddChild("Parts");
    // The parts stay inactive while the whole visual stands in for them.
    holder.SetActive(false);
    for (const float x : xs) {
      parts.emplace_back(
          holder.AddChild("Part", {x, 0, 0})
              .Add<RigidBody>({.drag = 5, .useGravity = false, .isKinematic = true}));
    }
    return wall.Add<Destruction>({.singleVisual = wall.AddChild("Whole"),
                                  .boxParts = holder,
                                  .singleCollider = wall.Add<BoxCollider>(),
                                  .rigidbodies = parts,
                                  .trigger = wall.Add<BoxCollider>({.isTrigger = true}),
                                  .destructOnTrigger = crumbles,
                                  .explodeForce = explodeForce});
  }

  static void Touch(std::string_view tag) {
    GameObject& object = CreateObject("Toucher");
    object.SetTag(tag);
    // A collider with a body is what makes the trigger fire, and the tag decides whether the touch
    // counts.
    object.Add<SphereCollider>();
    object.Add<RigidBody>({.isKinematic = true});
  }

  std::vector<Ref<RigidBody>> parts;
};

TEST_F(DestructionTest, CrumblesAfterAWarningNearestPartFirstAndFarOnesInListOrder) {
  const Destruction& wall = Make(true, {90, 2, 40, -1, 1});
  // A touch without the ball's tag must start nothing, however long it lasts.
  Touch("");
  RunSeconds(1.2F);
  Touch(Tags::kBall);
  RunSeconds(0.86F);
  // During the warning the wall still blocks, but its visual is already shaken off its place.
  EXPECT_TRUE(wall.config.singleCollider->enabled());
  EXPECT_GT(std::abs(wall.config.singleVisual->localPosition().y), 0.01);

  std::vector<std::size_t> order;
  for (int frame = 0; frame < 60; ++frame) {
    // Steps of 5 ms are fine enough to see the parts let go one at a time.
    RunFrames(1, 0.005F);
    const std::size_t before = order.size();
    for (std::size_t i = 0; i < parts.size(); ++i) {
      if (!parts[i]->isKinematic() && std::count(order.begin(), order.end(), i) == 0) {
        order.push_back(i);
      }
    }
    EXPECT_LE(order.size(), before + 1);
  }
  // The parts at -1 and 1 are equally near and keep their list order, then comes the one at 2. The
  // far ones at 90 and 40 follow as listed, although 40 is nearer.
  EXPECT_THAT(order, testing::ElementsAre(3, 4, 1, 0, 2));
  EXPECT_FALSE(wall.config.singleCollider->enabled() || wall.config.singleVisual->activeSelf());
}

TEST_F(DestructionTest, ABoxBurstsAtOnceAndItsPartsVanishWhenTheyRest) {
  Destruction& box = Make(false, {-1, 1, 5}, 100);
  Touch(Tags::kBall);
  RunSeconds(0.2F);
  // This box does not crumble on a touch, so the ball leaves it whole.
  EXPECT_TRUE(box.config.singleVisual->activeSelf());

  box.StartDestruct({});
  EXPECT_FALSE(parts[0]->isKinematic() || parts[2]->isKinematic());
  RunSeconds(0.1F);
  // The near parts fly apart to either side, while the one at 5 is released but out of reach of
  // the blast.
  EXPECT_LT(parts[0]->velocity().x, -0.5);
  EXPECT_GT(parts[1]->velocity().x, 0.5);
  EXPECT_EQ(parts[2]->velocity().x, 0);

  // One part is destroyed early; the others must still shrink and vanish.
  Destroy(parts[1]->gameObject());
  RunSeconds(0.85F);
  // Shrinking has not begun 0.95 s after the burst. By 1.55 s the first part is at about half its
  // size and the last at about three quarters, so they do not shrink in step.
  EXPECT_EQ(parts[0]->gameObject().localScale().x, 1);
  RunSeconds(0.6F);
  EXPECT_NEAR(parts[0]->gameObject().localScale().x, 0.5, 0.1);
  EXPECT_NEAR(parts[2]->gameObject().localScale().x, 0.75, 0.1);
  RunSeconds(1);
  EXPECT_FALSE(parts[0] || parts[2]);
}

}  // namespace
}  // namespace clamber
