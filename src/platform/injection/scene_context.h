// The owner of a scene's container. Before any other component of the scene is created, it runs
// its installers in order and then injects the whole scene.
#pragma once

#include <limits>
#include <vector>

#include "platform/injection/container.h"

namespace clamber {

/// Declares some of a scene's bindings. It runs before its own OnCreate, so it has only its config.
class Installer : public Component {
 public:
  virtual void InstallBindings(Container& container) = 0;
};

class SceneContext final : public Component {
 public:
  struct Config {
    std::vector<Ref<Installer>> installers;
  } config;

  [[nodiscard]] int executionOrder() const override { return std::numeric_limits<int>::min(); }

  [[nodiscard]] Container& container() { return _container; }

 private:
  void OnCreate() override;

  Container _container;
};

}  // namespace clamber
