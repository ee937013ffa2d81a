// What meshes and textures have in common. They are plain data, shared by pointer and usable with
// no graphics context; the renderer keeps a copy on the GPU, renews it when the revision changes
// and frees it when the resource is gone.
#pragma once

#include <cstdint>
#include <memory>

namespace clamber {

class Resource : public std::enable_shared_from_this<Resource> {
 public:
  /// Counts up as resources are made: an order that does not depend on addresses.
  [[nodiscard]] std::uint64_t serial() const { return _serial; }
  [[nodiscard]] std::uint32_t revision() const { return _revision; }

 protected:
  void MarkChanged() { ++_revision; }

 private:
  static inline std::uint64_t _made = 0;

  std::uint64_t _serial = ++_made;
  std::uint32_t _revision = 1;
};

}  // namespace clamber
