/*
 * Reads one deliberately awkward record in ways that must be refused, and checks that each message
 * begins with the file name and, for valid JSON, the path to the value.
 */
#include "platform/assets/data_node.h"

#include <functional>

#include <gmock/gmock.h>

namespace clamber {
namespace {

DataNode Sample() {
  return DataNode::Parse(
      R"({"skins": [{"price": 4294967297, "size": 0.1, "tint": "#FF80zz", "kind": "odd"}]})",
      "shop.json");
}

TEST(DataNodeTest, ARefusalNamesTheFileAndThePlace) {
  const DataNode skin = Sample()["skins"].Items()[0];
  const std::string_view kinds[] = {"common", "rare"};
  // Each read is wrapped in a function so that it throws inside the matcher and not while the
  // table is built.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { std::ignore = skin["price"].AsInt(); }, "skins[0].price: expected a number from"},
      {[&] { std::ignore = skin["size"].AsInt(); }, "skins[0].size: expected a whole number"},
      {[&] { std::ignore = skin["size"].AsFloat(1); }, "skins[0].size: expected a number from 1"},
      {[&] { std::ignore = skin["tint"].AsColor(); }, "skins[0].tint: expected a colour"},
      {[&] { std::ignore = skin["kind"].AsEnum<int>(kinds); }, "skins[0].kind: expected one of"},
      {[&] { skin["name"]; }, "skins[0]: \"name\" is missing"},
      {[] { DataNode::Parse("{", "shop.json"); }, "not valid JSON"},
  };
  for (const auto& [read, message] : cases) {
    EXPECT_THAT(read, testing::ThrowsMessage<AssetError>(
                          testing::StartsWith(std::string("shop.json: ") + message)));
  }
  // Both bounds are inclusive and compared as floats. 0.1F is slightly more than the double 0.1,
  // so comparing as doubles would refuse the value.
  EXPECT_EQ(skin["size"].AsFloat(0.1F, 0.1F), 0.1F);
}

}  // namespace
}  // namespace clamber
