#include "factory/analytics/meta_event_data.h"

#include <algorithm>

namespace clamber::meta {

void EventCounter::Serialize(Archive& archive) {
  archive.Field("Name", name);
  archive.Field("Value", value);
  archive.Field("LastRecord", lastRecord);
  value = std::max(value, 0);
  lastRecord = std::max(lastRecord, 0);
}

EventCounter MetaEventData::GetData(std::string_view name) const {
  const auto found = std::ranges::find(_data.events, name, &EventCounter::name);
  return found != _data.events.end() ? *found : EventCounter{std::string(name)};
}

void MetaEventData::UpdateData(std::string_view name, int value, int record) {
  const auto found = std::ranges::find(_data.events, name, &EventCounter::name);
  if (found == _data.events.end()) {
    _data.events.push_back({std::string(name), value, record});
  } else {
    found->value = value;
    found->lastRecord = std::max(found->lastRecord, record);
  }
  SaveData();
}

}  // namespace clamber::meta
