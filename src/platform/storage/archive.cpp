/*
 * Carries values between variables and JSON, with the same calls for both directions, so that a
 * type lists its fields once for loading and saving. A value read is checked before it is
 * assigned, so a failed check throws ArchiveError and leaves the variable as it was.
 */
#include "platform/storage/archive.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace clamber {
namespace {

using nlohmann::json;

void Expect(bool holds, const char* what) {
  if (!holds) throw ArchiveError(std::string("expected ") + what);
}

template <class Integer>
void TransferInteger(const json* source, json* target, Integer& value) {
  if (source == nullptr) {
    *target = value;
    return;
  }
  Expect(source->is_number_integer(), "a whole number");
  // Unsigned numbers are compared as such, since one above the signed 64-bit range would wrap. For
  // a 32-bit int, 3000000000 is refused.
  Expect(source->is_number_unsigned() ? std::in_range<Integer>(source->get<std::uint64_t>())
                                      : std::in_range<Integer>(source->get<std::int64_t>()),
         "a smaller number");
  value = source->get<Integer>();
}

template <class Real>
void TransferReal(const json* source, json* target, Real& value) {
  if (source == nullptr) {
    Expect(std::isfinite(value), "a finite number");  // JSON has no way to write the others.
    *target = value;
    return;
  }
  // Whole numbers pass too, so 2 can be read into a float.
  Expect(source->is_number(), "a number");
  // Keeps a double such as 1e39 from overflowing a float.
  Expect(std::abs(source->get<double>()) <= std::numeric_limits<Real>::max(), "a smaller number");
  value = source->get<Real>();
}

}  // namespace

void Archive::Value(bool& value) {
  if (!isReading()) {
    *_target = value;
    return;
  }
  Expect(_source->is_boolean(), "true or false");
  value = _source->get<bool>();
}

void Archive::Value(int& value) { TransferInteger(_source, _target, value); }
void Archive::Value(std::int64_t& value) { TransferInteger(_source, _target, value); }
void Archive::Value(float& value) { TransferReal(_source, _target, value); }
void Archive::Value(double& value) { TransferReal(_source, _target, value); }

void Archive::Value(std::string& value) {
  if (!isReading()) {
    *_target = value;
    return;
  }
  Expect(_source->is_string(), "a text");
  value = _source->get<std::string>();
}

void Archive::BeginRecord() {
  if (isReading()) {
    Expect(_source->is_object(), "a record");
  } else {
    *_target = json::object();
  }
}

std::optional<Archive> Archive::Member(std::string_view name) {
  // Writing creates the member, so only reading can return nothing.
  if (!isReading()) return Writing((*_target)[std::string(name)]);
  const auto member = _source->find(name);
  if (member == _source->end()) return std::nullopt;
  return Reading(*member);
}

std::size_t Archive::BeginList(std::size_t size) {
  // The list gets its full length now, as Item only indexes into it.
  if (!isReading()) {
    *_target = json::array_t(size);
    return size;
  }
  Expect(_source->is_array(), "a list");
  // When reading, the size passed in is ignored; the caller has to go by the one returned.
  return _source->size();
}

Archive Archive::Item(std::size_t index) {
  return isReading() ? Reading((*_source)[index]) : Writing((*_target)[index]);
}

}  // namespace clamber
