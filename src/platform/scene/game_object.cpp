/*
 * Keeps the scene tree and two values derived from it: whether an object is active in the
 * hierarchy, and its world pose. Activity is pushed down at once: RefreshActive updates the flags
 * of the subtree, then has World run the callbacks. The world pose is pulled: a change merely
 * marks the subtree stale through MarkMoved, and the next read rebuilds the matrix from the
 * parent's. SetParent touches both, so it settles links and pose before it calls RefreshActive.
 */
#include "platform/scene/game_object.h"

#include <algorithm>

#include "platform/core/run.h"
#include "platform/scene/world.h"

namespace clamber {
namespace {

/// Every object has room for this many, so that moving one under it during play seldom allocates.
constexpr std::size_t kSpareChildren = 4;

/// `a / b`, with zero where a scale has collapsed.
Vec3 Unscale(Vec3 a, Vec3 b) {
  return {b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0, b.z != 0 ? a.z / b.z : 0};
}

}  // namespace

GameObject::~GameObject() {
  for (const GameObject* child : _children) delete child;
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  // Guests leave before the flag falls, so one that is active, with an active home, sees no
  // OnDisable in between.
  if (!active) SendGuestsHome(*this);
  _activeSelf = active;
  RefreshActive();
}

GameObject* GameObject::parent() const {
  return _parent != nullptr && _parent->_parent != nullptr ? _parent : nullptr;
}

GameObject& GameObject::AddChild(std::string name, Vec3 localPosition, Quat localRotation) {
  auto* child = new GameObject(std::move(name));
  _children.push_back(child);
  child->_children.reserve(kSpareChildren);
  child->_parent = this;
  child->_activeInHierarchy = _activeInHierarchy;
  child->_local = {localPosition, localRotation};
  return *child;
}

void GameObject::SetParent(GameObject* parent, Keep keep) {
  GameObject& target = parent != nullptr ? *parent : PerRun<World>().top();
  if (&target == _parent || _dying) return;
  if (target.IsWithin(*this)) throw ArgumentError("An object cannot be its own ancestor");

  // Both are read through the old parent, so they must be taken before the links change.
  const Pose worldPose = pose();
  const Vec3 scale = worldScale();
  std::erase(_parent->_children, this);
  _parent = &target;
  target._children.push_back(this);
  MarkMoved();
  if (keep == Keep::WorldPose) {
    // A world scale of 2 under a target of scale 4 becomes 0.5. It is written without MarkMoved,
    // since the call above has already made the pose stale.
    _localScale = Unscale(scale, target.worldScale());
    SetPose(worldPose);
  }
  NotifyParentChanged();
  RefreshActive();
}

void GameObject::SetSiblingIndex(std::size_t index) {
  auto& siblings = _parent->_children;
  // Taken out first, so the index counts the other siblings: A of A, B, C moved to 1 gives B, A,
  // C, and 9 puts it last.
  std::erase(siblings, this);
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())),
                  this);
}

bool GameObject::IsWithin(const GameObject& ancestor) const {
  return this == &ancestor || (_parent != nullptr && _parent->IsWithin(ancestor));
}

GameObject* GameObject::FindChild(std::string_view name) const {
  for (GameObject* child : _children) {
    if (child->_name == name) return child;
    if (GameObject* found = child->FindChild(name)) return found;
  }
  return nullptr;
}

void GameObject::SetLocalPosition(Vec3 position) {
  if (position == _local.position) return;
  _local.position = position;
  MarkMoved();
}

void GameObject::SetLocalRotation(Quat rotation) {
  if (rotation == _local.rotation) return;
  _local.rotation = glm::normalize(rotation);
  MarkMoved();
}

void GameObject::SetLocalScale(Vec3 scale) {
  if (scale == _localScale) return;
  _localScale = scale;
  MarkMoved();
}

Quat GameObject::rotation() const {
  if (_worldStale) RefreshWorldPose();
  return _worldRotation;
}

Vec3 GameObject::worldScale() const {
  return _parent != nullptr ? _parent->worldScale() * _localScale : _localScale;
}

