// The factory's analytics counters, by event name. They last as long as the installation.
#pragma once

#include <string>
#include <vector>

#include "engine/saving/saved_asset.h"

namespace clamber::meta {

struct EventCounter {
  std::string name;
  int value = 0;
  int lastRecord = 0;  ///< The last milestone reported, for counters that have milestones.

  void Serialize(Archive& archive);
};

struct MetaEventRecord {
  static constexpr std::string_view kTypeName = "Meta.MetaEventData+Data";
  static constexpr std::string_view kKeyPrefix = "MetaEventData.";

  std::vector<EventCounter> events;

  void Serialize(Archive& archive) { archive.Field("Events", events); }
};

class MetaEventData final : public SavedAsset<MetaEventRecord> {
 public:
  using Data = MetaEventRecord;

  struct Config {
    int idData = 0;
    Data initData;
  } config;

  /// A counter that was never written reads as 0.
  [[nodiscard]] EventCounter GetData(std::string_view name) const;

  /// Sets the counter and saves. Its last record only ever rises.
  void UpdateData(std::string_view name, int value, int record);

 private:
  void OnLoad() override;
};

}  // namespace clamber::meta
