// What a contact callback is told. The rules:
//
// - Two colliders are in contact only if at least one belongs to a RigidBody, and not both to the
//   same. If either is a trigger, the trigger callbacks run, for kinematic bodies too. Two solid
//   ones raise the collision callbacks, provided that one of them is dynamic.
// - A trigger touches what overlaps it. Two solid colliders touch while a contact point that the
//   solver had for them in the step still holds them within 0.03 of each other. The solver makes
//   points for a sphere up to 0.03 away, and for most other pairs up to 0.02 away (a hull counts
//   from 0.01 outside its corners, where Bullet rounds it off); but for two boxes only while they
//   overlap, unless each is fixed or can neither tip nor move along z. So a free box that rests on
//   another touches it, and one a hair above it does not.
// - Callbacks run after each physics step, in the order the colliders were made. Enter is followed
//   by Stay in the same step, and by Stay in every later step until Exit.
// - They go to the objects of both colliders and to the objects of their rigid bodies.
// - Disabling or destroying a collider raises nothing. Once it is enabled again, or comes under
//   another rigid body, it enters anew whatever it touches and exits whatever it has left.
#pragma once

#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"

namespace clamber {

struct Contact {
  /// The receiver's side: a collider on its object or, if it has a RigidBody, on a descendant.
  Collider& self;
  Collider& other;
};

}  // namespace clamber
