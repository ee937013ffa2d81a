// Dependencies in the order they are injected. Of two that register the same single, the later
// wins.
#pragma once

#include <utility>
#include <vector>

#include "engine/injection/dependency.h"
#include "platform/core/ref.h"

namespace clamber {

class InjectorDependencies {
 public:
  using List = std::vector<Ref<IDependency>>;

  InjectorDependencies() = default;
  explicit InjectorDependencies(List dependencies) : _dependencies(std::move(dependencies)) {}
  /// Keeps those of `objects` that are dependencies.
  explicit InjectorDependencies(const std::vector<Ref<Object>>& objects);

  void AddDependency(Ref<IDependency> dependency) { _dependencies.push_back(dependency); }
  void AddDependencies(const List& dependencies);

  [[nodiscard]] int count() const { return static_cast<int>(_dependencies.size()); }
  Ref<IDependency> operator[](int index) const;

  /// Skips the missing ones. An error in one leaves the rest uninjected.
  void InjectAll() const;

 private:
  List _dependencies;
};

}  // namespace clamber
