/*
 * Records the order in which a scene calls a component. Each callback goes through Note, which
 * appends the probe's name and the callback's to a trace owned by the test, then hands control to
 * the test's reaction.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/scene.h"

namespace clamber {

using Trace = std::vector<std::string>;

/// Writes each of its callbacks into a trace, and lets a test act from inside them.
class Probe final : public Component {
 public:
  struct Config {
    Trace* trace = nullptr;
    std::string name;
    int order = 0;
    std::function<void(Probe&, std::string_view)> react;
  } config;

  [[nodiscard]] int executionOrder() const override { return config.order; }

  // The entry is written before the reaction runs, so whatever the reaction sets off is traced
  // after it.
  void Note(const std::string& what) {
    if (config.trace != nullptr) config.trace->push_back(config.name + what);
    if (config.react) config.react(*this, what);
  }

 private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnStep() override { Note("step"); }
  void OnUpdate() override { Note("update"); }
  void OnLateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

}  // namespace clamber
