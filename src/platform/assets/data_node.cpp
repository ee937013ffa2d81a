/*
 * Turns JSON text into nodes that are read with checks. Load reads a file and passes its text to
 * Parse, which makes the root node; indexing and Items then make child nodes that point into the
 * same immutable document. Each node carries the file name and its own place, and a read that
 * finds the wrong type or range ends in Fail, which builds the message from both.
 */
#include "platform/assets/data_node.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/environment.h"

namespace clamber {

std::string ReadAssetFile(const std::string& path) {
  std::error_code ignored;
  std::ifstream file;
  // The check keeps out folders, which some systems let a stream open; its error code is dropped
  // because a path that cannot be examined ends in the same AssetError.
  if (std::filesystem::is_regular_file(path, ignored)) file.open(path, std::ios::binary);
  if (!file.is_open()) throw AssetError(path + ": cannot be read");
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

DataNode::DataNode(std::shared_ptr<const nlohmann::json> value, std::string file, std::string place)
    : _value(std::move(value)), _file(std::move(file)), _place(std::move(place)) {}

DataNode DataNode::Load(std::string_view file) {
  const std::string path = fmt::format("{}/{}", Folders::assets(), file);
  return Parse(ReadAssetFile(path), path);
}

DataNode DataNode::Parse(std::string_view text, std::string fileName) {
  try {
    auto document = std::make_shared<const nlohmann::json>(nlohmann::json::parse(text));
    return {std::move(document), std::move(fileName), ""};
  } catch (const nlohmann::json::exception& error) {
    // The file name is still intact here, since it is moved only after parsing has succeeded.
    throw AssetError(fmt::format("{}: not valid JSON: {}", fileName, error.what()));
  }
}

bool DataNode::Has(std::string_view key) const {
  // A missing key answers false, but asking a value that is not an object is an error in the
  // asset.
  if (!_value->is_object()) Fail("expected an object");
  return _value->contains(key);
}

DataNode DataNode::operator[](std::string_view key) const {
  if (!Has(key)) Fail(fmt::format("\"{}\" is missing", key));
  // The pointer is built by shared_ptr's aliasing constructor: it points at the child but owns the
  // whole document, so a child may outlive its parent node. The place grows with a dot, as from
  // "a" to "a.b", and without one at the root.
  return {{_value, &_value->at(std::string(key))},
          _file,
          fmt::format("{}{}{}", _place, _place.empty() ? "" : ".", key)};
}

std::vector<DataNode> DataNode::Items(std::size_t minCount) const {
  if (!_value->is_array()) Fail("expected a list");
  if (_value->size() < minCount) Fail(fmt::format("expected at least {} entries", minCount));
  std::vector<DataNode> items;
  for (const nlohmann::json& item : *_value) {
    // The size before the push is the index of this entry, so the first one is named [0].
    items.push_back({{_value, &item}, _file, fmt::format("{}[{}]", _place, items.size())});
  }
  return items;
}

bool DataNode::AsBool() const {
  if (!_value->is_boolean()) Fail("expected true or false");
  return _value->get<bool>();
}

int DataNode::AsInt(int min, int max) const {
  if (!_value->is_number_integer()) Fail("expected a whole number");
  // Read as a double, which holds every int exactly, so that 3000000000 fails the range check
  // instead of wrapping into it. A number written as 3.0 has been refused above, as JSON parsing
  // makes it a float.
  const auto value = _value->get<double>();
  if (value < min || value > max) Fail(fmt::format("expected a number from {} to {}", min, max));
  return static_cast<int>(value);
}

float DataNode::AsFloat(float min, float max) const {
  if (!_value->is_number()) Fail("expected a number");
  const auto exact = _value->get<double>();
  // Converting a double beyond float's range is undefined, so 1e39 is caught first. The limits are
  // compared after rounding to float: 0.1 passes a minimum of 0.1F, though the double is slightly
  // smaller.
  const bool fits = std::abs(exact) <= std::numeric_limits<float>::max();
  const float value = fits ? static_cast<float>(exact) : 0;
  if (!fits || value < min || value > max) {
    Fail(fmt::format("expected a number from {} to {}", min, max));
  }
  return value;
}

std::string DataNode::AsString() const {
  if (!_value->is_string()) Fail("expected a text");
  return _value->get<std::string>();
}

Vec3 DataNode::AsVec3() const {
  const std::vector<DataNode> items = Items();
  if (items.size() != 3) Fail("expected [x, y, z]");
  return {items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat()};
}

Color DataNode::AsColor() const {
  constexpr std::string_view kForm = "#RRGGBB";
  const std::string text = AsString();
  const char* end = text.data() + text.size();
  std::uint32_t rgb = 0;
  // The length is checked first, so that indexing is valid even for an empty text. The parse stops
  // at the first character that is not a hex digit, so "#12G456" ends short of the end and is
  // refused.
  if (text.size() != kForm.size() || text[0] != '#' ||
      std::from_chars(&text[1], end, rgb, 16).ptr != end) {
    Fail(fmt::format("expected a colour as {}", kForm));
  }
  return Color::Hex(rgb);
}

int DataNode::IndexAmong(const std::vector<std::string_view>& names) const {
  const auto found = std::find(names.begin(), names.end(), AsString());
  // Fail does not return, so past this line the position is valid and serves as the enumerator's
  // value; the names therefore have to follow the enumerators from 0 without gaps.
  if (found == names.end()) Fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
  return static_cast<int>(found - names.begin());
}

void DataNode::Fail(std::string_view problem) const {
  throw AssetError(fmt::format("{}: {}{}{}", _file, _place, _place.empty() ? "" : ": ", problem));
}

}  // namespace clamber
