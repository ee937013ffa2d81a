// What meshes and textures have in common. They are plain data, shared by pointer and usable with
// no graphics context; the renderer keeps a copy on the GPU, renews it when the revision changes
// and frees it when the resource is gone.
#pragma once

#include <cstdint>
#include <memory>

namespace clamber {

class Resource : public std::enable_shared_from_this<Resource> {
 public:
  [[nodiscard]] std::uint32_t revision() const { return _revision; }

 protected:
  void MarkChanged() { ++_revision; }

 private:
  std::uint32_t _revision = 1;
};

}  // namespace clamber
