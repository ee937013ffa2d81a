// Actions that spawn, push and destroy objects.
#pragma once

#include "engine/actions/component_action.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene.h"

namespace clamber {

/// Spawns a template, unrotated, at a random place near a point.
class ActionInstantiate final : public ComponentAction {
 public:
  /// The circle and the square lie flat, in the x-z plane.
  enum class PositionType { OnPlace, OnCircle, OnSphere, OnSquare, OnCube };

  struct Config {
    PositionType positionType = PositionType::OnPlace;
    Template objectInstantiated;
    Ref<GameObject> parent;  ///< None makes the spawn a root.
    Ref<GameObject> point;   ///< None means the origin.
    float randomRadio = 1;   ///< The radius, or half the side.
  } config;

  void Invoke() override;

 private:
  [[nodiscard]] Vec3 RandomOffset() const;
};

class ActionForce final : public ComponentAction {
 public:
  struct Config {
    Ref<RigidBody> rigid;                             ///< By default the one on this object.
    ForceMode forceMode = ForceMode::VelocityChange;  ///< Of a random force only.
    bool randomForce = false;                         ///< Between the ranges, axis by axis.
    Vec3 minRange;
    Vec3 maxRange;
    float forceMultiply = 1;
    Vec3 direction = kForward;  ///< Of the plain force, which lasts one step.
  } config;

  void Invoke() override;

 private:
  void OnCreate() override;
};

class ActionDestroy final : public ComponentAction {
 public:
  struct Config {
    Ref<Object> object;  ///< A scene object or a component; by default this object.
  } config;

  void Invoke() override;

 private:
  void OnCreate() override;
};

}  // namespace clamber
