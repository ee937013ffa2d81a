// The GPU's copies of one kind of resource, each kept for as long as its original exists.
#pragma once

#include <memory>
#include <unordered_map>

#include "platform/render/resource.h"

namespace clamber::gl {

template <class Copy>
class ResourceCache {
 public:
  /// Calls `upload(Copy&)` first if the copy is new or out of date.
  template <class Upload>
  Copy& Get(const Resource& resource, Upload&& upload) {
    Entry& entry = _entries[&resource];
    // An expired entry was made for an earlier resource at the same address.
    if (entry.original.expired() || entry.revision != resource.revision()) {
      upload(entry.copy);
      entry.original = resource.weak_from_this();
      entry.revision = resource.revision();
    }
    return entry.copy;
  }

  void DropUnused() {
    std::erase_if(_entries, [](const auto& item) { return item.second.original.expired(); });
  }

 private:
  struct Entry {
    std::weak_ptr<const Resource> original;
    std::uint32_t revision = 0;
    Copy copy;
  };

  std::unordered_map<const Resource*, Entry> _entries;
};

}  // namespace clamber::gl
