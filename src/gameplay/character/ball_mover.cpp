/*
 * Steps a limb through its states along with the physics. Other code writes a wish into needState,
 * and OnStep takes it through SwitchState, whose Enter methods set up the rigid body, collider and
 * parent. SwitchPointRoutine runs beside this over several steps: it asks for MidAir to reel the
 * limb in, then for Picked, after which MoveToWall flies it and asks for Sticked. From there
 * KeepsItsGrip decides at each step whether it stays.
 */
#include "gameplay/character/ball_mover.h"

#include <array>

#include "gameplay/character/body_mover.h"
#include "gameplay/character/rope_solver.h"
#include "gameplay/items/item.h"
#include "gameplay/tags.h"
#include "platform/animation/animator.h"
#include "platform/core/time.h"
#include "platform/physics/contact.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/particle_system.h"
#include "platform/rope/rope.h"

namespace clamber {
namespace {

// Touching a wall with its surface is not enough: at a radius of 0.2, the wall has to come within
// 0.1 of the limb's centre.
constexpr float kGripShare = 0.5F;  // Of the limb's radius.
constexpr float kBuriedRadius = 0.01F;

constexpr float kReelInRopeScale = 0.5F;
constexpr float kReeledInStretch = 0.25F;
constexpr float kDeliveryRopeScale = 0.1F;

constexpr int kReachEverySteps = 3;
constexpr float kReachMaxStretch = 0.5F;
constexpr float kReachPeriod = 0.1F;

constexpr float kWallsCheckLength = 0.8F;
constexpr float kWallsCheckGap = 0.1F;

}  // namespace

void BallMover::OnCreate() {
  _body = gameObject().FindInParents<BodyMover>();
  _startParent = gameObject().parent();
  // A wall that crumbles must not take the limb with it.
  gameObject().SetHome(*_startParent);
  _radius = config.collider->bounds().extents.x;
  if (config.bloodFX) config.bloodFX->Stop();
}

// The limb's states follow the physics steps, not the frames, so that a climb takes the same turns
// however fast the screen is drawn: a request waits for the next step, as the limb could not
// move any sooner.
void BallMover::OnStep() {
  ++_steps;
  // A dead body takes its empty-handed limbs with it, with no buying back. Once alive is false,
  // this does not repeat.
  if (alive && !haveItem && _body && !_body->alive()) TakeDamage(false);
  if (needState != _currentState) SwitchState();
  if (finished) return;

  if (_currentState == BallState::Picked && _targetTransform) {
    needPosition = GetNeedPosition(_moveOffset, *_targetTransform);
  }
  // This is a request, so the limb stays planted until SwitchState runs in the next step.
  if (_currentState == BallState::Sticked && !KeepsItsGrip()) needState = BallState::MidAir;

  if (_currentState == BallState::Picked) MoveToWall();
  if (_currentState == BallState::MidAir) KeepOutOfWalls();
}

// Where two walls meet, each pushes a sunken limb into the other. A limb that takes no step,
// because it carries something or the creature swims, would then tether the body for good.
void BallMover::KeepOutOfWalls() {
  RigidBody& rigidbody = *config.rigidbody;
  const Vec3 position = rigidbody.position();
  std::array<Collider*, 1> wall{};
  if (Physics::OverlapSphere(position, kBuriedRadius, wall, config.wallsLayer) == 0) return;

  // A limb that has only just let go is still on the surface, and comes off it by itself.
  const auto hit = Physics::Linecast(_body->headPosition(), position, config.wallsLayer);
  // The hit is where the line from the head enters the wall. At a radius of 0.2, a centre 0.3 from
  // that point is put back outside, and one 0.1 from it is left alone.
  if (hit && Distance(hit->point, position) > _radius) {
    rigidbody.SetPosition(hit->point + hit->normal * _radius);
    rigidbody.SetVelocity({});
  }
}

void BallMover::SwitchState() {
  switch (needState) {
    case BallState::MidAir:
      EnterMidAir();
      break;
    case BallState::Picked:
      EnterPicked();
      break;
    case BallState::Sticked:
      EnterSticked();
      break;
    case BallState::Finish:
      break;
  }
  _currentState = needState;
}

// Leaves the collider's enabled flag as it is: SwitchPointRoutine turns it off for the reel-in,
// which passes through this state, and turning it on here would undo that.
void BallMover::EnterMidAir() {
  _targetTransform = nullptr;
  _wallTransform = nullptr;
  _body->IgroreBody(*config.collider, false);
  gameObject().SetParent(_startParent.get());

  RigidBody& rigidbody = *config.rigidbody;
  rigidbody.SetKinematic(false);
  rigidbody.SetVelocity({});
  rigidbody.SetUseGravity(true);
  rigidbody.SetInterpolate(true);
}

void BallMover::EnterPicked() {
  _wallTransform = nullptr;
  _body->IgroreBody(*config.collider, true);
  if (haveItem && currentItem && currentItem->config.collider) {
    _body->IgroreBody(*currentItem->config.collider, true);
  }

  RigidBody& rigidbody = *config.rigidbody;
  rigidbody.SetKinematic(true);
  rigidbody.SetUseGravity(false);
  rigidbody.SetInterpolate(true);
  config.collider->SetEnabled(true);
  isMoving = true;
}

void BallMover::EnterSticked() {
  _targetTransform = nullptr;
  _body->IgroreBody(*config.collider, false);

  config.rigidbody->SetInterpolate(false);
  config.rigidbody->SetKinematic(true);
  config.collider->SetEnabled(true);
  isMoving = false;
}

void BallMover::LetGo() {
  needState = BallState::MidAir;
  isMoving = false;
}

void BallMover::Carry(Ref<Item> item) {
  LetGo();
  haveItem = true;
  currentItem = item;
  // The shortened rope is what brings the item in to the body.
  if (item && item->isDeliverable()) SetRopeScale(kDeliveryRopeScale);
}

void BallMover::Release() {
  LetGo();
  haveItem = false;
  currentItem = nullptr;
  SetRopeScale(1);
}

void BallMover::SetRopeScale(float scale) {
  config.connectedRope->rope().SetStretchingScale(scale);
}

// The order matters: GetWallTransform fills in _wallTransform, and the ice test reads through it.
// A load or water breaks the grip before a wall is looked for.
bool BallMover::KeepsItsGrip() {
  return !haveItem && !inWater && GetWallTransform(config.rigidbody->position()) &&
         !_wallTransform->HasTag(Tags::kIce);
}

// Both asks and acts: a wall found may become the limb's parent, and finding none forgets the wall
// held. Walls under the same parent count as one group, so a limb that touches two of them stays
// with its own.
bool BallMover::GetWallTransform(Vec3 position) {
  std::array<Collider*, 2> buffer{};
  const std::span hits(buffer.data(), Physics::OverlapSphere(position, _radius * kGripShare, buffer,
                                                             config.wallsLayer));
  if (hits.empty()) {
    _wallTransform = nullptr;
    return false;
  }

  if (!_wallTransform) {
    Collider* chosen = hits.front();
    for (Collider* hit : hits) {
      if (&hit->gameObject() == _targetTransform.get()) chosen = hit;
    }
    AttachTo(*chosen, position);
  } else if (hits.size() == buffer.size()) {
    // A wall of another group, such as a moving one that sweeps past, takes the limb over.
    for (Collider* hit : hits) {
      if (hit->gameObject().parent() != _wallTransform->parent()) AttachTo(*hit, position);
    }
  }
  return true;
}

void BallMover::AttachTo(Collider& wall, Vec3 position) {
  _wallTransform = wall.gameObject();
  gameObject().SetPosition(wall.ClosestPoint(position));
  gameObject().SetParent(&wall.gameObject());
}

Vec3 BallMover::WallsCheck(Vec3 rayStart) {
  std::optional<RaycastHit> nearest;
  for (const Vec3& side : {kRight, -kRight, kUp, -kUp}) {
    const auto hit =
        Physics::Linecast(rayStart, rayStart + side * kWallsCheckLength, config.wallsLayer);
    if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
  }
  if (!nearest) return rayStart;

  // With the nearest wall 0.5 to the right, the normal points left, and the place is 0.4 to the
  // right of rayStart.
  const Vec3 place = nearest->point + nearest->normal * kWallsCheckGap;
  _wallTransform = nearest->collider->gameObject();
  // The offset is in world axes, so MoveWithWall follows the wall's shifts but not its turns.
  _wallOffset = place - _wallTransform->position();
  return place;
}

// Call this only while a wall is remembered: EnterMidAir and EnterPicked both clear
// _wallTransform.
void BallMover::MoveWithWall() {
  config.rigidbody->MovePosition(_wallTransform->position() + _wallOffset);
}

void BallMover::SwitchPoint(Vec3 newPoint, Ref<GameObject> targetTransform, float moveTime) {
  StartRoutine(SwitchPointRoutine(newPoint, targetTransform, moveTime));
}

// Reeling in takes up to movePeriod and ends early once the stretch is down to 0.25. The limb then
// hangs loose for half the period, and the other half becomes the seconds per unit of flight. A
// reach with 0.1 reels for at most 0.1 s, waits 0.05 s and flies at 20 units a second.
Routine BallMover::SwitchPointRoutine(Vec3 newPoint, Ref<GameObject> targetTransform,
                                      float movePeriod) {
  isMoving = true;
  AimAt(newPoint, targetTransform);

  // Loose and without a collider, the limb is reeled in by its rope.
  SetRopeScale(kReelInRopeScale);
  needState = BallState::MidAir;
  config.collider->SetEnabled(false);
  for (float time = 0; config.connectedRope->ropeStretch() > kReeledInStretch && time < movePeriod;
       time += Time::step()) {
    co_await NextStep();
  }
  for (float time = 0; time < movePeriod / 2; time += Time::step()) co_await NextStep();
  if (!alive) co_return;  // The revive mends the rope and `isMoving`.

  if (_currentState == BallState::MidAir) {
    needState = BallState::Picked;
    _movePeriod = movePeriod / 2;
    _startMovePosition = config.rigidbody->position();
    needPosition = _targetTransform ? GetNeedPosition(_moveOffset, *_targetTransform) : newPoint;
  }
  SetRopeScale(1);
}

void BallMover::AimAt(Vec3 point, Ref<GameObject> target) {
  _targetTransform = target;
  // Kept in the target's own space, so that GetNeedPosition can find the point again after the
  // target has moved or turned.
  if (target) _moveOffset = target->InverseTransformPoint(point);
}

void BallMover::MoveToWall() {
  RigidBody& rigidbody = *config.rigidbody;
  const Vec3 position = rigidbody.position();
  if (SqrLength(needPosition - position) < _radius * _radius) {
    needState = BallState::Sticked;
    rigidbody.MovePosition(needPosition);
    return;
  }
  // The speed is fixed, not the duration: with _movePeriod at 0.05, a step of 0.02 s covers 0.4
  // units.
  const Vec3 next = MoveTowards(position, needPosition, Time::step() / _movePeriod);
  rigidbody.MovePosition(WallsCheckFront(position, next));
}

// Looks from a radius behind the limb to a radius beyond its next place. A wall met on the way
// becomes the new target, and as the limb goes straight to the hit, MoveToWall can count it as
// arrived in the next step.
Vec3 BallMover::WallsCheckFront(Vec3 position, Vec3 next) {
  const Vec3 ahead = Normalized(next - _startMovePosition) * _radius;
  const auto hit = Physics::Linecast(position - ahead, next + ahead, config.wallsLayer);
  if (!hit) return next;

  AimAt(hit->point, hit->collider->gameObject());
  needPosition = hit->point;
  return hit->point;
}

void BallMover::OnTriggerStay(const Contact& contact) {
  if (&contact.self != config.collider.get()) return;  // A trigger of the item it carries.
  const GameObject& other = contact.other.gameObject();
  if (other.HasTag(Tags::kWater)) {
    inWater = true;
  } else if (other.layer() == Layers::kUsable) {
    TryReach(other);
  }
}

void BallMover::OnTriggerExit(const Contact& contact) {
  if (&contact.self == config.collider.get() && contact.other.gameObject().HasTag(Tags::kWater)) {
    inWater = false;
  }
}

void BallMover::TryReach(const GameObject& usable) {
  // This asks canDrag rather than canMove, as a hand that holds a key must still be able to reach
  // for a lock.
  if (!canDrag() || type() != BallType::Hand || _steps % kReachEverySteps != 0 ||
      config.connectedRope->ropeStretch() >= kReachMaxStretch) {
    return;
  }
  Item* item = usable.FindInParents<Item>();
  if (item == nullptr || !item->ready() || !Wants(*item) || !Sees(*item)) return;

  SwitchPoint(item->gameObject().position(), nullptr, kReachPeriod);
  item->DisableTrigger();
  if (item->isDeliverable()) _body->animator().SetTrigger(Tags::kBiteParam);
}

bool BallMover::Wants(const Item& item) const {
  if (item.type() != ItemType::Lock) return !haveItem;
  return haveItem && currentItem && currentItem->type() == ItemType::Key;
}

bool BallMover::Sees(const Item& item) const {
  const Vec3 from = item.gameObject().position();
  const Vec3 hand = gameObject().position();
  // The line stops at the hand's near surface: from an item 1 unit away, with a radius of 0.2, it
  // runs 0.8. What lies beyond that does not hide the item.
  return !Physics::Linecast(from, hand - Normalized(hand - from) * _radius, config.noSeeLayer);
}

}  // namespace clamber
