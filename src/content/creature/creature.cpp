/*
 * Turns a bare rig into a visible creature when the template runs. The rig is built first, since
 * dressing it hangs hands and feet on its limbs and fills in the configs of movers that already
 * exist. The head and torso models are children of the root, not of the rig's rolling balls, and
 * Posture poses them from the rig. The limb tubes ask the same Posture for their paths, so they
 * start at the torso it has placed.
 */
#include "content/creature/creature.h"

#include "content/creature/creature_meshes.h"
#include "content/creature/face.h"
#include "content/creature/posture.h"
#include "content/effects/effects.h"
#include "gameplay/character/blob_scaler.h"
#include "platform/animation/animator.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/tube_renderer.h"

namespace clamber {
namespace {

constexpr float kShieldRadius = 1.35F;
constexpr Color kShieldBlue = Color::Hex(0x7FE6FF);
/// The body pulses the alpha only up to a half, and the bubble's rim should be solid by then.
constexpr float kShieldDensity = 2;

/// Lifts a planted hand clear of the wall's front, in the limb's own units.
constexpr Vec3 kBlobForward{0, 0, -0.15F};
constexpr float kBlobPulse = 0.05F;
constexpr float kBlobPulseSpeed = 3.5F;

/// Answers the wrist.
GameObject& DressLimb(BallMover& ball, const SkinDesign& skin) {
  const bool isHand = ball.type() == BallType::Hand;
  // Two objects, because Posture sets the wrist's rotation while the blob below it is handed to
  // the scaler. The blob's forward offset turns with the wrist.
  GameObject& wrist = ball.config.visual->AddChild("Wrist");
  GameObject& blob = wrist.AddChild("Blob", kBlobForward);
  blob.Add<MeshRenderer>({.mesh = isHand ? HandMesh(skin) : FootMesh(skin)});
  blob.Add<BlobScaler>({.transform = blob, .pulseAmp = kBlobPulse, .pulseSpeed = kBlobPulseSpeed});
  ball.config.bloodFX = AddBleeding(ball.gameObject(), skin.limbs);
  return wrist;
}

void AddLimbTube(GameObject& root, Ref<Posture> posture, int limb, const SkinDesign& skin) {
  // Called after this function has returned, so it holds its own reference and index. With the
  // limb gone it leaves `points` as it got them.
  const auto path = [posture, limb](std::vector<Vec3>& points) {
    // A limb that was planted on a wall can be destroyed before its creature.
    if (!posture->config.rig.limbs[limb].ball) return;
    const Rope::Points drawn = posture->LimbPath(limb);
    points.assign(drawn.begin(), drawn.end());
  };
  root.AddChild("Limb").Add<TubeRenderer>({.path = path,
                                           .startRadius = kLimbStartRadius,
                                           .endRadius = kLimbEndRadius,
                                           .color = skin.limbs,
                                           .stripeColor = skin.stripeColor,
                                           .stripes = skin.stripes});
}

void AddShield(GameObject& torso, BodyMover::Config& body) {
  const MeshPtr bubble = CachedMesh("shield", [](MeshBuilder& mesh) {
    mesh.Sphere(kShieldRadius,
                {.turn = kFacingCamera, .color = kShieldBlue.WithAlpha(kShieldDensity)});
  });
  // Made for each creature, while the bubble mesh is cached and shared, so fading one shield
  // leaves the others alone.
  body.shieldMaterial =
      MakeMaterial({.color = kClear, .lit = false, .transparent = true, .hollow = 0.92F});
  // The torso sits one neck length below the head, so 0.6 of that centres the bubble between them,
  // a little nearer the head.
  GameObject& shield = torso.AddChild("Shield", kUp * (kNeckLength * 0.6F));
  shield.Add<MeshRenderer>({.mesh = bubble, .material = body.shieldMaterial});
  shield.SetActive(false);
  body.shieldHeadGO = shield;
}

void Dress(GameObject& root, const CreatureRig& rig, const SkinDesign& skin, CreatureMode mode) {
  GameObject& head = root.AddChild("Head model");
  AddHeadAndFace(head, skin);
  GameObject& torso = root.AddChild("Torso model", -kUp * kNeckLength);
  torso.Add<MeshRenderer>({.mesh = TorsoMesh(skin)});

  // The face has to be built before this, or there would be no Eyes to get, nor the Animator read
  // below.
  auto& posture = root.Add<Posture>(
      {.mode = mode, .rig = rig, .head = head, .torso = torso, .eyes = head.Get<Eyes>()});
  for (int limb = 0; limb < kLimbCount; ++limb) {
    // Filled in after Posture is added, which is why it skips a wrist that is not set.
    posture.config.wrists[limb] = DressLimb(*rig.limbs[limb].ball, skin);
    AddLimbTube(root, posture, limb, skin);
  }

  BodyMover::Config& body = rig.body->config;
  body.animator = head.Get<Animator>();
  body.healFXHead = AddHealSparkle(head);
  body.healFXBody = AddHealSparkle(torso);
  AddShield(torso, body);
}

}  // namespace

Template CreatureTemplate(const SkinDesign& skin, CreatureMode mode) {
  return [&skin, mode](GameObject& root) {
    root.SetName(std::string(skin.name));
    Dress(root, AddCreatureRig(root, mode), skin, mode);
  };
}

}  // namespace clamber
