/*
 * Looks bindings up by type and runs Construct over an object tree, be it a whole scene or one
 * object built from a template.
 */
#include "platform/injection/container.h"

#include <fmt/core.h>

#include "platform/core/guarded.h"
#include "platform/core/type_name.h"

namespace clamber {

void Container::Inject(const GameObject& root) {
  for (const auto& component : root.FindAllInChildren<Component>(Inactive::Include)) {
    if (auto* injectable = dynamic_cast<Injectable*>(component.get())) {
      Guarded(component.get(), [&] { injectable->Construct(*this); });
    }
  }
}

GameObject& Container::Instantiate(const Template& source, Vec3 position, Quat rotation) {
  if (!source) throw NullReferenceError("The template to instantiate is missing");
  // Injection is part of the builder, since after clamber::Instantiate returns it would come too
  // late for the first callbacks.
  const auto injected = [&](GameObject& root) {
    source(root);
    Inject(root);
  };
  return clamber::Instantiate(injected, position, rotation);
}

const std::vector<std::any>& Container::BoundAs(std::type_index type) const {
  // An unbound type gets this shared empty list, so GetAll returns nothing and Get fails on a
  // count of 0.
  static const std::vector<std::any> kNone;
  const auto found = _bindings.find(type);
  return found != _bindings.end() ? found->second : kNone;
}

void Container::Fail(const char* problem, std::type_index type) {
  throw InvalidOperationError(fmt::format("{} {}", problem, TypeName(type)));
}

}  // namespace clamber
