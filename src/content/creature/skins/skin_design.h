// What makes one skin differ from another. All wear the same rig and pull the same faces.
//
// Head and torso are modelled upright around their own centres, facing -z. The head's centre is
// kNeckLength above the torso's.
#pragma once

#include <span>
#include <string_view>

#include "platform/render/mesh_builder.h"

namespace clamber {

inline constexpr float kHeadRadius = 0.62F;
inline constexpr float kTorsoRadius = 0.46F;
inline constexpr float kNeckLength = 0.88F;

enum class HandShape { Mitten, Pincer, Fan };
enum class FootShape { Shoe, Fan };
enum class Teeth { None, Buck, Fangs, Saw };

/// The defaults suit a round head.
struct FaceLayout {
  Vec3 eye{0.23F, 0.1F, -0.54F};  ///< The one on the right of the screen.
  float eyeSize = 1;
  Vec3 mouth{0, -0.26F, -0.575F};
  float mouthWidth = 1;
  float roundness = 1;  ///< How far the features turn outwards: 0 on a flat face.
  Teeth teeth = Teeth::None;
  bool oneEyed = false;
};

struct SkinDesign {
  std::string_view name;
  void (*head)(MeshBuilder&) = nullptr;
  void (*torso)(MeshBuilder&) = nullptr;
  FaceLayout face;
  Color limbs;
  Color stripeColor;
  int stripes = 0;
  Color hands = Color::Hex(0xFFFAF0);
  HandShape handShape = HandShape::Mitten;
  Color feet;
  FootShape footShape = FootShape::Shoe;
};

std::span<const SkinDesign> CommonSkins();
std::span<const SkinDesign> RareSkins();
std::span<const SkinDesign> EpicSkins();

}  // namespace clamber
