/*
 * Keeps named counters in a saved list that is searched by name. Handlers read copies through
 * GetData and write through UpdateData, which changes or appends an entry and then saves.
 */
#include "factory/analytics/meta_event_data.h"

#include <algorithm>

namespace clamber::meta {

void EventCounter::Serialize(Archive& archive) {
  archive.Field("Name", name);
  archive.Field("Value", value);
  archive.Field("LastRecord", lastRecord);
}

void MetaEventData::OnLoad() {
  LoadData(config.idData, config.initData);
  Repair([this] {
    for (EventCounter& counter : _data.events) {
      // A negative number in the save is raised to 0.
      counter.value = std::max(counter.value, 0);
      counter.lastRecord = std::max(counter.lastRecord, 0);
    }
  });
}

EventCounter MetaEventData::GetData(std::string_view name) const {
  const auto found = std::ranges::find(_data.events, name, &EventCounter::name);
  // An unknown name yields a temporary that is not added to the list, so reading never changes the
  // save.
  return found != _data.events.end() ? *found : EventCounter{std::string(name)};
}

void MetaEventData::UpdateData(std::string_view name, int value, int record) {
  const auto found = std::ranges::find(_data.events, name, &EventCounter::name);
  if (found == _data.events.end()) {
    _data.events.push_back({std::string(name), value, record});
  } else {
    found->value = value;
    // With a record of 50, passing 0 or 25 leaves 50. The value above is simply replaced and may
    // fall.
    found->lastRecord = std::max(found->lastRecord, record);
  }
  SaveData();
}

}  // namespace clamber::meta
