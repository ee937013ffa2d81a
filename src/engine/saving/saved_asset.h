// A data asset whose record is kept in a save file of its own. The record names its file and key,
// and lists its fields:
//
//     struct ScoreRecord {
//       static constexpr std::string_view kTypeName = "Game.Score";
//       static constexpr std::string_view kKeyPrefix = "Score.";
//       int best = 0;
//       void Serialize(Archive& archive) { archive.Field("best", best); }
//     };
//
//     class ScoreData final : public SavedAsset<ScoreRecord> {
//       void OnLoad() override { LoadData(config.idData); }
//     };
//
// Slot 0 of that is the key "Score.0" in the file "Game.ScoreScore.0.json". The owner calls
// SaveData right after each change: nothing is saved on quitting.
#pragma once

#include <string>
#include <utility>

#include "engine/saving/json_converter.h"
#include "engine/saving/object_saver.h"
#include "engine/saving/save_batch.h"
#include "platform/assets/assets.h"
#include "platform/storage/save_file.h"

namespace clamber {

class IData {
 public:
  virtual ~IData() = default;
  [[nodiscard]] virtual std::string GetKey() const = 0;
  virtual void SaveData() = 0;
};

class IResetData {
 public:
  virtual ~IResetData() = default;
  /// Moves to another slot and starts again from the first-run record, without saving.
  virtual void ResetData(int idData) = 0;
};

template <class Record>
class SavedAsset : public DataAsset, public IData, public IResetData {
 public:
  [[nodiscard]] std::string GetKey() const final {
    return std::string(Record::kKeyPrefix) + std::to_string(_idData);
  }

  void SaveData() final {
    if (!SaveBatch::Defer(*this)) File().Save(GetKey(), _data);
  }

  void ResetData(int idData) override {
    _idData = idData;
    _data = _firstRun;
  }

 protected:
  /// Takes the record of slot `idData`, or `firstRun` if there is none or it is damaged.
  void LoadData(int idData, Record firstRun = {}) {
    _idData = idData;
    _firstRun = std::move(firstRun);
    _data = File().Load(GetKey(), _firstRun);
  }

  /// Runs `mend` on the loaded record, and reports it if that changes anything. A value that makes
  /// no sense then costs the player only that value, where damage costs the whole record.
  template <class Mend>
  void Repair(Mend mend) {
    const std::string loaded = JsonConverter::ObjectToJson(_data);
    mend();
    if (JsonConverter::ObjectToJson(_data) != loaded) ReportOutOfRange();
  }

  void ReportOutOfRange() const { File().ReportOutOfRange(); }

  Record _data;

 private:
  [[nodiscard]] SaveFile File() const {
    return SaveFile(ObjectSaver::GetSavingPathFile<Record>(GetKey()), SaveFile::Holding::OneRecord);
  }

  int _idData = 0;
  Record _firstRun;
};

}  // namespace clamber
