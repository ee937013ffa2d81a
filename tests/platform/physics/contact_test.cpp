/*
 * Steps the physics world and compares the contact callbacks that come out, as lines of text. A
 * `Recorder` on an object writes each callback into the fixture's `_lines`, and `LinesOfSteps`
 * runs steps and hands over what has gathered, leaving the list empty. A line is therefore seen
 * once, and lines from the setup must be drained before the step under test. The order of the
 * expected lines matters, as `ElementsAre` compares them in sequence.
 */
#include "platform/physics/contact.h"

#include <functional>
#include <utility>
#include <vector>

#include "physics_test.h"

namespace clamber {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Lines = std::vector<std::string>;

/// Writes down each contact as "receiver: event self other".
class Recorder final : public Component {
 public:
  struct Config {
    // Not owned, and has to be set before the first contact, as `Record` writes through it.
    Lines* lines = nullptr;
    std::function<void(const Contact&)> onEnter;
  } config;

 private:
  void OnTriggerEnter(const Contact& contact) override {
    Record("enter", contact);
    // Comes after the line is written, so the handler can destroy objects without losing the
    // record of this contact.
    if (config.onEnter) config.onEnter(contact);
  }
  void OnTriggerStay(const Contact& contact) override { Record("stay", contact); }
  void OnTriggerExit(const Contact& contact) override { Record("exit", contact); }
  void OnCollisionEnter(const Contact& contact) override { Record("hit", contact); }
  void OnCollisionExit(const Contact& contact) override { Record("part", contact); }

  void Record(const std::string& event, const Contact& contact) const {
    config.lines->push_back(gameObject().name() + ": " + event + " " +
                            contact.self.gameObject().name() + " " +
                            contact.other.gameObject().name());
  }
};

class ContactTest : public PhysicsTest {
 protected:
  Recorder& Record(const Component& on) {
    return on.gameObject().Add<Recorder>({.lines = &_lines});
  }

  Lines LinesOfSteps(int count = 1) {
    RunSteps(count);
    return std::exchange(_lines, {});
  }

  static BoxCollider& AddZone(Vec3 position = {}) {
    // A cube of side 2, so at the origin its faces are at -1 and 1.
    return AddBox("zone", position, {.size = Vec3(2), .isTrigger = true});
  }

