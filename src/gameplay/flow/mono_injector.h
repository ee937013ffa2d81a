// Fills the DIContainer when a scene starts, before any other component can look into it.
#pragma once

#include <vector>

#include "engine/injection/injector_dependencies.h"
#include "platform/scene/component.h"

namespace clamber {

class MonoInjector final : public Component {
 public:
  struct Config {
    /// Components and data assets. Of two that offer the same single, the later wins.
    std::vector<Ref<Object>> dependencies;
  } config;

  [[nodiscard]] int executionOrder() const override { return kBeforeEverything; }

 private:
  static constexpr int kBeforeEverything = -10000;

  void OnCreate() override { InjectorDependencies(config.dependencies).InjectAll(); }
};

}  // namespace clamber
