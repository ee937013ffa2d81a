// Using the pointer in the world: dragging a cube over the ground, and asking what was pressed.
#pragma once

#include <optional>

#include "engine/input/controller_inputs.h"
#include "engine/input/cross_ray.h"
#include "engine/input/input_events.h"
#include "engine/input/raycast_hits.h"
#include "platform/core/log.h"

namespace clamber::examples {

/// The cube is seen only while it is dragged.
class DragingExample final : public Component,
                             public IBeginDrag,
                             public IDrag,
                             public IEndDrag,
                             public IClick {
 public:
  struct Config {
    Ref<Camera> camera;
    Ref<GameObject> cube;
  } config;

  void OnBeginDrag(InputInfo /*data*/) override { config.cube->SetActive(true); }
  void OnEndDrag(InputInfo /*data*/) override { config.cube->SetActive(false); }
  void OnClick(InputInfo /*data*/) override { Log::Info("Is clicked..."); }

  // Casts afresh before reading the point, since the result belongs to the last throw. When the
  // ray misses, the cube stays where it was last put.
  void OnDrag(InputInfo /*data*/) override {
    _crossRay->ThrowRaycast();
    if (_crossRay->isReached()) config.cube->SetPosition(_crossRay->point());
  }

 private:
  // The ray is made before the subscriptions, because OnDrag uses the optional without a test. It
  // is made again on each enabling, from the camera then in the config.
  void OnEnable() override {
    _crossRay.emplace(config.camera, NormalAxis::Horizontal, 0);
    InputEvents::beginDrag().Subscribe(this);
    InputEvents::drag().Subscribe(this);
    InputEvents::endDrag().Subscribe(this);
    InputEvents::click().Subscribe(this);
  }

  // Undoes the four subscriptions of OnEnable one for one; an event added there needs its line
  // here too.
  void OnDisable() override {
    InputEvents::beginDrag().Unsubscribe(this);
    InputEvents::drag().Unsubscribe(this);
    InputEvents::endDrag().Unsubscribe(this);
    InputEvents::click().Unsubscribe(this);
  }

  std::optional<CrossRay> _crossRay;
};

class PhysicsExample final : public Component {
 private:
  void OnUpdate() override {
    if (!ControllerInputs::OnMouse(MouseStatue::Down)) return;
    // The type asked for decides what can be found: the result is null when no box collider is
    // hit, and the log then says Null.
    const auto* box = RaycastHits::GetColliderHitedRaycast<BoxCollider>(*Camera::main(),
                                                                        Input::pointerPosition());
    Log::Info("{}", box != nullptr ? box->Describe() : "Null");
  }
};

}  // namespace clamber::examples
