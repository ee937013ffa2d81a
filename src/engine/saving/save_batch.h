// Makes one write of the many that a record would get while an event goes round its listeners.
// While a batch exists, SaveData only notes the record. When the outermost batch ends, each noted
// record is written once, in the order in which they were first saved.
//
// A batch is a local of one operation. Never keep one across a co_await.
#pragma once

#include <vector>

namespace clamber {

class IData;

class SaveBatch {
 public:
  SaveBatch();
  SaveBatch(const SaveBatch&) = delete;
  SaveBatch& operator=(const SaveBatch&) = delete;
  ~SaveBatch();

  /// Answers false if there is no batch, and the caller has to write `record` itself.
  static bool Defer(IData& record);

 private:
  static inline SaveBatch* _outermost = nullptr;

  std::vector<IData*> _records;
};

}  // namespace clamber
