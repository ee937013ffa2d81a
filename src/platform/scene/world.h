// Owns the scene objects and drives their components' life cycle. Private to the platform: the game
// goes through scene.h, and Application calls the phases in order.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/game_object.h"

namespace clamber {

class World {
 public:
  using Components = std::vector<Ref<Component>>;

  GameObject& top() { return _top; }

  /// Runs `build`, holding back the callbacks of what it adds until the outermost build is done.
  void Build(const std::function<void()>& build);
  void Adopt(Component& component);
  void QueueStart(Component& component);

  /// Creates, enables or disables each component, as the state of its object now demands.
  static void RefreshLifeCycle(Components& components);

  void RunStarts();
  void Run(Tick tick);

  void DestroyLater(GameObject& object) { _doomedObjects.emplace_back(object); }
  void DestroyLater(Component& component) { _doomedComponents.emplace_back(component); }
  void DestroyNow(GameObject& object);
  /// Carries out the destructions asked for and frees the memory. No callback may be running.
  void Sweep();
  void DestroyEverything();

  static void Keep(GameObject& root) { root._keptAcrossLoads = true; }
  void RegisterScene(std::string name, std::function<void()> build);
  void RequestScene(std::string_view name);
  void LoadRequestedScene();
  [[nodiscard]] const std::string& activeScene() const { return _activeScene; }

 private:
  struct TickList {
    Components members;  ///< In calling order.
    Components joining;
  };

  static bool RunsBefore(const Ref<Component>& a, const Ref<Component>& b);
  static void SortIntoCallingOrder(Components& components);
  static void Condemn(GameObject& object, Components& components);
  static void EndLifetimes(GameObject& object);

  void FinishBuild();
  void DestroyNow(Component& component);
  /// Destroys the objects as one, so that each can still reach the others from its last callbacks.
  void DestroyTogether(const std::vector<GameObject*>& objects);

  GameObject _top{"World"};
  std::uint64_t _componentsCreated = 0;

  int _buildDepth = 0;
  Components _unwired;
  Components _unstarted;
  std::array<TickList, 3> _ticks;  ///< By Tick.

  std::vector<Ref<GameObject>> _doomedObjects;
  Components _doomedComponents;
  std::vector<std::unique_ptr<Object>> _remains;

  std::map<std::string, std::function<void()>, std::less<>> _scenes;
  std::string _activeScene;
  std::optional<std::string> _requestedScene;
};

}  // namespace clamber
