/*
 * Checks when a keyed field reaches the JSON save file and when the write is skipped, how the save
 * folder is made, and how objects turn into JSON and back. Stored reads through a new FieldKey, so
 * it shows the shared record and not what the tested field remembers.
 */
#include <filesystem>

#include "engine/saving/field_array.h"
#include "engine/saving/files_manager.h"
#include "engine/saving/json_converter.h"
#include "platform/core/log.h"
#include "platform/storage/save_writer.h"
#include "support/app_test.h"

namespace clamber {
namespace {

using FieldKeyTest = AppTest;

// The default of -1 differs from the 0 that the tested fields use, so a key that was never stored
// can be told from a stored 0.
int Stored(const char* key = "SDK") { return FieldKey<int>(key, "Is Accepted", -1).value(); }

TEST_F(FieldKeyTest, WritesOnlyWhatChanges) {
  const std::string path = dataFolder.path() + "/data/Is Accepted.json";
  FieldKey<int> field("SDK", "Is Accepted");
  EXPECT_EQ(field.value(), 0);
  EXPECT_FALSE(field.hasValue());

  field.SetValue(1);
  EXPECT_EQ(Stored(), 1);
  // Writing goes on in the background, so the file can be removed only after the wait. The
  // repeated 1 must then leave it missing.
  SaveWriter::WaitUntilIdle();
  ASSERT_TRUE(std::filesystem::remove(path));
  field.SetValue(1);
  SaveWriter::WaitUntilIdle();
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(FieldKeyTest, AFieldThatWasNeverReadLosesNothing) {
  FieldKey<int>("SDK", "Is Accepted").SetValue(5);

  FieldKey<int>("SDK", "Is Accepted").Save();
  EXPECT_EQ(Stored(), 5) << "Save wrote the default over the stored value";

  FieldKey<int> manual("SDK", "Is Accepted", 0, false);
  // The last argument above turns off saving on each write, so 7 stays in this object and the
  // record keeps 5.
  manual.SetValue(7);
  EXPECT_EQ(manual.value(), 7) << "The first read dropped an unsaved write";
  EXPECT_EQ(Stored(), 5);

  FieldKey<int>("SDK", "Is Accepted", 0).SetValue(0);
  EXPECT_EQ(Stored(), 0) << "A write that equals the default was dropped";
}

TEST_F(FieldKeyTest, NeedsAFileName) {
  EXPECT_THAT([] { FieldKey<bool>("key", ""); },
              testing::ThrowsMessage<ArgumentNullError>("The path file has a null value!."));
}

TEST_F(FieldKeyTest, AnArrayStoresEachElementUnderItsIndex) {
  FieldArray<int> array("slot", "Is Accepted", 3);
  array.Set(1, 4);
  // Index 9 lies past the initial length of 3, and the array grows to take it. The gap at 7 reads
  // 0 but is stored only by Save.
  array.Set(9, 0);
  EXPECT_EQ(array[7], 0);
  EXPECT_EQ(Stored("slot1"), 4);
  EXPECT_EQ(Stored("slot9"), 0);
  EXPECT_EQ(Stored("slot7"), -1);

  array.Save();
  EXPECT_EQ(Stored("slot2"), 0);
  EXPECT_EQ(Stored("slot7"), 0);
}

using FilesManagerTest = AppTest;

TEST_F(FilesManagerTest, MakesTheSaveFolderOnceARun) {
  const std::string folder = dataFolder.path() + "/data/";
  EXPECT_EQ(FilesManager::pathDirectory(), folder);
  ASSERT_TRUE(std::filesystem::remove(folder));
  EXPECT_FALSE(std::filesystem::exists(FilesManager::pathDirectory()));
  Restart();
  EXPECT_TRUE(std::filesystem::exists(FilesManager::pathDirectory()));
}

struct Point {
  int x = 0;
  double y = 0;
  void Serialize(Archive& archive) {
    archive.Field("x", x);
    archive.Field("y", y);
  }
};

using JsonConverterTest = AppTest;

TEST_F(JsonConverterTest, ConvertsBothWaysAndOnlyWarnsOfFailure) {
  Point point{1, 2.5};
  EXPECT_EQ(JsonConverter::ObjectToJson(point), R"({"x":1,"y":2.5})");
  EXPECT_TRUE(JsonConverter::JsonToObject(point, R"({"x":3})"));
  // The bad y rejects the whole text, so even the valid x of 4 is not taken over.
  EXPECT_FALSE(JsonConverter::JsonToObject(point, R"({"x":4,"y":"?"})"));
  EXPECT_EQ(point.x, 3);
  EXPECT_EQ(point.y, 2.5);

  point.y = std::numeric_limits<double>::infinity();
  EXPECT_EQ(JsonConverter::ObjectToJson(point), "{ }");
  EXPECT_THAT(Log::recent().back().text, testing::StartsWith("Error: "));
}

}  // namespace
}  // namespace clamber
