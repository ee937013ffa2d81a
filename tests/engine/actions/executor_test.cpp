/*
 * Checks when an Executor runs its actions and callbacks, and what the spawn and force actions do
 * when invoked. Counting builds an executor whose callback raises `runs`, and the tests step
 * frames and compare that count. Since `runs` belongs to the fixture, an executor left alive would
 * go on adding to it.
 */
#include "engine/actions/executor.h"

#include "engine/actions/object_actions.h"
#include "engine/actions/reserved_actions.h"
#include "platform/physics/collider.h"
#include "support/app_test.h"

namespace clamber {
namespace {

class ExecutorTest : public AppTest {
 protected:
  /// An executor that counts its callback runs, on an object with a trigger.
  Ref<Executor> Counting(Executor::Config config) {
    // Starts each case of a table from zero, as the counter is shared by all executors made here.
    runs = 0;
    config.action.emplace_back([this] { ++runs; });
    return Instantiate([&](GameObject& root) {
             root.Add<BoxCollider>({.isTrigger = true});
             root.Add<Executor>(config);
           })
        .Get<Executor>();
  }

  int runs = 0;
};

TEST_F(ExecutorTest, RunsAtItsMoment) {
  using enum ExecuteMoment;
  struct Case {
    ExecuteMoment moment;
    bool destroyOnFinished;
    int runs;
    bool survives;
  };
  // OnUpdate runs once a frame, hence 42, unless destroyOnFinished ends it after the first.
  // OnCalled survives that flag because it never ran, and EveryTime because a repeating executor
  // does not finish. Its 3 runs depend on both the 0.2 seconds and the 42 frames.
  for (const Case& test : {Case{OnCalled, true, 0, true},
                           {OnStarted, false, 1, true},
                           {OnEnable, false, 1, true},
                           {OnUpdate, false, 42, true},
                           {OnUpdate, true, 1, false},
                           {AfterTime, true, 1, false},
                           {EveryTime, true, 3, true}}) {
    const Ref<Executor> executor = Counting(
        {.moment = test.moment, .timeValue = 0.2F, .destroyOnFinished = test.destroyOnFinished});
    // Taken before the frames run, because the executor may remove itself and leave the Ref empty
    // while its object stays.
    GameObject& object = executor->gameObject();
    RunFrames(42);
    EXPECT_EQ(runs, test.runs) << static_cast<int>(test.moment);
    EXPECT_EQ(static_cast<bool>(executor), test.survives);
    DestroyImmediately(object);
  }
}

TEST_F(ExecutorTest, ATriggerCountsItsTagAndUntaggedColliders) {
  Counting({.moment = ExecuteMoment::Trigger, .colliderTag = "Player"});
  // Totals add up over the visitors, which all stay inside the trigger: the ball adds none, the
  // player one, and the untagged visitor one more although the executor asks for "Player". Staying
  // inside adds nothing further.
  for (const auto& [tag, total] : {std::pair{"Ball", 0}, {"Player", 1}, {"", 2}}) {
    Instantiate([tag = tag](GameObject& visitor) {
      visitor.SetTag(tag);
      visitor.Add<RigidBody>({.isKinematic = true});
      visitor.Add<SphereCollider>();
    });
    RunFrames(4);
    EXPECT_EQ(runs, total) << tag;
  }
}

TEST_F(ExecutorTest, ActionsRunBeforeCallbacksAndAnErrorEndsTheRun) {
  const Ref<GameObject> doomed = CreateObject("doomed");
  // The null entry is passed over, the destroy action works, and the move action then raises an
  // error. The callback comes after the actions, so it is never reached.
  Counting({.type = ExecuteType::Both,
            .components = {nullptr, doomed->Add<ActionDestroy>(),
                           CreateObject("move").Add<ActionMove>()}});
  RunFrames();
  EXPECT_FALSE(doomed);
  EXPECT_EQ(runs, 0);
  ExpectError("ActionMove is not implemented");
}

TEST_F(ExecutorTest, SpawnsFillTheirShape) {
  using enum ActionInstantiate::PositionType;
  struct Case {
    ActionInstantiate::PositionType type;
    Vec3 reach;
    bool hasCorners;
  };
  for (const Case& test : {Case{OnPlace, {}, false},
                           {OnCircle, {2, 0, 2}, false},
                           {OnSphere, {2, 2, 2}, false},
                           {OnSquare, {2, 0, 2}, true},
                           {OnCube, {2, 2, 2}, true}}) {
    GameObject& point = CreateObject("point", {8, 8, 8});
    auto& spawn = point.Add<ActionInstantiate>({test.type, [](GameObject&) {}, point, point, 2});
    Vec3 reach;
    float farthest = 0;
    for (int i = 0; i < 100; ++i) {
      spawn.Invoke();
      // The newest child is the one just spawned, and its local position is its offset from the
      // point, whatever the point's own place.
      const Vec3 offset = point.children().back()->localPosition();
      reach = glm::max(reach, glm::abs(offset));
      farthest = std::max(farthest, Length(offset));
    }
    EXPECT_EQ(glm::round(reach), test.reach);
    // A square or cube with reach 2 has spots farther than 2 from its centre, up to about 2.83 in
    // a square's corner, while a circle or sphere has none. The extra 0.001 allows for rounding.
    EXPECT_EQ(farthest > 2.001F, test.hasCorners);
  }
}

TEST_F(ExecutorTest, OnlyARandomForceUsesTheForceMode) {
  GameObject& ball = Instantiate([](GameObject& root) {
    root.Add<RigidBody>({.useGravity = false});
    root.Add<SphereCollider>();
    root.Add<ActionForce>({.minRange = {1, 0, 0}, .maxRange = {1, 0, 0}, .forceMultiply = 50});
  });
  auto& push = ball.Get<ActionForce>();
  push.Invoke();
  push.config.randomForce = true;
  push.Invoke();
  RunFrames(4);
  // The random push gives 50 along x at once, its range being fixed at 1 and multiplied by 50. The
  // plain push acts as a lasting force along z: 50 over one 0.02-second step gives a mass of 1 a
  // speed of 1.
  EXPECT_LT(Distance(ball.Get<RigidBody>().velocity(), {50, 0, 1}), 0.01F);

  EXPECT_THAT([] { CreateObject("bare").Add<ActionForce>().Invoke(); },
              testing::ThrowsMessage<NullReferenceError>("_rigidbody has a null value!..."));
}

}  // namespace
}  // namespace clamber