 private:
  Lines _lines;
};

TEST_F(ContactTest, KinematicBodyEntersStaysAndExitsOnBothSides) {
  Record(AddZone());
  RigidBody& ball = AddBall("ball", {5, 0, 0}, kKinematic);
  Record(ball);
  EXPECT_THAT(LinesOfSteps(), IsEmpty());

  // With its radius of 0.5 the ball reaches in to x = 0.9, past the zone's face at 1; from x = 5
  // it was clear.
  ball.MovePosition({1.4F, 0, 0});
  EXPECT_THAT(LinesOfSteps(), ElementsAre("zone: enter zone ball", "ball: enter ball zone",
                                          "zone: stay zone ball", "ball: stay ball zone"));
  RunSteps(5);
  LinesOfSteps();
  EXPECT_THAT(LinesOfSteps(), ElementsAre("zone: stay zone ball", "ball: stay ball zone"));

  // The zone's edge at (1, 1) is 0.4 away on both axes, 0.57 in all and more than the radius of
  // 0.5, so the shapes are apart.
  ball.MovePosition({1.4F, 1.4F, 0});  // The bounding boxes still overlap.
  EXPECT_THAT(LinesOfSteps(3), ElementsAre("zone: exit zone ball", "ball: exit ball zone"));
}

TEST_F(ContactTest, MovedOrScaledStaticTriggerMeetsBodiesButNotWalls) {
  BoxCollider& zone = AddZone({0, 9, 0});
  Record(zone);
  AddFloor();
  GameObject& crate = AddBox("crate", {8, 0, 0}, {}).gameObject();
  crate.Add<RigidBody>(kKinematic);
  RunSteps(3);

  zone.gameObject().SetPosition({});
  EXPECT_THAT(LinesOfSteps(), IsEmpty());
  // The crate's near face is at x = 7.5. Scaled by 7.6 the zone reaches 7.6 and meets it; by 7.4
  // it falls short.
  zone.gameObject().SetLocalScale({7.6F, 1, 1});
  EXPECT_THAT(LinesOfSteps(), ElementsAre("zone: enter zone crate", "zone: stay zone crate"));
  zone.gameObject().SetLocalScale({7.4F, 1, 1});
  EXPECT_THAT(LinesOfSteps(), ElementsAre("zone: exit zone crate"));
}

TEST_F(ContactTest, ReEnabledColliderEntersAnewOrExitsWhatItLeft) {
  Record(AddZone());
  GameObject& ball = AddBall("ball", {}, kKinematic).gameObject();
  auto& collider = ball.Get<Collider>();
  LinesOfSteps();

  // Both changes fall between two steps, and still the contact starts over: an enter with no exit
  // before it.
  collider.SetEnabled(false);
  collider.SetEnabled(true);
  EXPECT_THAT(LinesOfSteps(), ElementsAre("zone: enter zone ball", "zone: stay zone ball"));

  collider.SetEnabled(false);
  // Moved away while disabled: the exit is held back until the collider is enabled again.
  ball.SetPosition({20, 0, 0});
  EXPECT_THAT(LinesOfSteps(3), IsEmpty());
  collider.SetEnabled(true);
  EXPECT_THAT(LinesOfSteps(3), ElementsAre("zone: exit zone ball"));
}

TEST_F(ContactTest, ColliderMovedUnderABodyEntersAnewAndReportsToThatBody) {
  GameObject& zone = AddZone().gameObject();
  AddBall("ball", {}, kKinematic);
  RigidBody& carrier = AddBall("carrier", {0, 1, 0}, kKinematic);
  Record(carrier);
  LinesOfSteps();

  // The zone now belongs to the carrier's body, so its contact with the ball is reported there and
  // begins anew. Zone and carrier have become one body, so their own contact ends, and the carrier
  // hears of it from both sides.
  zone.SetParent(&carrier.gameObject());
  EXPECT_THAT(LinesOfSteps(),
              ElementsAre("carrier: enter zone ball", "carrier: stay zone ball",
                          "carrier: exit zone carrier", "carrier: exit carrier zone"));

  // A new parent of the body itself changes nothing.
  carrier.gameObject().SetParent(&CreateObject("wall", {3, 4, 5}));
  EXPECT_THAT(LinesOfSteps(), ElementsAre("carrier: stay zone ball"));
}

TEST_F(ContactTest, CallbacksComeInOrderOfCreationAndMayDestroyWhatIsStillToCome) {
  Recorder& recorder = Record(AddZone());
  AddBall("first", {1, 0, 0}, kKinematic);
  GameObject& second = AddBall("second", {-1, 0, 0}, kKinematic).gameObject();
  AddBall("third", {0, 1, 0}, kKinematic);
  // Held as a Ref because the handler runs again for the third ball, when the second is gone and
  // the Ref must test false.
  recorder.config.onEnter = [doomed = Ref<GameObject>(second)](const Contact&) {
    if (doomed) DestroyImmediately(*doomed);
  };

  // The second ball is destroyed while the first one's enter is handled, so no line may name it.
  EXPECT_THAT(LinesOfSteps(), ElementsAre("zone: enter zone first", "zone: stay zone first",
                                          "zone: enter zone third", "zone: stay zone third"));
  EXPECT_THAT(LinesOfSteps(), ElementsAre("zone: stay zone first", "zone: stay zone third"));
}

TEST_F(ContactTest, SolidContactNeedsADynamicBodyAndIsReportedOnce) {
  Record(AddFloor());
  AddBall("kinematic", {5, 0, 0}, kKinematic);
  RigidBody& ball = AddBall("ball", {0, 2, 0});
  EXPECT_THAT(LinesOfSteps(100), ElementsAre("floor: hit floor ball"));
  // Thrown upwards to break the contact, which the hundred steps before had reported as a single
  // hit.
  ball.SetVelocity({0, 5, 0});
  EXPECT_THAT(LinesOfSteps(5), ElementsAre("floor: part floor ball"));
}

TEST_F(ContactTest, IgnoredCollidersAndLayersPassThrough) {
  BoxCollider& floor = AddFloor();
  Record(floor);
  RigidBody& ignored = AddBall("ignored", {0, 1, 0});
  RigidBody& forgiven = AddBall("forgiven", {2, 1, 0});
  RigidBody& ghost = AddBall("ghost", {4, 1, 0});
  ghost.gameObject().SetLayer(3);
  Physics::IgnoreLayerCollision(3, 0);
  Physics::IgnoreCollision(ignored.gameObject().Get<Collider>(), floor);
  Physics::IgnoreCollision(forgiven.gameObject().Get<Collider>(), floor);
  // Takes the ignoring back with the colliders in the other order: a pair is the same either way
  // round.
  Physics::IgnoreCollision(floor, forgiven.gameObject().Get<Collider>(), false);
  // Ignored pairs must stay ignored when one of their colliders is switched off and on.
  floor.SetEnabled(false);
  floor.SetEnabled(true);

  EXPECT_THAT(LinesOfSteps(60), ElementsAre("floor: hit floor forgiven"));
  // Being far below the start at y = 1 shows that the ball went through, not merely that its hit
  // went unreported.
  EXPECT_LT(ignored.position().y, -3);
  EXPECT_LT(ghost.position().y, -3);
}

// What the solver makes contact points for: a pair up to 0.02 apart, a sphere up to 0.03, two boxes
// that are not upright parts only while they overlap.
TEST_F(ContactTest, SolidsTouchWhereTheSolverHasContactPointsForThem) {
  // Without gravity the gap stays as placed, so nothing falls into contact during the steps.
  constexpr RigidBody::Config kFree{.useGravity = false};
  constexpr RigidBody::Config kUpright{
      .useGravity = false, .lockPosition = {.z = true}, .lockRotation = {.x = true, .y = true}};
  const std::vector<Vec3> hull = {{-5, -0.5F, -1}, {5, -0.5F, -1}, {5, 0.5F, -1}, {-5, 0.5F, -1},
                                  {-5, -0.5F, 1},  {5, -0.5F, 1},  {5, 0.5F, 1},  {-5, 0.5F, 1}};
  const struct {
    const char* what;
    bool sphere;
    RigidBody::Config body;
    bool onHull;  ///< Grown by 0.01 all round, as Bullet grows a hull.
    float gap;
    bool touches;
  } cases[] = {
      {"a box on a box", false, kFree, false, 0, true},
      {"a box a hair above a box", false, kFree, false, 0.001F, false},
      {"a box above a hull", false, kFree, true, 0.029F, true},
      {"a box farther above a hull", false, kFree, true, 0.031F, false},
      {"an upright box above a box", false, kUpright, false, 0.019F, true},
      {"an upright box farther above a box", false, kUpright, false, 0.021F, false},
      {"an upright box above a hull", false, kUpright, true, 0.029F, true},
      {"a sphere above a box", true, kFree, false, 0.029F, true},
      {"a sphere farther above a box", true, kFree, false, 0.031F, false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    GameObject& floor = CreateObject("floor", {0, -0.5F, 0});
    if (test.onHull) {
      floor.Add<ConvexCollider>({.points = hull});
    } else {
      floor.Add<BoxCollider>({.size = {10, 1, 2}});
    }
    // The body's lower side is `gap` above the floor's top at y = 0. Over the hull, grown by 0.01,
    // a gap of 0.029 leaves 0.019, within the limit of 0.02, and 0.031 leaves 0.021, beyond it.
    GameObject& body = CreateObject("body", {0, 0.5F + test.gap, 0});
    if (test.sphere) {
      body.Add<SphereCollider>();
    } else {
      body.Add<BoxCollider>();
    }
    body.Add<RigidBody>(test.body);
    Record(floor.Get<Collider>());
    const Lines lines = LinesOfSteps(2);
    EXPECT_EQ(!lines.empty(), test.touches) << testing::PrintToString(lines);
    DestroyImmediately(body);
    DestroyImmediately(floor);
    // Drains whatever the teardown wrote, or it would count as a touch in the next case.
    LinesOfSteps();
  }
}

}  // namespace
}  // namespace clamber
