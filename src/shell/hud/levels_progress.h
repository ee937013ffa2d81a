// The menu's strip of level cells: the group of levels that the player is in, and how far along.
#pragma once

#include "platform/scene/scene.h"

namespace clamber {

class ILevelsData;
class Image;
class Label;

/// The parts of one cell. Both markers are optional, and start hidden.
class LevelInfoUI final : public Component {
 public:
  struct Config {
    Ref<Label> levelText;
    Ref<Label> currentText;
    Ref<GameObject> previousObject;
    Ref<GameObject> currentObject;
  } config;
};

class LevelsProgress final : public Component {
 public:
  struct Config {
    Template levelsImagesPrefab;  ///< One cell, with a LevelInfoUI on its root.
    Ref<GameObject> contents;
    Ref<Image> progressImage;
    int levelsLenght = 5;
  } config;

  /// Builds the strip. Later calls do nothing.
  void Initialize(const ILevelsData& levelsData);

 private:
  bool _isInited = false;
};

}  // namespace clamber
