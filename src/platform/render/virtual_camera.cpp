/*
 * Works out the pose that each virtual camera asks for and moves the brain's own object to that of
 * the active one. The brain does so in the late update and works out the target view anew each
 * time, so a blend ends on a moving target without a jump.
 */
#include "platform/render/virtual_camera.h"

#include <algorithm>

#include "platform/core/time.h"
#include "platform/render/newest_live.h"
#include "platform/scene/game_object.h"

namespace clamber {

Ref<VirtualCamera> VirtualCamera::active() { return NewestLive<VirtualCamera>::Get(); }

Pose VirtualCamera::view() const {
  Pose view = gameObject().pose();
  if (config.follow) view.position = config.follow->position() + config.followOffset;
  // Looks from the position that following has just given, so this has to come second.
  if (config.lookAt) view.rotation = LookRotation(config.lookAt->position() - view.position);
  return view;
}

void VirtualCamera::OnEnable() { NewestLive<VirtualCamera>::Add(*this); }

void VirtualCamera::OnDisable() { NewestLive<VirtualCamera>::Remove(*this); }

void CameraBrain::OnLateUpdate() {
  const Ref<VirtualCamera> active = VirtualCamera::active();
  if (!active) return;
  if (active != _shown) {
    _shown = active;
    // The start is wherever the camera is now, so a switch in the middle of a blend carries on
    // smoothly. The very first view is taken at once.
    _blendStart = gameObject().pose();
    _blendLeft = _hasShownAny ? config.blendSeconds : 0;
    _hasShownAny = true;
  }

  _blendLeft = std::max(_blendLeft - Time::delta(), 0.0F);
  const float share = 1 - SmoothStep(InverseLerp(0, config.blendSeconds, _blendLeft));
  const Pose view = active->view();
  gameObject().SetPose({Lerp(_blendStart.position, view.position, share),
                        Slerp(_blendStart.rotation, view.rotation, share)});
}

}  // namespace clamber
