/*
 * Wires, starts, ticks and destroys the components of the scene. A new component waits in
 * `_unwired` until the outermost build ends, is then created and made live, and once queued is
 * started by RunStarts, which puts it on the tick lists. Destruction runs the last callbacks, ends
 * the lifetimes and keeps the memory in `_remains` until Sweep. Callbacks may add or destroy
 * objects on the way, so queues are taken out before they are walked and references are checked
 * again before use.
 */
#include "platform/scene/world.h"

#include <algorithm>
#include <iterator>

#include "platform/core/guarded.h"

namespace clamber {

void World::Build(const std::function<void()>& build) {
  ++_buildDepth;
  try {
    build();
  } catch (...) {
    FinishBuild();
    throw;
  }
  FinishBuild();
}

void World::FinishBuild() {
  if (--_buildDepth > 0) return;
  // Taken out first, because a callback below may add components and so open and finish a build of
  // its own. All are marked as wired before the first callback runs.
  Components built = std::exchange(_unwired, {});
  for (const auto& component : built) {
    if (component) component->_wired = true;
  }
  RefreshLifeCycle(built);
}

void World::Adopt(Component& component) {
  component._creationOrder = ++_componentsCreated;
  Build([&] { _unwired.emplace_back(component); });
}

void World::QueueStart(Component& component) {
  component._startQueued = true;
  _unstarted.emplace_back(component);
}

bool World::RunsBefore(const Ref<Component>& a, const Ref<Component>& b) {
  // Order 0 created seventh comes before order 5 created second; equal orders go by age. Creation
  // numbers are unique, so the sort has only one result.
  return std::pair(a->executionOrder(), a->_creationOrder) <
         std::pair(b->executionOrder(), b->_creationOrder);
}

void World::SortIntoCallingOrder(Components& components) {
  std::erase_if(components, [](const Ref<Component>& component) { return !component; });
  std::sort(components.begin(), components.end(), RunsBefore);
}

void World::RefreshLifeCycle(Components& components) {
  SortIntoCallingOrder(components);
  // All are created before the first goes live. A callback may destroy a later component, hence
  // the check in both loops.
  for (const auto& component : components) {
    if (component) component->CreateIfDue();
  }
  for (const auto& component : components) {
    if (component) component->RefreshLive();
  }
}

void World::RunStarts() {
  while (!_unstarted.empty()) {
    Components starting = std::exchange(_unstarted, {});
    SortIntoCallingOrder(starting);
    for (const auto& component : starting) {
      if (!component) continue;
      component->_startQueued = false;
      // Not live any more: it stays unstarted, and with the flag cleared it can be queued again.
      if (!component->_live) continue;
      component->_started = true;
      for (TickList& list : _ticks) list.joining.push_back(component);
      component->Call(&Component::OnStart);
    }
  }
}

void World::Run(Tick tick) {
  static constexpr std::array kCallbacks{&Component::OnStep, &Component::OnUpdate,
                                         &Component::OnLateUpdate};
  RunStarts();
  auto& [members, joining] = _ticks[static_cast<int>(tick)];
  if (!joining.empty()) {
    members.insert(members.end(), joining.begin(), joining.end());
    joining.clear();
    SortIntoCallingOrder(members);
  }
  for (const auto& member : members) {
    Component* component = member.get();
    if (component && component->_live) component->Call(kCallbacks[static_cast<int>(tick)]);
  }
  // Only now, as erasing would shift the list under the loop. Members that are merely not live
  // stay, unless they skip this tick.
  std::erase_if(members, [tick](const auto& member) { return !member || member->Skips(tick); });
}

void World::Condemn(GameObject& object, Components& components) {
  // Marked through the whole tree before any last callback, so that a DestroyNow on one of these
  // objects returns at once.
  object._dying = true;
  for (const auto& component : object._components) components.emplace_back(*component);
  for (GameObject* child : object._children) Condemn(*child, components);
}

void World::EndLifetimes(GameObject& object) {
  object._activeInHierarchy = false;
  // What the last callbacks added to the object is finished here.
  for (std::size_t i = 0; i < object._components.size(); ++i) {
    // Finish was already called on the components that DestroyTogether collected, so it has to
    // bear a second call.
    object._components[i]->Finish();
    object._components[i]->EndLifetime();
  }
  for (std::size_t i = 0; i < object._children.size(); ++i) EndLifetimes(*object._children[i]);
  object.EndLifetime();
}

void World::DestroyTogether(const std::vector<GameObject*>& objects) {
  Components components;
  for (GameObject* object : objects) Condemn(*object, components);
  SortIntoCallingOrder(components);
  // In reverse, so that what was set up first is there for the others to the last.
  for (auto component = components.rbegin(); component != components.rend(); ++component) {
    if (*component) (*component)->Finish();
  }
  for (GameObject* object : objects) {
    EndLifetimes(*object);
    std::erase(object->_parent->_children, object);
    _remains.emplace_back(object);
  }
}

void World::DestroyNow(GameObject& object) {
  if (object._dying) return;
  object.SendGuestsHome(object);
  DestroyTogether({&object});
}

void World::DestroyNow(Component& component) {
  component.Finish();
  component.EndLifetime();
  auto& siblings = component.gameObject()._components;
  const auto owned = std::find_if(siblings.begin(), siblings.end(),
                                  [&](const auto& sibling) { return sibling.get() == &component; });
  _remains.push_back(std::move(*owned));
  siblings.erase(owned);
}

void World::Sweep() {
  // The last callbacks may doom more.
  while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
    for (const auto& component : std::exchange(_doomedComponents, {})) {
      if (component) DestroyNow(*component);
    }
    for (const auto& object : std::exchange(_doomedObjects, {})) {
      if (object) DestroyNow(*object);
    }
  }
  _remains.clear();
}

void World::DestroyEverything() {
  while (!_top._children.empty()) {
    // A copy, because DestroyTogether removes each object from `_children` as it goes. Roots that
    // the last callbacks add are taken in the next round.
    DestroyTogether(std::vector(_top._children));
    Sweep();
  }
}

void World::RegisterScene(std::string name, std::function<void()> build) {
  _scenes[std::move(name)] = std::move(build);
}

void World::RequestScene(std::string_view name) {
  if (!_scenes.contains(name)) throw ArgumentError("No scene is named " + std::string(name));
  _requestedScene = name;
}

void World::LoadRequestedScene() {
  if (!_requestedScene) return;
  // Cleared before the old scene goes, so that a request made by its last callbacks or by the new
  // scene's build is kept for the next load.
  std::string name = *std::exchange(_requestedScene, std::nullopt);

  std::vector<GameObject*> leaving;
  std::copy_if(_top._children.begin(), _top._children.end(), std::back_inserter(leaving),
               [](const GameObject* root) { return !root->_keptAcrossLoads; });
  DestroyTogether(leaving);
  Sweep();

  _activeScene = std::move(name);
  Guarded(nullptr, [this] { Build(_scenes.at(_activeScene)); });
}

}  // namespace clamber
