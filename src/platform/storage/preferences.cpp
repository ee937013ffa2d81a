/*
 * Both static calls share one PerRun instance, whose map of optionals stands in front of the
 * SaveFile.
 */
#include "platform/storage/preferences.h"

#include <map>

#include "platform/core/environment.h"
#include "platform/core/run.h"
#include "platform/storage/save_file.h"

namespace clamber {
namespace {

class PreferenceFile {
 public:
  /// Empty for a key that has never been set.
  const std::optional<int>& Get(std::string_view key) { return Entry(key); }

  void Set(std::string_view key, int value) {
    std::optional<int>& entry = Entry(key);
    // An unset key holds an empty optional, which equals no int: setting 0 on it is still saved,
    // though GetInt already gave 0 by default.
    if (entry == value) return;
    entry = value;
    _file.Save(key, value);
  }

 private:
  std::optional<int>& Entry(std::string_view key) {
    const auto known = _known.find(key);
    if (known != _known.end()) return known->second;
    // A miss is kept as an empty optional too, so Find runs once per key.
    return _known.emplace(key, _file.Find<int>(key)).first->second;
  }

  SaveFile _file{Folders::data() + "/preferences.json"};
  std::map<std::string, std::optional<int>, std::less<>> _known;
};

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
  return PerRun<PreferenceFile>().Get(key).value_or(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
  PerRun<PreferenceFile>().Set(key, value);
}

}  // namespace clamber
