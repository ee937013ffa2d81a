/*
 * Builds the face as a small tree under the head and gives it an Animator that poses the tree by
 * mood. Moods, blinks and gaze each work on a different object, so they add up without overwriting
 * one another: a mood scales the eye, a blink flattens the lid inside it, and the gaze slides the
 * pupil on the lid. Sizes and positions that come from the skin are kept on parents that none of
 * them touch.
 */
#include "content/creature/face.h"

#include "content/creature/creature_meshes.h"
#include "gameplay/tags.h"
#include "platform/animation/animator.h"
#include "platform/animation/easing.h"
#include "platform/animation/tween.h"
#include "platform/render/mesh_renderer.h"

namespace clamber {
namespace {

constexpr float kGazeReach = 0.062F;
constexpr float kShortestStare = 1.2F;
constexpr float kLongestStare = 4;
constexpr float kBlinkSeconds = 0.18F;
constexpr float kBlinkDepth = 0.92F;
constexpr float kBiteSeconds = 0.5F;
constexpr float kShockSeconds = 0.9F;
constexpr float kMoodBlend = 0.08F;

/// What the moods move. At rest the crosses and the open mouth are scaled to nothing.
struct Features {
  Ref<GameObject> skull;
  std::vector<Ref<GameObject>> eyes;
  std::vector<Ref<GameObject>> crosses;
  Ref<GameObject> smile;
  Ref<GameObject> openMouth;

  void ScaleEyes(float width, float height) const {
    for (const auto& eye : eyes) eye->SetLocalScale({width, height, width});
  }
  // Both mouths share one place, so the smile has to vanish whenever the other one shows.
  void OpenMouth(float width, float height) const {
    smile->SetLocalScale(0);
    openMouth->SetLocalScale({width, height, 1});
  }
  void Squash(float amount) const { skull->SetLocalScale({1 + amount, 1 - amount, 1}); }

  void Dazed(float time) const {
    ScaleEyes(1, 0.55F);
    smile->SetLocalScale({0.7F, 0.5F, 1});
    skull->SetLocalRotation(Euler(0, 0, 7 * Wave(time, 1.4F)));
  }

  // With `open` at 1 the eyes narrow to 0.6 and the mouth is 1.4 both ways; at 0 the mouth is a
  // slit, 0.9 by 0.25.
  void Bite(float time) const {
    const float open = Pulse(time / kBiteSeconds);
    ScaleEyes(1, 1 - 0.4F * open);
    OpenMouth(0.9F + 0.5F * open, 0.25F + 1.15F * open);
    Squash(-0.1F * Wave(time, kBiteSeconds));
  }

  void Shock(float time) const {
    // Falls from 1 to 0 over the mood, so the shake dies out before the face returns to live: its
    // factor is 12 at first and 6 after 0.45 seconds.
    const float fresh = 1 - time / kShockSeconds;
    ScaleEyes(1.15F, 1.3F);
    OpenMouth(0.65F, 0.85F);
    skull->SetLocalRotation(Euler(0, 0, 12 * fresh * Wave(time, 0.14F)));
  }

