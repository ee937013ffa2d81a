/*
 * Keeps an entry for each watched pair of fixtures, and turns it into contacts for the solver and
 * callbacks for game objects. Watch adds pairs in id order; before a step CollectManifolds
 * refreshes the geometry of the solid ones, and afterwards Update compares each pair with what it
 * last recorded and queues notices. SendCallbacks works through that queue separately, so
 * callbacks do not run while Update is walking the pairs.
 */
#include "platform/physics/internal/contact_table.h"

#include <algorithm>

#include "platform/physics/contact.h"
#include "platform/physics/internal/body.h"
#include "platform/physics/internal/fixture.h"
#include "platform/physics/internal/joint.h"

namespace clamber::physics {
namespace {

constexpr std::size_t kExpectedPairs = 256;
constexpr float kCollisionSkin =
    0.03F;  // The solver keeps resting bodies almost, not quite, apart.

// Attaching either fixture raises its era by one, so the sum shows a change in either: 1 and 2
// give 3, and 4 once the first is attached again.
std::uint32_t ErasOf(const Fixture& a, const Fixture& b) { return a.era() + b.era(); }

void Tell(ContactEvent event, const Ref<Collider>& self, const Ref<Collider>& other) {
  if (!self || !other) return;
  const Contact contact{*self, *other};
  const Body* body = self->fixture().body();
  GameObject* holder = body != nullptr ? &body->gameObject() : nullptr;
  self->gameObject().SendContact(event, contact);
  if (holder != nullptr && holder != &contact.self.gameObject() && self && other) {
    holder->SendContact(event, contact);
  }
}

}  // namespace

ContactTable::ContactTable(NarrowPhase& narrowPhase, const std::vector<Joint*>& joints)
    : _narrowPhase(narrowPhase), _joints(joints) {
  _pairs.reserve(kExpectedPairs);
  _notices.reserve(kExpectedPairs);
}

void ContactTable::IgnoreLayers(int layerA, int layerB, bool ignore) {
  // Written both ways round, because KindOf looks the layers up in whichever order the pair has
  // them. A layer outside the table makes at() throw.
  _layersIgnored.at(layerA).at(layerB) = _layersIgnored.at(layerB).at(layerA) = ignore;
}

void ContactTable::Watch(Fixture& a, Fixture& b) {
  // Two static fixtures both have a null body, so they stop here too.
  if (a.body() == b.body()) return;
  // With the lower id first, (7, 3) and (3, 7) are the same entry.
  if (a.id() > b.id()) return Watch(b, a);
  const std::pair ids(a.id(), b.id());
  const auto place = std::partition_point(_pairs.begin(), _pairs.end(),
                                          [&ids](const Pair& pair) { return pair.ids < ids; });
  if (place != _pairs.end() && place->ids == ids) return;
  _pairs.insert(place, Pair{ids, a.collider(), b.collider(), ErasOf(a, b)});
}

bool ContactTable::IsLive(const Pair& pair) {
  return pair.a && pair.b && pair.a->isLive() && pair.b->isLive();
}

ContactTable::Kind ContactTable::KindOf(const Fixture& a, const Fixture& b) const {
  const bool trigger = a.isTrigger() || b.isTrigger();
  if (a.body() == b.body() || !(trigger || a.isDynamic() || b.isDynamic())) return Kind::None;
  if (_layersIgnored[a.layer()][b.layer()] || a.Ignores(b)) return Kind::None;
  if (trigger) return Kind::Trigger;
  // Joints are searched last, and for solid pairs alone: jointed bodies do not collide, but a
  // trigger on one still notices the other.
  const auto joins = [&](const Joint* joint) { return joint->Joins(a.body(), b.body()); };
  return std::any_of(_joints.begin(), _joints.end(), joins) ? Kind::None : Kind::Collision;
}

void ContactTable::CollectManifolds(float seconds, std::vector<btPersistentManifold*>& manifolds) {
  for (Pair& pair : _pairs) {
    if (!IsLive(pair)) continue;
    Fixture& a = pair.a->fixture();
    Fixture& b = pair.b->fixture();
    const bool collides = KindOf(a, b) == Kind::Collision;
    // A manifold is bound to the collision objects it was made for, and a new era may have
    // replaced those.
    if (!collides || pair.eras != ErasOf(a, b)) pair.manifold.reset();
    if (!collides) continue;
    if (!pair.manifold) pair.manifold = _narrowPhase.MakeManifold(a, b);
    _narrowPhase.Collide(a, b, *pair.manifold, seconds);
    if (pair.manifold->getNumContacts() > 0) manifolds.push_back(pair.manifold.get());
  }
}

void ContactTable::Update() {
  std::size_t kept = 0;
  for (Pair& pair : _pairs) {
    // Kept pairs move forward in their old order, so the table stays sorted for Watch: A, x, B
    // becomes A, B, x, and the resize drops x.
    if (Update(pair)) std::swap(_pairs[kept++], pair);
  }
  _pairs.resize(kept);
}

bool ContactTable::Update(Pair& pair) {
  // A contact of a disabled collider is kept, to be ended or renewed when that comes back.
  if (!IsLive(pair)) return pair.a && pair.b && pair.touching != Kind::None;

  const Fixture& a = pair.a->fixture();
  const Fixture& b = pair.b->fixture();
  // These are the padded boxes of the broad phase, so a pair that has just parted stays watched.
  // Once the boxes part, the kind is None, and a contact still on record gets its exit before the
  // pair is dropped.
  const bool near = Intersect(a.leaf->volume, b.leaf->volume);
  const Kind kind = near ? KindOf(a, b) : Kind::None;
  bool touching = false;
  if (kind == Kind::Trigger) {
    touching = NarrowPhase::AreWithin(a, b, 0);
  } else if (kind == Kind::Collision && pair.manifold) {
    // A solid contact is the solver's: it lasts while a contact point of the step is still close.
    touching = NarrowPhase::HoldsWithin(*pair.manifold, a, b, kCollisionSkin);
  }
  const auto notify = [&](Kind of, ContactEvent trigger, ContactEvent collision) {
    _notices.push_back({of == Kind::Trigger ? trigger : collision, pair.a, pair.b});
  };

  using enum ContactEvent;
  if (touching) {
    if (pair.touching == Kind::None || pair.eras != ErasOf(a, b)) {
      notify(kind, TriggerEnter, CollisionEnter);
    }
    notify(kind, TriggerStay, CollisionStay);
  } else if (pair.touching != Kind::None) {
    // The recorded kind is used, since the present one may already be None.
    notify(pair.touching, TriggerExit, CollisionExit);
  }
  pair.touching = touching ? kind : Kind::None;
  pair.eras = ErasOf(a, b);
  return near;
}

void ContactTable::SendCallbacks() {
  for (const auto& [event, a, b] : _notices) {
    // An earlier callback may have taken a collider out of play. An exit is owed all the same.
    const bool exit = event == ContactEvent::TriggerExit || event == ContactEvent::CollisionExit;
    if (!exit && !(a && b && a->isLive() && b->isLive())) continue;
    Tell(event, a, b);
    Tell(event, b, a);
  }
  _notices.clear();
}

}  // namespace clamber::physics
