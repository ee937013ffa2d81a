/*
 * Measures how deep the creature's head is in the pit and tints its meshes and tubes to match.
 * Their colours are saved once, when the creature comes near, and put back when it leaves or the
 * component is disabled. Each tint is worked out from the saved colours, so darkness does not pile
 * up from frame to frame.
 */
#include "gameplay/hazards/pit_darkness.h"

#include "common/player_data.h"
#include "gameplay/character/ball_mover.h"
#include "gameplay/character/body_mover.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/tube_renderer.h"
#include "platform/scene/game_object.h"

namespace clamber {
namespace {

/// Enough for a creature's parts, so that falling in does not allocate.
constexpr std::size_t kParts = 64;
/// Above the pit, from which the body's parts may reach into it.
constexpr float kReach = 2;

}  // namespace

void PitDarkness::OnCreate() { _tinted.reserve(kParts); }

void PitDarkness::OnLateUpdate() {
  const Ref<BodyMover>& body = PlayerData::playerMover;
  const Vec3 local = body ? body->headPosition() - gameObject().position() : Vec3();
  // Measured down from the pit's top: with a height of 6, a head 1 above the centre is 3 - 1 = 2
  // deep. Above the top it is negative.
  const float depth = config.size.y / 2 - local.y;
  // Beside the pit or below its floor, the creature is in the open.
  const bool near = body && std::abs(local.x) < config.size.x / 2 + kReach && depth > -kReach &&
                    depth < config.size.y + kReach;
  if (!near) {
    if (_remembered) Restore();
    return;
  }
  // Only on the way in: a later call would save colours that Show has already darkened.
  if (!_remembered) Remember(*body);
  Show(depth);
}

// No late update follows to restore the colours, so the creature would stay dark without this.
void PitDarkness::OnDisable() {
  if (_remembered) Restore();
}

void PitDarkness::Remember(const BodyMover& body) {
  _remembered = true;
  _tinted.clear();
  const auto take = [this](const GameObject& root) {
    root.ForEachInChildren<MeshRenderer>([this](MeshRenderer& mesh) {
      _tinted.push_back({.mesh = mesh, .colors = {mesh.config.color}});
    });
    root.ForEachInChildren<TubeRenderer>([this](TubeRenderer& tube) {
      _tinted.push_back({.tube = tube, .colors = {tube.config.color, tube.config.stripeColor}});
    });
  };
  take(body.gameObject());
  // A planted limb hangs from its wall.
  for (const Ref<BallMover>& ball : body.balls()) {
    // Visuals within the body were taken by the call above, so only those outside are added and
    // none is listed twice.
    if (ball && ball->config.visual && !ball->config.visual->IsWithin(body.gameObject())) {
      take(*ball->config.visual);
    }
  }
}

void PitDarkness::Show(float bodyDepth) {
  const float top = gameObject().position().y + config.size.y / 2;
  // The tint multiplies the saved colour, so white at the top leaves it unchanged. With a
  // darkDepth of 1.5, a part 0.75 down is tinted half way to the darkness.
  const auto tint = [this](float depth) {
    return Lerp(kWhite, config.darkness, depth / config.darkDepth);
  };
  for (const Tinted& part : _tinted) {
    // An entry holds either a mesh or a tube, so the other reference is empty.
    if (part.mesh) {
      part.mesh->SetColor(part.colors[0] * tint(top - part.mesh->gameObject().position().y));
    }
    if (part.tube) {
      part.tube->config.color = part.colors[0] * tint(bodyDepth);
      part.tube->config.stripeColor = part.colors[1] * tint(bodyDepth);
    }
  }
}

void PitDarkness::Restore() {
  for (const Tinted& part : _tinted) {
    if (part.mesh) part.mesh->SetColor(part.colors[0]);
    if (part.tube) {
      part.tube->config.color = part.colors[0];
      part.tube->config.stripeColor = part.colors[1];
    }
  }
  _tinted.clear();
  _remembered = false;
}

}  // namespace clamber
