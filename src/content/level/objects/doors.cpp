// Doors, and the locks and switches that open them.
#include <array>

#include "content/effects/effects.h"
#include "content/level/models/door_models.h"
#include "content/level/objects/lock_colors.h"
#include "content/level/objects/piece_kit.h"
#include "content/level/objects/piece_types.h"
#include "content/level/objects/travel.h"
#include "gameplay/items/item.h"
#include "gameplay/mechanisms/button_trigger.h"
#include "gameplay/mechanisms/transform_mover.h"
#include "platform/animation/animator.h"
#include "platform/animation/easing.h"
#include "platform/physics/collider.h"

namespace clamber {
namespace {

constexpr float kTouchRadius = 0.6F;
/// A switch is used at its lever, clear of the wall, where a hand can see it.
constexpr float kSwitchStandOff = 0.7F;
constexpr Color kSwitchOff = Color::Hex(0xFF4757);

// How one door opens. The door is kept by name because its object is only looked up when the
// opener's template runs.
struct DoorLink {
  std::string name;
  Vec3 offset;
  float turn = 0;
};

/// Left to itself, a door slides away by its own length: right if it lies, up if it stands.
DoorLink ReadOpening(LevelObject& door) {
  DoorLink link{door.name(), ReadOffset(door), door.Number("turn", 0, -180, 180)};
  // Only a door with neither an offset nor a turn gets the default, so one with just a turn swings
  // in place. A door 1 wide and 3 high slides 3 along its own up, whichever way it is rotated.
  if (link.offset == Vec3(0) && link.turn == 0) {
    const Vec2 size = door.size();
    link.offset = door.pose().rotation * (size.x >= size.y ? kRight * size.x : kUp * size.y);
  }
  return link;
}

std::vector<DoorLink> ReadDoorLinks(LevelObject& opener) {
  std::vector<DoorLink> links;
  for (const char* property : {"door", "door2", "door3", "door4"}) {
    // The first property is read even if it is absent, so an opener cannot quietly go without a
    // door. After that the list is not empty, which ReadSwitch relies on when it takes the first
    // door. The others may be left out, in any combination.
    if (!links.empty() && !opener.Has(property)) continue;
    LevelObject door = opener.Reference(property, "door");
    links.push_back(ReadOpening(door));
  }
  return links;
}

ButtonTrigger& AddOpener(GameObject& piece, const std::vector<DoorLink>& links) {
  ButtonTrigger::Config config;
  for (const DoorLink& link : links) {
    // Doors are found among the opener's siblings, so both must have the same parent, and the
    // door's object must bear the name that its level object has.
    config.doors.push_back({piece.parent()->FindChild(link.name), link.offset, {0, 0, link.turn}});
  }
  return piece.Add<ButtonTrigger>(std::move(config));
}

// For the first half second the padlock rattles and swells, and from 0.4 to 0.7 seconds the
// shackle lifts and tips, a little too far at first. The shackle is the padlock's child, so its
// pose adds to the rattle. The "shut" state has no pose and leaves both as they were built.
Animator& AddUnlocking(GameObject& padlock, GameObject& shackle) {
  const auto pose = [shackle = Ref<GameObject>(shackle)](const Animator& animator, float time) {
    const float rattle = Pulse(time / 0.5F);
    animator.gameObject().SetLocalRotation(Euler(0, 0, 14 * rattle * Wave(time, 0.14F)));
    animator.gameObject().SetLocalScale(1 + 0.2F * rattle);
    const float open = Eased(Ease::OutBack, InverseLerp(0.4F, 0.7F, time));
    shackle->SetLocalPosition(Vec3(-0.1F, 0.26F, 0) * open);
    shackle->SetLocalRotation(Euler(0, 0, 28 * open));
  };
  return padlock.Add<Animator>({.states = {{"shut"}, {"lock", pose, 1}}});
}

/// A lever is thrown about its own x axis, so that is laid along the line of sight.
TransformMover& AddLever(GameObject& base, Color color) {
  GameObject& hinge = base.AddChild("Hinge", kSwitchHinge, Euler(0, 90, 0));
  GameObject& lever = AddModel(hinge, LeverMesh(color));
  // The lever rests tilted by 45 degrees. The mover is on the lever and not on the hinge, so the
  // hinge's quarter turn stays fixed while it is thrown.
  lever.SetLocalRotation(Euler(45, 0, 0));
  return lever.Add<TransformMover>();
}

}  // namespace

Template ReadDoor(LevelObject& source) {
  // The opening is put to use by the opener, which reads it again in ReadDoorLinks.
  ReadOpening(source);
  const std::vector<LevelObject> openers = source.Referrers();
  // The door takes its colour and its locked look from its one opener, so none or several would
  // leave these undecided.
  if (openers.size() != 1) source.Fail("exactly one lock or switch must refer to it");
  return [size = source.size(), color = ColorOfOpener(openers.front()),
          locked = openers.front().type() == "lock"](GameObject& piece) {
    AddWallCollider(piece, size);
    AddModel(piece, DoorMesh(size, color, locked));
  };
}

Template ReadLock(LevelObject& source) {
  const std::vector<DoorLink> links = ReadDoorLinks(source);
  if (source.Referrers().empty()) source.Fail("no key refers to it");
  return [links, id = source.source().id, color = ColorOfOpener(source)](GameObject& piece) {
    GameObject& padlock = AddModel(piece, PadlockMesh(color), {0, 0, -0.35F});
    AddOpener(piece, links);
    AddRoundZone(piece, kTouchRadius);
    piece.Add<Item>({.type = ItemType::Lock,
                     .id = id,
                     .trigger = AddReach(piece),
                     .lockGO = padlock,
                     .lockAnimator = AddUnlocking(padlock, AddModel(padlock, ShackleMesh())),
                     .poofFX = PoofEffect(1, color.Lighter(0.5F))});
  };
}

Template ReadSwitch(LevelObject& source) {
  return [links = ReadDoorLinks(source), facing = ReadFacing(source),
          color = ColorOfOpener(source)](GameObject& piece) {
    // The piece moves out to the lever and its base is drawn back by the same 0.7. Facing up from
    // a floor at 2, the touch zone is at 2.7 while the base stays at 2.
    piece.SetPose({piece.position() + facing * kUp * kSwitchStandOff, facing});
    GameObject& base = AddModel(piece, SwitchBaseMesh(color), -kUp * kSwitchStandOff);
    // Made anew for each switch and shared by the lamp and the item, so a change of colour through
    // the item shows on this lamp and no other.
    const MaterialPtr lamp = MakeMaterial({.color = kSwitchOff});
    base.Add<MeshRenderer>({.mesh = SwitchLampMesh(), .material = lamp});

    AddRoundZone(piece, kTouchRadius);
    // AddOpener runs while this config is filled in, so the piece has its ButtonTrigger before its
    // Item. Of all the doors, the first is the switch's target.
    piece.Add<Item>({.type = ItemType::Switch,
                     .trigger = AddReach(piece),
                     .switcherMover = AddLever(base, color),
                     .switcherMaterial = lamp,
                     .switcherTarget = AddOpener(piece, links).config.doors.front().object});
  };
}

}  // namespace clamber
