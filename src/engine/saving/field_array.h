// Saved values by index, sharing one file: element i has the array's key followed by i. An element
// comes into being when it is first asked for.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/saving/field_key.h"

namespace clamber {

template <class T>
class FieldArray {
 public:
  FieldArray(std::string key, std::string fileName, int capacity, bool autoSave = true)
      : _key(std::move(key)), _fileName(std::move(fileName)), _autoSave(autoSave) {
    for (int index = 0; index < capacity; ++index) GetFieldKey(index);
  }

  [[nodiscard]] const std::string& key() const { return _key; }
  [[nodiscard]] const std::string& fileName() const { return _fileName; }

  const T& operator[](int index) { return GetFieldKey(index).value(); }

  void Set(int index, T value) {
    const bool isNew = !_elements.contains(index);
    FieldKey<T>& field = GetFieldKey(index);
    const bool isUnchanged = field.value() == value;
    field.SetValue(std::move(value));
    // A new element is stored even when it holds the default.
    if (isNew && isUnchanged && _autoSave) field.Save();
  }

  FieldKey<T>& GetFieldKey(int index) {
    return _elements.try_emplace(index, _key + std::to_string(index), _fileName, T(), _autoSave)
        .first->second;
  }

  void Save() const {
    for (const auto& [index, field] : _elements) field.Save();
  }

 private:
  std::string _key;
  std::string _fileName;
  bool _autoSave;
  std::map<int, FieldKey<T>> _elements;
};

}  // namespace clamber
