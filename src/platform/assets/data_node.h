// A checked view of a JSON data asset. Each read says what it expects, and anything else raises an
// AssetError naming the file and the place: `skins.json: skins[3].price: expected a whole number`.
#pragma once

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/color.h"
#include "platform/core/math.h"

namespace clamber {

/// A level or data asset that cannot be used. The message is one line, fit for the player.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The whole of a level or data file, or an AssetError.
std::string ReadAssetFile(const std::string& path);

class DataNode {
 public:
  /// Reads `file` from the assets folder.
  static DataNode Load(std::string_view file);
  static DataNode Parse(std::string_view text, std::string fileName);

  [[nodiscard]] bool Has(std::string_view key) const;
  DataNode operator[](std::string_view key) const;

  /// The elements of a list that must have at least `minCount`.
  [[nodiscard]] std::vector<DataNode> Items(std::size_t minCount = 0) const;

  [[nodiscard]] bool AsBool() const;
  [[nodiscard]] int AsInt(int min = std::numeric_limits<int>::min(),
                          int max = std::numeric_limits<int>::max()) const;
  [[nodiscard]] float AsFloat(float min = std::numeric_limits<float>::lowest(),
                              float max = std::numeric_limits<float>::max()) const;
  [[nodiscard]] std::string AsString() const;
  /// From `[x, y, z]`.
  [[nodiscard]] Vec3 AsVec3() const;
  /// From `"#RRGGBB"`.
  [[nodiscard]] Color AsColor() const;

  /// The enumerator whose name this is, given all their names in order of value.
  template <class Enum, class Names>
  [[nodiscard]] Enum AsEnum(const Names& names) const {
    return static_cast<Enum>(IndexAmong({std::begin(names), std::end(names)}));
  }

  /// Refuses the asset for a reason of the caller's own.
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  DataNode(std::shared_ptr<const nlohmann::json> value, std::string file, std::string place);
  [[nodiscard]] int IndexAmong(const std::vector<std::string_view>& names) const;

  std::shared_ptr<const nlohmann::json> _value;  ///< Shares ownership of the whole document.
  std::string _file;
  std::string _place;
};

}  // namespace clamber
