// Flat shapes for the ground. Positions and sizes are along x and z.
#pragma once

#include "platform/render/mesh_builder.h"

namespace clamber::hall {

/// What is painted over what. Each coat lies a hair above the one before.
enum class Coat { Ground, Cover, Line, Pad, Rim, Emblem };

struct Area {
  Vec2 center;
  Vec2 size;
};

void Patch(MeshBuilder& mesh, Vec2 center, Vec2 size, Color color, Coat coat = Coat::Ground);
void Shape(MeshBuilder& mesh, Vec2 center, const std::vector<Vec2>& outline, Color color, Coat coat,
           float turn = 0);

/// Tiles that lie wholly within one of the `hidden` areas are left out, since a software renderer
/// pays as much for what is painted over as for what shows.
void Checker(MeshBuilder& mesh, Vec2 center, Vec2 size, Vec2Int tiles, Color light, Color dark,
             Coat coat = Coat::Ground, const std::vector<Area>& hidden = {});

/// `count` dashes, with gaps of half their length, along a line parallel to x or z.
void Dashes(MeshBuilder& mesh, Vec2 from, Vec2 to, int count, float width, Color color, Coat coat);

/// A band of slanted yellow and dark stripes along x.
void HazardBand(MeshBuilder& mesh, Vec2 center, Vec2 size);

/// A place to stand: a rounded square with a white rim, and an emblem on it.
void Pad(MeshBuilder& mesh, Vec2 center, float size, Color color, const std::vector<Vec2>& emblem,
         float emblemTurn = 0);

/// About one unit across. The arrow points along +y, which is north on the ground.
std::vector<Vec2> ArrowOutline();
std::vector<Vec2> PlusOutline();

}  // namespace clamber::hall
