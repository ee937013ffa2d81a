/*
 * Gives the game free functions over the World of the run, which owns the objects and does the
 * work. Root objects are children of its hidden top object. Instantiate dresses its new object
 * inside a World::Build, so callbacks wait until the template is through.
 */
#include "platform/scene/scene.h"

#include "platform/core/run.h"
#include "platform/scene/world.h"

namespace clamber {

GameObject& CreateObject(std::string name, Vec3 position, Quat rotation) {
  return PerRun<World>().top().AddChild(std::move(name), position, rotation);
}

GameObject& Instantiate(const Template& source, Vec3 position, Quat rotation, GameObject* parent) {
  if (!source) throw NullReferenceError("The template to instantiate is missing");
  auto& world = PerRun<World>();
  GameObject& root = (parent != nullptr ? *parent : world.top()).AddChild("Instance");
  root.SetPose({position, rotation});
  world.Build([&] {
    try {
      source(root);
    } catch (...) {
      // Destroyed while the build is still open, so that World::FinishBuild finds these components
      // gone and wires none of them.
      world.DestroyNow(root);
      throw;
    }
  });
  return root;
}

GameObject& Instantiate(const Template& source, GameObject& parent) {
  return Instantiate(source, parent.position(), parent.rotation(), &parent);
}

void Destroy(GameObject& object) { PerRun<World>().DestroyLater(object); }
void Destroy(Component& component) { PerRun<World>().DestroyLater(component); }
void DestroyImmediately(GameObject& object) { PerRun<World>().DestroyNow(object); }
void KeepAcrossLoads(GameObject& root) { World::Keep(root); }

void Scenes::Register(std::string name, std::function<void()> build) {
  PerRun<World>().RegisterScene(std::move(name), std::move(build));
}
// An unknown name throws here, at the call, not when the scene is due to load.
void Scenes::Load(std::string_view name) { PerRun<World>().RequestScene(name); }
const std::string& Scenes::activeName() { return PerRun<World>().activeScene(); }
const GameObject& Scenes::top() { return PerRun<World>().top(); }

}  // namespace clamber
