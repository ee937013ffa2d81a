// The shop's stage: the selected skin as a live creature, which drops in and walks to its mark with
// the same steps as in a level. It is active only while the shop is open.
#pragma once

#include "platform/scene/scene.h"

namespace clamber {

class BodyMover;

class SkinShow final : public Component {
 public:
  struct Config {
    Ref<GameObject> start;
    Ref<GameObject> cameraPosition;
    Ref<GameObject> target;  ///< The creature walks left until it is level with this.
    Template poofGO;
  } config;

  [[nodiscard]] Ref<BodyMover> bodyMover() const { return _bodyMover; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  Routine LoadChar();
  void RemoveChar() const;

  Ref<BodyMover> _bodyMover;
  int _showSkinID = -1;
  bool _charLoaded = false;
  RoutineHandle _load;
};

}  // namespace clamber