  void Dead(float) const {
    // Hides the lids and pupils too, as they hang below the eyes. The crosses hang from the
    // sockets, so they still show.
    ScaleEyes(0, 0);
    for (const auto& cross : crosses) cross->SetLocalScale(1);
    OpenMouth(0.8F, 0.4F);
    skull->SetLocalRotation(Euler(0, 0, 24));
  }
};

// Carries the skin's position, turn and size on an object of its own. Moods can then set plain
// scales on what is below, where 1 always means the skin's normal size.
GameObject& AddPlace(GameObject& parent, const Part& place) {
  GameObject& object = parent.AddChild("Place", place.at, Euler(place.turn));
  object.SetLocalScale(place.scale);
  return object;
}

GameObject& AddFeature(GameObject& parent, std::string name, MeshPtr mesh, float scale = 1) {
  GameObject& feature = parent.AddChild(std::move(name));
  feature.SetLocalScale(scale);
  feature.Add<MeshRenderer>({.mesh = std::move(mesh), .shadows = Shadows::None});
  return feature;
}

Animator::Config Moods(const Features& features) {
  constexpr AnimatorId kLive = Tags::kLiveParam;
  constexpr AnimatorId kIdle = Tags::kIdleParam;
  constexpr AnimatorId kBite = Tags::kBiteParam;
  constexpr AnimatorId kShock = Tags::kShockParam;
  constexpr AnimatorId kDead = Tags::kDeadParam;
  const auto pose = [&features](void (Features::*mood)(float) const) {
    // Copies `features`, because the animator keeps these functions after the caller's local is
    // gone.
    return [features, mood](const Animator&, float time) { (features.*mood)(time); };
  };

  // Whatever a pose changes has to be among the parts. Live has no pose of its own: it is the
  // parts at rest.
  Animator::Config moods{.parts = {features.skull, features.smile, features.openMouth},
                         .states = {{kLive},
                                    {kIdle, pose(&Features::Dazed)},
                                    {kBite, pose(&Features::Bite), kBiteSeconds},
                                    {kShock, pose(&Features::Shock), kShockSeconds},
                                    {kDead, pose(&Features::Dead), 0}}};
  moods.parts.insert(moods.parts.end(), features.eyes.begin(), features.eyes.end());
  moods.parts.insert(moods.parts.end(), features.crosses.begin(), features.crosses.end());

  auto& transitions = moods.transitions;
  for (const AnimatorId lasting : {kDead, kIdle, kLive}) {
    transitions.push_back({.to = lasting, .when = OnTrigger(lasting), .blend = kMoodBlend});
  }
  for (const AnimatorId passing : {kBite, kShock}) {
    // A coin may still reach a dead body, and must not wake its face.
    const auto whileAlive = [passing](const Animator& animator) {
      return animator.IsTriggered(passing) && animator.state() != Tags::kDeadParam;
    };
    transitions.push_back({.to = passing, .when = whileAlive, .blend = kMoodBlend});
    // Back to live, not to the mood before, so a bite or a shock also ends a daze.
    transitions.push_back(
        {.from = passing, .to = kLive, .when = OnFinished(), .blend = kMoodBlend});
  }
  return moods;
}

}  // namespace

void Eyes::SetGaze(Vec2 gaze) {
  // At full gaze the pupil's edge is at 0.122 + 0.062 = 0.184, still within the white's 0.192. The
  // depth stays 0 because the pupil's mesh has its own.
  for (const auto& pupil : config.pupils) pupil->SetLocalPosition({gaze * kGazeReach, 0});
}

void Eyes::OnEnable() { StartRoutine(BlinkRoutine()); }

Routine Eyes::BlinkRoutine() {
  const auto blink = [this](float t) {
    // At the deepest, a height of 1 - 0.92 = 0.08 is left, so the rim stays visible as a line.
    for (const auto& lid : config.lids) lid->SetLocalScale({1, 1 - kBlinkDepth * Pulse(t), 1});
  };
  for (;;) {
    co_await Seconds(_random.Range(kShortestStare, kLongestStare));
    co_await Ramp(kBlinkSeconds, blink);
  }
}

void AddHeadAndFace(GameObject& head, const SkinDesign& skin) {
  GameObject& skull = head.AddChild("Skull");
  skull.Add<MeshRenderer>({.mesh = HeadMesh(skin)});
  GameObject& mouth = AddPlace(skull, MouthPlace(skin.face));
  Features features{.skull = skull,
                    .smile = AddFeature(mouth, "Smile", SmileMesh(skin)),
                    .openMouth = AddFeature(mouth, "OpenMouth", OpenMouthMesh(skin), 0)};

  Eyes::Config eyes;
  for (const Part& place : EyePlaces(skin.face)) {
    GameObject& socket = AddPlace(skull, place);
    GameObject& eye = socket.AddChild("Eye");
    GameObject& lid = AddFeature(eye, "Lid", EyeMesh());
    eyes.lids.emplace_back(lid);
    // Below the lid, so that a blink flattens the pupil with it.
    eyes.pupils.emplace_back(AddFeature(lid, "Pupil", PupilMesh()));
    features.eyes.emplace_back(eye);
    features.crosses.emplace_back(AddFeature(socket, "Cross", CrossedEyeMesh(), 0));
  }
  head.Add<Eyes>(std::move(eyes));
  head.Add<Animator>(Moods(features));
}

}  // namespace clamber
