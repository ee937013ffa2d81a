// The pieces of a creature in a skin, each built once a run.
#pragma once

#include "content/creature/skins/skin_design.h"

namespace clamber {

inline constexpr float kLimbStartRadius = 0.135F;
inline constexpr float kLimbEndRadius = 0.1F;

MeshPtr HeadMesh(const SkinDesign& skin);
MeshPtr TorsoMesh(const SkinDesign& skin);

// About one unit across, with the wrist or ankle towards -y.
MeshPtr HandMesh(const SkinDesign& skin);
MeshPtr FootMesh(const SkinDesign& skin);

// The features of the face, each around its own centre.
MeshPtr EyeMesh();
MeshPtr PupilMesh();
MeshPtr CrossedEyeMesh();
MeshPtr SmileMesh(const SkinDesign& skin);
MeshPtr OpenMouthMesh(const SkinDesign& skin);

// Where they sit on the head.
std::vector<Part> EyePlaces(const FaceLayout& face);
Part MouthPlace(const FaceLayout& face);

/// The whole creature in one piece, cheering.
MeshPtr PortraitMesh(const SkinDesign& skin);

}  // namespace clamber
