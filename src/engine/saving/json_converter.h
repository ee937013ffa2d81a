// A record as one line of JSON and back. Failures are logged as warnings, never raised.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/storage/archive.h"

namespace clamber {

class JsonConverter {
 public:
  /// "{ }" on failure.
  template <class T>
  static std::string ObjectToJson(T object) {
    return Write([&object](Archive archive) { archive.Value(object); });
  }

  /// Overwrites the fields that `contents` has. On failure the object is left as it was.
  template <class T>
  static bool JsonToObject(T& object, std::string_view contents) {
    T copy = object;
    if (!Read(contents, [&copy](Archive archive) { archive.Value(copy); })) return false;
    object = std::move(copy);
    return true;
  }

 private:
  static std::string Write(const std::function<void(Archive)>& write);
  static bool Read(std::string_view contents, const std::function<void(Archive)>& read);
};

}  // namespace clamber
