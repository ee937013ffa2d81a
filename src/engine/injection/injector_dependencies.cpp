/*
 * Collects dependencies in a list, by cast or directly, and later injects them in that order.
 */
#include "engine/injection/injector_dependencies.h"

namespace clamber {

InjectorDependencies::InjectorDependencies(const std::vector<Ref<Object>>& objects) {
  for (const Ref<Object>& object : objects) {
    // The cast gives null both for a missing object and for one that is no dependency, so neither
    // is added.
    if (auto* dependency = dynamic_cast<IDependency*>(object.get())) AddDependency(dependency);
  }
}

void InjectorDependencies::AddDependencies(const List& dependencies) {
  _dependencies.insert(_dependencies.end(), dependencies.begin(), dependencies.end());
}

Ref<IDependency> InjectorDependencies::operator[](int index) const {
  if (index < 0 || index >= count()) throw ArgumentOutOfRangeError("No dependency at that index");
  return _dependencies[index];
}

void InjectorDependencies::InjectAll() const {
  for (const Ref<IDependency>& dependency : _dependencies) {
    // Checked only now, as an object may be destroyed after it was added.
    if (dependency) dependency->Inject();
  }
}

}  // namespace clamber
