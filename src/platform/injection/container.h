// A scene's injection container: installers say which objects it hands out, and components that are
// Injectable take what they need from it before their OnCreate.
//
//     void Food::Construct(Container& container) { _generator = container.Get<FoodGenerator>(); }
#pragma once

#include <any>
#include <map>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/scene/scene.h"

namespace clamber {

class Container;

/// A second base class for a component that needs something from the container.
class Injectable {
 public:
  /// Once, even on an inactive object. Others may not be constructed yet: only keep references.
  virtual void Construct(Container& container) = 0;

 protected:
  ~Injectable() = default;
};

/// Makes objects with a `T` at their root, injected before any of their callbacks run.
template <class T>
class TemplateFactory final : public Object {
 public:
  explicit TemplateFactory(Container& container) : _container(container) {}

  /// At the origin, unless a pose is given.
  T& Create(const Template& source, Vec3 position = {}, Quat rotation = {}) const;

 private:
  Container& _container;
};

class Container {
 public:
  /// Adds `instance` to those handed out as `T`, which may be an interface. It is not owned.
  template <class T>
  void Bind(Ref<std::type_identity_t<T>> instance) {
    if (!instance) Fail("A missing object was bound as", typeid(T));
    _bindings[typeid(T)].emplace_back(instance);
  }

  /// Binds each of `instances`, in order.
  template <class T>
  void BindAll(const std::vector<Ref<T>>& instances) {
    for (const auto& instance : instances) Bind<T>(instance);
  }

  /// Makes and binds the scene's `TemplateFactory<T>`.
  template <class T>
  void BindFactory() {
    auto factory = std::make_unique<TemplateFactory<T>>(*this);
    Bind<TemplateFactory<T>>(*factory);
    _factories.push_back(std::move(factory));
  }

  /// The single `T`. None, or more than one, raises InvalidOperationError.
  template <class T>
  [[nodiscard]] T& Get() const {
    const auto& bound = BoundAs(typeid(T));
    if (bound.size() != 1) Fail("There must be exactly one binding of", typeid(T));
    return *std::any_cast<Ref<T>>(bound.front());
  }

  /// Every `T` in the order of binding, duplicates included.
  template <class T>
  [[nodiscard]] std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> all;
    for (const std::any& bound : BoundAs(typeid(T))) all.push_back(std::any_cast<Ref<T>>(bound));
    return all;
  }

  /// Constructs every Injectable on `root` and below. An error ends only the one it comes from.
  void Inject(const GameObject& root);

  /// Builds `source` as a root object and injects it before any of its callbacks run.
  GameObject& Instantiate(const Template& source, Vec3 position = {}, Quat rotation = {});

 private:
  [[nodiscard]] const std::vector<std::any>& BoundAs(std::type_index type) const;
  [[noreturn]] static void Fail(const char* problem, std::type_index type);

  std::map<std::type_index, std::vector<std::any>> _bindings;  ///< Each holds a Ref of its type.
  std::vector<std::unique_ptr<Object>> _factories;
};

template <class T>
T& TemplateFactory<T>::Create(const Template& source, Vec3 position, Quat rotation) const {
  return _container.Instantiate(source, position, rotation).template Get<T>();
}

}  // namespace clamber
