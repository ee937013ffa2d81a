/*
 * Checks that the door trigger reacts to the player but not to an employee, and that trigger and
 * button together start a single exit. The main scene is replaced by a counter, so the test can
 * see that loading waits for the fade and happens once.
 */
#include "factory/triggers/exit.h"

#include "common/game_scenes.h"
#include "common/player_data.h"
#include "common/ui/fade_screen.h"
#include "factory/bare_factory.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace clamber::meta {
namespace {

using ExitTest = BareFactory;

TEST_F(ExitTest, OnlyThePlayerLeavesAndOnlyOnceWhateverIsTouchedDuringTheFade) {
  Open({});
  int loads = 0;
  Scenes::Register(std::string(GameScenes::kMainScene), [&] { ++loads; });
  GameObject& fade = CreateObject("Fade");
  auto& cover = fade.AddChild("Cover").Add<Image>();
  fade.Add<FadeScreen>(
      {.fadeImage = cover, .progress = fade.AddChild("Bar"), .progressFill = cover});

  GameObject& door = CreateObject("Door", {0, 0, 5});
  door.Add<BoxCollider>({.isTrigger = true});
  auto& button = door.Add<Button>();
  int exits = 0;
  door.Add<ExitTrigger>().onExit.Listen(door, [&] { ++exits; });
  door.Add<ExitButton>({button}).onExit.Listen(door, [&] { ++exits; });
  // An employee standing in the doorway must not set it off.
  Hire(door.position());
  RunSeconds(0.1F);
  EXPECT_EQ(exits, 0);

  GameObject& proxy = player->gameObject();
  proxy.SetPosition(door.position());
  // The trigger needs a body and a collider to meet, so the player gets both here.
  proxy.Add<RigidBody>({.isKinematic = true});
  proxy.Add<SphereCollider>({.isTrigger = true});
  RunSeconds(0.1F);
  EXPECT_EQ(exits, 1);
  // The button is pressed and the door switched off while the fade still runs; neither may repeat
  // the exit or stop the load.
  button.onClick.Invoke();
  door.SetActive(false);
  EXPECT_EQ(loads, 0);

  RunSeconds(1);
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(loads, 1);
}

}  // namespace
}  // namespace clamber::meta
