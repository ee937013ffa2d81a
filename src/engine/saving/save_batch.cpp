/*
 * Collects records in the outermost batch alone; nested batches stay empty and end without
 * writing.
 */
#include "engine/saving/save_batch.h"

#include <algorithm>

#include "engine/saving/saved_asset.h"

namespace clamber {

SaveBatch::SaveBatch() {
  if (_outermost == nullptr) _outermost = this;
}

SaveBatch::~SaveBatch() {
  if (_outermost != this) return;
  // Cleared before the loop, because SaveData asks Defer first and would otherwise be noted again
  // instead of writing.
  _outermost = nullptr;
  for (IData* record : _records) record->SaveData();
}

bool SaveBatch::Defer(IData& record) {
  if (_outermost == nullptr) return false;
  std::vector<IData*>& records = _outermost->_records;
  if (std::ranges::find(records, &record) == records.end()) records.push_back(&record);
  return true;
}

}  // namespace clamber
