// One saved value, named by a key and a file. It reads the file once, before its first use of any
// kind; from then on the value in memory is the one that counts.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/saving/object_saver.h"
#include "platform/core/errors.h"
#include "platform/storage/save_file.h"

namespace clamber {

template <class T>
class IField {
 public:
  virtual ~IField() = default;
  [[nodiscard]] virtual const T& value() const = 0;
  [[nodiscard]] virtual bool hasValue() const = 0;
  [[nodiscard]] virtual const std::string& fileName() const = 0;
};

template <class T>
class FieldKey final : public IField<T> {
 public:
  /// `value` stands until something is stored. `fileName` has neither folder nor extension.
  FieldKey(std::string key, std::string fileName, T value = {}, bool autoSave = true)
      : _key(std::move(key)),
        _fileName(std::move(fileName)),
        _value(std::move(value)),
        _autoSave(autoSave) {
    if (_fileName.empty()) throw ArgumentNullError("The path file has a null value!.");
  }

  static std::string FilePath(std::string_view fileName) {
    return ObjectSaver::GetSavingPath(fileName);
  }

  [[nodiscard]] const std::string& key() const { return _key; }
  [[nodiscard]] const std::string& fileName() const override { return _fileName; }
  [[nodiscard]] bool hasValue() const override { return File().KeyExists(_key); }

  [[nodiscard]] const T& value() const override {
    if (!std::exchange(_isLoaded, true)) _value = File().Load(_key, _value);
    return _value;
  }

  void SetValue(T newValue) {
    if (newValue == value()) return;
    _value = std::move(newValue);
    if (_autoSave) Save();
  }

  void Save() const { File().Save(_key, value()); }

 private:
  [[nodiscard]] SaveFile File() const { return SaveFile(FilePath(_fileName)); }

  std::string _key;
  std::string _fileName;
  mutable T _value;
  mutable bool _isLoaded = false;
  bool _autoSave;
};

}  // namespace clamber
