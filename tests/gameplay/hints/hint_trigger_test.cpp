/*
 * Checks that a hint card fades while the player's body is in its trigger, ignores a ball and
 * returns once the body leaves. A second test drives the timed fade directly, without any visitor.
 */
#include "gameplay/hints/hint_trigger.h"

#include "gameplay/tags.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "support/app_test.h"

namespace clamber {
namespace {

class HintTriggerTest : public AppTest {
 protected:
  HintTriggerTest() { object.Add<BoxCollider>({.isTrigger = true}); }

  static GameObject& AddVisitor(std::string_view tag) {
    GameObject& visitor = CreateObject("Visitor");
    visitor.SetTag(tag);
    visitor.Add<RigidBody>({.isKinematic = true});
    visitor.Add<SphereCollider>();
    return visitor;
  }

  // Declaration order matters: card and hint are built from object, and all three exist before the
  // constructor body adds the collider.
  GameObject& object = CreateObject("Hint");
  CanvasGroup& card = object.Add<CanvasGroup>();
  HintTrigger& hint = object.Add<HintTrigger>({.canvasGroup = card});
};

TEST_F(HintTriggerTest, FadesForTheBodyAloneAndComesBack) {
  AddVisitor(Tags::kBall);
  RunSeconds(0.5F);
  EXPECT_EQ(card.alpha(), 1);

  GameObject& body = AddVisitor(Tags::kPlayer);
  RunSeconds(0.1F);
  // 0.37 is about 1/e, which an exponential fade at a rate of ten per second leaves after 0.1 s.
  EXPECT_NEAR(card.alpha(), 0.37, 0.12);
  RunSeconds(1);
  EXPECT_LT(card.alpha(), 0.002);

  body.SetPosition({5, 0, 0});
  RunSeconds(1);
  EXPECT_GT(card.alpha(), 0.998);
}

TEST_F(HintTriggerTest, ATimedFadeRunsAtAnEvenPace) {
  hint.StartRoutine(hint.SwitchAlfa(0, 0.8F, 2));
  // The routine sets its starting value at once, before a frame has run.
  EXPECT_EQ(card.alpha(), 0);
  RunSeconds(1);
  EXPECT_NEAR(card.alpha(), 0.4, 0.02);
}

}  // namespace
}  // namespace clamber
