// The base of everything that can be referred to safely after it is gone: scene objects,
// components and data assets. Each holds a slot in one table of generations; ending the object
// bumps the generation, which turns every handle to it false.
#pragma once

#include <cstdint>
#include <string>

namespace clamber {

/// Tells whether one object still exists. A default one never did.
class Lifetime {
 public:
  Lifetime() = default;

  [[nodiscard]] bool alive() const { return _slot != nullptr && *_slot == _generation; }
  bool operator==(const Lifetime&) const = default;

 private:
  friend class Object;
  explicit Lifetime(std::uint32_t* slot) : _slot(slot), _generation(*slot) {}

  std::uint32_t* _slot = nullptr;
  std::uint32_t _generation = 0;
};

class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  [[nodiscard]] Lifetime lifetime() const { return _lifetime; }

  /// The name of the most derived class, without namespaces.
  [[nodiscard]] std::string typeName() const;

  /// How the log refers to this object.
  [[nodiscard]] virtual std::string Describe() const { return typeName(); }

 protected:
  /// Turns every handle false now, for objects whose memory has to outlast their life.
  void EndLifetime();

 private:
  Lifetime _lifetime;
};

}  // namespace clamber
