// Moves values between memory and a save file. A record lists its fields once, and that one list
// both writes and reads it:
//
//     void Serialize(Archive& archive) {
//       archive.Field("zones", zones);
//       archive.Field("level", level, 1, kMaxLevel);
//     }
//
// Reading is strict: a value of another type, or a number that does not fit, is damage. A field
// that the file lacks keeps its default, so that a record can grow between versions.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace clamber {

/// A value that cannot be read as, or written from, its type.
class ArchiveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Archive {
 public:
  static Archive Reading(const nlohmann::json& source) { return {&source, nullptr}; }
  static Archive Writing(nlohmann::json& target) { return {nullptr, &target}; }

  [[nodiscard]] bool isReading() const { return _source != nullptr; }

  template <class T>
  void Field(std::string_view name, T& value) {
    if (auto member = Member(name)) member->Value(value);
  }

  /// A number or enumerator that is damaged outside [min, max].
  template <class T>
  void Field(std::string_view name, T& value, std::type_identity_t<T> min,
             std::type_identity_t<T> max = std::numeric_limits<T>::max()) {
    Field(name, value);
    if (value < min || value > max) throw ArchiveError(std::string(name) + " is out of range");
  }

  void Value(bool& value);
  void Value(int& value);
  void Value(std::int64_t& value);
  void Value(float& value);
  void Value(double& value);
  void Value(std::string& value);

  /// Stored as its number.
  template <class Enum>
  requires std::is_enum_v<Enum>
  void Value(Enum& value) {
    int number = static_cast<int>(value);
    Value(number);
    value = static_cast<Enum>(number);
  }

  template <class T>
  void Value(std::vector<T>& list) {
    const std::size_t size = BeginList(list.size());
    if (isReading()) list.assign(size, T());
    for (std::size_t i = 0; i < size; ++i) {
      T item = std::move(list[i]);  // A list of bools has no references to hand out.
      Item(i).Value(item);
      list[i] = std::move(item);
    }
  }

  template <class Record>
  requires requires(Record& record, Archive& archive) { record.Serialize(archive); }
  void Value(Record& record) {
    BeginRecord();
    record.Serialize(*this);
  }

 private:
  Archive(const nlohmann::json* source, nlohmann::json* target)
      : _source(source), _target(target) {}

  void BeginRecord();
  /// Empty when reading a record that lacks it.
  std::optional<Archive> Member(std::string_view name);
  /// Answers the length of the list: the stored one, or `size` when writing.
  std::size_t BeginList(std::size_t size);
  Archive Item(std::size_t index);

  const nlohmann::json* _source;
  nlohmann::json* _target;
};

}  // namespace clamber
