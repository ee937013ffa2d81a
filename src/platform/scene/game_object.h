// A node of the scene: a name, a pose relative to its parent, children and components. A parent
// owns its children; everything else holds a Ref. scene.h creates and destroys them.
#pragma once

#include <cassert>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

namespace clamber {

/// Whether a search looks at inactive objects too.
enum class Inactive { Skip, Include };

/// Which pose stays the same when an object changes parent.
enum class Keep { WorldPose, LocalPose };

class GameObject final : public Object {
 public:
  ~GameObject() override;

  [[nodiscard]] const std::string& name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  [[nodiscard]] std::string Describe() const override { return _name; }

  [[nodiscard]] const std::string& tag() const { return _tag; }
  [[nodiscard]] bool HasTag(std::string_view tag) const { return _tag == tag; }
  void SetTag(std::string_view tag) { _tag = tag; }

  /// Not inherited. Set it before the object's colliders are enabled.
  [[nodiscard]] int layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }

  [[nodiscard]] bool activeSelf() const { return _activeSelf; }
  [[nodiscard]] bool activeInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  // Hierarchy.

  /// Null for a root.
  [[nodiscard]] GameObject* parent() const;
  [[nodiscard]] const std::vector<GameObject*>& children() const { return _children; }
  GameObject& AddChild(std::string name, Vec3 localPosition = {}, Quat localRotation = {});
  /// Null makes it a root. It becomes the last of its new siblings.
  void SetParent(GameObject* parent, Keep keep = Keep::WorldPose);
  void SetSiblingIndex(std::size_t index);
  /// True for the object itself too.
  [[nodiscard]] bool IsWithin(const GameObject& ancestor) const;
  /// The first descendant of that name, depth first, or null.
  [[nodiscard]] GameObject* FindChild(std::string_view name) const;

  /// Makes this object a guest of whatever it is parented to: when a host is deactivated or
  /// destroyed, the object goes back under `home` instead of sharing its fate.
  void SetHome(GameObject& home) { _home = home; }

  // Pose.

  [[nodiscard]] Vec3 localPosition() const { return _local.position; }
  [[nodiscard]] Quat localRotation() const { return _local.rotation; }
  [[nodiscard]] Vec3 localScale() const { return _localScale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  [[nodiscard]] Vec3 position() const { return Vec3(worldMatrix()[3]); }
  [[nodiscard]] Quat rotation() const;
  [[nodiscard]] Pose pose() const { return {position(), rotation()}; }
  [[nodiscard]] Vec3 worldScale() const;
  [[nodiscard]] const Mat4& worldMatrix() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetPose(const Pose& pose);

  [[nodiscard]] Vec3 right() const { return rotation() * kRight; }
  [[nodiscard]] Vec3 up() const { return rotation() * kUp; }
  [[nodiscard]] Vec3 forward() const { return rotation() * kForward; }

  /// From this object's space into the world, and back.
  [[nodiscard]] Vec3 TransformPoint(Vec3 local) const;
  [[nodiscard]] Vec3 InverseTransformPoint(Vec3 world) const;

  // Components. `T` may be a base class or an interface in every lookup.

  template <class T>
  T& Add() {
    return static_cast<T&>(Attach(std::make_unique<T>()));
  }

  template <class T>
  T& Add(decltype(T::config) config) {
    auto component = std::make_unique<T>();
    component->config = std::move(config);
    return static_cast<T&>(Attach(std::move(component)));
  }

  [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const {
    return _components;
  }

  /// The first `T` on this object, or null.
  template <class T>
  [[nodiscard]] T* Find() const {
    for (const auto& component : _components) {
      if (T* found = As<T>(*component)) return found;
    }
    return nullptr;
  }

  /// The same for a component that has to be there.
  template <class T>
  [[nodiscard]] T& Get() const {
    T* found = Find<T>();
    if (found == nullptr) throw NullReferenceError("A required component is missing");
    return *found;
  }

  /// On this object or the nearest ancestor that has one.
  template <class T>
  [[nodiscard]] T* FindInParents() const {
    for (const GameObject* object = this; object != nullptr; object = object->_parent) {
      if (T* found = object->Find<T>()) return found;
    }
    return nullptr;
  }

  /// Calls `visit(T&)` for each `T` on this object and its descendants, depth first. It must not
  /// add, move or destroy objects.
  template <class T, class Visitor>
  void ForEachInChildren(Visitor&& visit, Inactive inactive = Inactive::Skip) const {
    for (const auto& component : _components) {
      if (T* found = As<T>(*component)) visit(*found);
    }
    for (const GameObject* child : _children) {
      if (child->_activeSelf || inactive == Inactive::Include) {
        child->ForEachInChildren<T>(visit, inactive);
      }
    }
  }

  template <class T>
  [[nodiscard]] std::vector<Ref<T>> FindAllInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<Ref<T>> all;
    ForEachInChildren<T>([&all](T& found) { all.emplace_back(found); }, inactive);
    return all;
  }

  template <class T>
  [[nodiscard]] T* FindInChildren(Inactive inactive = Inactive::Skip) const {
    T* first = nullptr;
    ForEachInChildren<T>([&first](T& found) { first = first ? first : &found; }, inactive);
    return first;
  }

  /// How physics reaches this object's live components.
  void SendContact(ContactEvent event, const Contact& contact);

 private:
  template <class T>
  static T* As(Component& component) {
    if constexpr (std::is_final_v<T>) {
      // Nothing derives from T, so only T itself will do. Comparing the addresses of type_infos
      // spares the name comparisons of a failed dynamic_cast, which are a good part of a frame.
      // That relies on one type_info a type, as in a game linked statically into one program: a
      // type built into a shared library of hidden symbols, or a plugin, would have its own, and
      // be found nowhere. Debug builds check it.
      T* const found = &typeid(component) == &typeid(T) ? static_cast<T*>(&component) : nullptr;
      assert(found == dynamic_cast<T*>(&component) && "a type has two type_infos");
      return found;
    } else {
      return dynamic_cast<T*>(&component);
    }
  }

  friend class World;
  explicit GameObject(std::string name) : _name(std::move(name)) {}

  Component& Attach(std::unique_ptr<Component> component);
  void RefreshActive();
  void PropagateActive(std::vector<Ref<Component>>& affected);
  void SendGuestsHome(const GameObject& leaving);
  void NotifyParentChanged();
  void MarkMoved();
  void RefreshWorldPose() const;

  std::string _name;
  std::string _tag;
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
  bool _keptAcrossLoads = false;
  bool _dying = false;

  GameObject* _parent = nullptr;  ///< The world's hidden top object for a root.
  std::vector<GameObject*> _children;
  Ref<GameObject> _home;
  std::vector<std::unique_ptr<Component>> _components;

  Pose _local;
  Vec3 _localScale{1};

  // The world pose is worked out when asked for. If an object's is stale, so are its descendants'.
  mutable bool _worldStale = true;
  mutable Quat _worldRotation;
  mutable Mat4 _worldMatrix{1};
};

}  // namespace clamber
