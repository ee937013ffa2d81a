// Making, finding and destroying objects, and loading scenes.
//
// A template is a function that dresses an empty object with children and components; a scene is a
// function that creates root objects. No callback runs until the outermost of them has returned, so
// they can wire everything to everything in any order.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/game_object.h"

namespace clamber {

using Template = std::function<void(GameObject& root)>;

/// A new, empty root object.
GameObject& CreateObject(std::string name, Vec3 position = {}, Quat rotation = {});

/// Builds `source` at a world pose, under `parent` if there is one. An empty template raises
/// NullReferenceError; if the template throws, nothing of it is left.
GameObject& Instantiate(const Template& source, Vec3 position = {}, Quat rotation = {},
                        GameObject* parent = nullptr);

/// Builds `source` at the origin of `parent`.
GameObject& Instantiate(const Template& source, GameObject& parent);

/// Destroys the object and its descendants at the end of the frame.
void Destroy(GameObject& object);
void Destroy(Component& component);

/// Destroys them now. Their memory lasts until the end of the frame, so the caller may be among
/// them.
void DestroyImmediately(GameObject& object);

/// Lets a root object outlast scene loads.
void KeepAcrossLoads(GameObject& root);

class Scenes {
 public:
  static void Register(std::string name, std::function<void()> build);

  /// Replaces the open scene at the end of the frame. The last request of a frame wins.
  static void Load(std::string_view name);

  /// Empty before the first load.
  static const std::string& activeName();

  /// The hidden parent of all root objects, from which to walk the whole scene.
  static const GameObject& top();
};

/// Every `T` in the scene, in an order that is the same on each load. Too slow for every frame.
template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
  return Scenes::top().FindAllInChildren<T>(inactive);
}

template <class T>
T* FindFirst(Inactive inactive = Inactive::Skip) {
  return Scenes::top().FindInChildren<T>(inactive);
}

}  // namespace clamber