const Mat4& GameObject::worldMatrix() const {
  if (_worldStale) RefreshWorldPose();
  return _worldMatrix;
}

void GameObject::SetPosition(Vec3 position) {
  SetLocalPosition(_parent != nullptr ? _parent->InverseTransformPoint(position) : position);
}

void GameObject::SetRotation(Quat rotation) {
  SetLocalRotation(_parent != nullptr ? Inverse(_parent->rotation()) * rotation : rotation);
}

void GameObject::SetPose(const Pose& pose) {
  SetPosition(pose.position);
  SetRotation(pose.rotation);
}

Vec3 GameObject::TransformPoint(Vec3 local) const { return Vec3(worldMatrix() * Vec4(local, 1)); }

Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
  // The ancestors' transforms are undone first, then this object's own: position, rotation, scale.
  // At x = 1 with a scale of 2, unrotated and without a parent, world 5 becomes (5 - 1) / 2 = 2.
  const Vec3 inParent = _parent != nullptr ? _parent->InverseTransformPoint(world) : world;
  return Unscale(Inverse(_local.rotation) * (inParent - _local.position), _localScale);
}

// The loops below go by index where a callback may add components or children.

void GameObject::SendContact(ContactEvent event, const Contact& contact) {
  for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->Receive(event, contact);
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
  Component& attached = *_components.emplace_back(std::move(component));
  attached._gameObject = this;
  PerRun<World>().Adopt(attached);
  return attached;
}

void GameObject::RefreshActive() {
  std::vector<Ref<Component>> affected;
  // All flags in the subtree change before the first life-cycle callback, which therefore sees no
  // half-updated tree.
  PropagateActive(affected);
  World::RefreshLifeCycle(affected);
}

void GameObject::PropagateActive(std::vector<Ref<Component>>& affected) {
  const bool active = _activeSelf && (_parent == nullptr || _parent->_activeInHierarchy);
  if (active == _activeInHierarchy) return;
  _activeInHierarchy = active;
  for (const auto& component : _components) {
    if (!active) component->StopAllRoutines();
    affected.emplace_back(*component);
  }
  for (GameObject* child : _children) child->PropagateActive(affected);
}

void GameObject::SendGuestsHome(const GameObject& leaving) {
  // Backwards, because SetParent erases the child from this list and shifts only entries already
  // visited.
  for (std::size_t i = _children.size(); i-- > 0;) {
    GameObject& child = *_children[i];
    GameObject* home = child._home.get();
    // A home within the leaving subtree would go down with it, so such a child stays and only
    // guests below it are sought.
    if (home != nullptr && !home->IsWithin(leaving)) {
      child.SetParent(home);
    } else {
      child.SendGuestsHome(leaving);
    }
  }
}

void GameObject::NotifyParentChanged() {
  for (std::size_t i = 0; i < _components.size(); ++i) {
    if (_components[i]->_created) _components[i]->Call(&Component::OnParentChanged);
  }
  for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->NotifyParentChanged();
}

void GameObject::MarkMoved() {
  // Descendants of a stale object are stale already, so repeated moves between two reads cost one
  // walk and one OnMoved.
  if (_worldStale) return;
  _worldStale = true;
  for (const auto& component : _components) {
    if (component->_live) component->OnMoved();
  }
  for (GameObject* child : _children) child->MarkMoved();
}

void GameObject::RefreshWorldPose() const {
  Mat4 local = glm::mat4_cast(_local.rotation);
  // Scaling the rotation's columns makes scale apply first, then rotation, then the position.
  for (int axis = 0; axis < 3; ++axis) local[axis] *= _localScale[axis];
  local[3] = Vec4(_local.position, 1);
  // The parent's worldMatrix() has to come first: it refreshes a stale parent, and the next line
  // reads _worldRotation directly.
  _worldMatrix = _parent != nullptr ? _parent->worldMatrix() * local : local;
  _worldRotation = _parent != nullptr ? _parent->_worldRotation * _local.rotation : _local.rotation;
  _worldStale = false;
}

}  // namespace clamber
