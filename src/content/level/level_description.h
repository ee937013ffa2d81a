// A level that has been read and found sound. Making one needs no scene, so every level can be
// checked when the game starts. docs/levels.md describes the files.
#pragma once

#include <string>
#include <vector>

#include "content/level/walls/wall_outline.h"
#include "platform/scene/scene.h"

namespace clamber {

struct TiledMap;

struct LevelWall {
  std::string name;
  ConvexShape shape;
  bool isIce = false;
};

/// Anything in a level but its still walls. The objects of all pieces are made and placed, side by
/// side, before any is built, so a piece can find another by name.
struct LevelPiece {
  std::string name;
  Pose pose;
  Template build;
};

struct LevelDescription {
  std::string fileName;
  Vec2 size;   ///< From the origin.
  Pose start;  ///< Its up direction is the way the creature walks in.
  Vec3 finish;
  std::vector<Vec3> route;  ///< Way points from start to finish; none if the map has no route.
  std::vector<LevelWall> walls;
  std::vector<LevelPiece> pieces;
};

/// Raises an AssetError that names the file and the object at fault.
LevelDescription DescribeLevel(const TiledMap& map);

/// The same for a .tmx file.
LevelDescription ReadLevel(const std::string& path);

}  // namespace clamber
