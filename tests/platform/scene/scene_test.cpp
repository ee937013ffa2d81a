/*
 * Checks the life of scene objects: the order of their callbacks, activation, destruction, loading
 * and parenting. Probes write their callbacks to the fixture's trace, and Take hands the trace
 * over and empties it, so that each check sees only what happened since the last one. Activation
 * calls back at once, whereas start and the calls after it wait for a frame, so tests run frames
 * between their checks.
 */
#include "platform/scene/probe.h"
#include "support/app_test.h"

namespace clamber {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SceneTest : public AppTest {
 protected:
  Trace Take() { return std::exchange(trace, {}); }
  void RunFrameWithoutStep() { RunFrames(1, 0); }

  Trace trace;
};

TEST_F(SceneTest, ATemplateIsWiredBeforeAnyCallbackAndThenCalledInOrder) {
  Instantiate([this](GameObject& root) {
    root.Add<Probe>({&trace, "a "});
    Instantiate([this](GameObject& child) { child.Add<Probe>({&trace, "b "}); }, root);
    // Added last but with order -1, this probe still comes first in each phase. Probes of equal
    // order are called parent before child.
    root.Add<Probe>({&trace, "early ", -1});
    trace.emplace_back("wired");
  });
  EXPECT_THAT(Take(), ElementsAre("wired", "early create", "a create", "b create", "early enable",
                                  "a enable", "b enable"));

  RunFrameWithoutStep();
  EXPECT_THAT(Take(), ElementsAre("early start", "a start", "b start", "early update", "a update",
                                  "b update", "early late", "a late", "b late"));
}

TEST_F(SceneTest, AnObjectIsCreatedWhenItFirstBecomesActive) {
  GameObject& parent = CreateObject("Parent");
  parent.SetActive(false);
  parent.AddChild("Child").Add<Probe>({&trace});
  RunFrameWithoutStep();
  EXPECT_THAT(Take(), IsEmpty());

  // Both switches happen between frames, so the probe is created, enabled and disabled without
  // being started. Its start comes in the first frame that finds it active, after the second
  // enable.
  parent.SetActive(true);
  parent.SetActive(false);
  RunFrameWithoutStep();
  EXPECT_THAT(Take(), ElementsAre("create", "enable", "disable"));

  parent.SetActive(true);
  RunFrameWithoutStep();
  EXPECT_THAT(Take(), ElementsAre("enable", "start", "update", "late"));
}

TEST_F(SceneTest, AReferenceGoesStaleAndStaysSo) {
  const Ref<GameObject> object = CreateObject("Doomed");
  const Ref<Component> component = object->AddChild("Child").Add<Probe>();
  Destroy(*object);
  EXPECT_TRUE(component) << "until the end of the frame";

  RunFrames();
  // New objects of the same shape may reuse the freed storage, and the old references must not
  // come to life by pointing at them.
  CreateObject("Takes the freed slots").AddChild("Child").Add<Probe>();

  EXPECT_FALSE(object);
  EXPECT_EQ(component, nullptr);
  EXPECT_THROW(object->SetActive(true), NullReferenceError);
}

TEST_F(SceneTest, AnObjectMayDestroyItselfFromAnyCallback) {
  for (const std::string when : {"create", "enable", "start", "step", "update", "late"}) {
    const auto vanish = [when](Probe& probe, std::string_view what) {
      // Destroying again from inside \"destroy\" checks that the nested call does not lead to a
      // second destroy entry.
      if (what == when || what == "destroy") DestroyImmediately(probe.gameObject());
    };
    Instantiate([&](GameObject& root) { root.Add<Probe>({&trace, "", 0, vanish}); });
    // Enough frames for the later callbacks to be reached. With \"create\" or \"enable\" the
    // object is already gone when Instantiate returns.
    RunFrames(3);

    EXPECT_EQ(FindFirst<Probe>(), nullptr) << when;
    EXPECT_EQ(trace.back(), "destroy") << when;
    EXPECT_THAT(Take(), testing::Contains("destroy").Times(1)) << when;
  }
}

TEST_F(SceneTest, AFailedTemplateLeavesNothing) {
  const auto broken = [this](GameObject& root) {
    root.Add<Probe>({&trace});
    throw ArgumentError("bad data");
  };
  EXPECT_THROW(Instantiate(broken), ArgumentError);
  EXPECT_THAT(Scenes::top().children(), IsEmpty());
  // The probe was added before the throw, yet it sees neither create nor destroy, as callbacks
  // wait until the template has finished.
  EXPECT_THAT(trace, IsEmpty());
}

TEST_F(SceneTest, ALoadReplacesAllButTheKeptObjects) {
  Scenes::Register("Room", [] { CreateObject("Chair"); });
  const Ref<GameObject> old = CreateObject("Old");
  const Ref<GameObject> kept = CreateObject("Kept");
  KeepAcrossLoads(*kept);

  Scenes::Load("Room");
  RunFrames();

  EXPECT_FALSE(old);
  EXPECT_TRUE(kept);
  EXPECT_NE(Scenes::top().FindChild("Chair"), nullptr);
  EXPECT_EQ(Scenes::activeName(), "Room");
  EXPECT_THROW(Scenes::Load("Nowhere"), ArgumentError);
}

TEST_F(SceneTest, AChildKeepsItsPlaceWhenReparentedAndThenFollows) {
  GameObject& wall = CreateObject("Wall", {5, 0, 0}, Euler(0, 0, 90));
  wall.SetLocalScale(2);
  GameObject& limb = CreateObject("Limb", {5, 1, 0});

  // The limb lies one unit up in the world. Undoing the wall's quarter turn and its scale of 2
  // gives a local position of (0.5, 0, 0) and a local scale of 0.5.
  limb.SetParent(&wall);
  EXPECT_LT(Distance(limb.position(), {5, 1, 0}), 1e-5);
  EXPECT_LT(Distance(limb.worldScale(), Vec3(1)), 1e-5);

  wall.SetRotation({});
  // With the turn gone, the local offset of 0.5 times the scale of 2 points along x: 5 + 1 = 6.
  EXPECT_LT(Distance(limb.position(), {6, 0, 0}), 1e-5);
  EXPECT_THROW(wall.SetParent(&limb), ArgumentError);
}

TEST_F(SceneTest, AGuestGoesHomeWhenItsHostLeaves) {
  GameObject& home = CreateObject("Home");
  GameObject& host = CreateObject("Host");
  const Ref<GameObject> guest = host.AddChild("Guest");
  guest->SetHome(home);

  host.SetActive(false);
  EXPECT_TRUE(guest->activeInHierarchy());

  host.SetActive(true);
  // Deactivating the host has sent the guest home, so it must be put back before the host's
  // destruction can be tried.
  guest->SetParent(&host);
  DestroyImmediately(host);
  EXPECT_EQ(guest->parent(), &home);

  // The guest is now an ordinary child of its home and goes down with it.
  DestroyImmediately(home);
  EXPECT_FALSE(guest);
}

}  // namespace
}  // namespace clamber
