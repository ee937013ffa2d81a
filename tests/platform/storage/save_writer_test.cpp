#include "platform/storage/save_writer.h"

#include <filesystem>

#include "support/app_test.h"
#include "support/write_watcher.h"

namespace clamber {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

using SaveWriterTest = AppTest;

// Held up behind a failed save, so that they all wait at once.
TEST_F(SaveWriterTest, ANewerTextTakesThePlaceOfAnOlderOneOnlyIfNothingCameBetween) {
  const auto path = [this](const char* name) { return dataFolder.path() + "/" + name; };
  const WriteWatcher writes(dataFolder.path());
  fs::create_directories(path("first.tmp/in-the-way"));
  SaveWriter::Write(path("first"), "1", OldText::Drop);
  for (const char* name : {"coins", "buildings", "coins", "coins", "buildings"}) {
    SaveWriter::Write(path(name), name, OldText::KeepAsCopy);
  }
  SaveWriter::WaitUntilIdle();
  EXPECT_TRUE(writes.Take().empty());

  fs::remove_all(path("first.tmp"));
  SaveWriter::Finish();
  ExpectError("first could not be saved");
  EXPECT_THAT(writes.Take(), ElementsAre("first", "coins", "buildings", "coins", "buildings"));
}

TEST_F(SaveWriterTest, SoManyWaitingThatEachFileKeepsOnlyItsNewest) {
  const auto path = [this](const char* name) { return dataFolder.path() + "/" + name; };
  const WriteWatcher writes(dataFolder.path());
  fs::create_directories(path("first.tmp/in-the-way"));
  SaveWriter::Write(path("first"), "1", OldText::Drop);
  const std::string large(std::size_t{1} << 20, ' ');
  for (int i = 0; i < 9; ++i) {
    SaveWriter::Write(path(i % 2 == 0 ? "coins" : "buildings"), std::to_string(i) + large,
                      OldText::KeepAsCopy);
  }
  fs::remove_all(path("first.tmp"));
  SaveWriter::Finish();
  ExpectError("first could not be saved");
  // Eight of them were too many; the ninth waits behind what they left.
  EXPECT_THAT(writes.Take(), ElementsAre("first", "coins", "buildings", "coins"));
  EXPECT_EQ(dataFolder.Read("coins").front(), '8');
  EXPECT_EQ(dataFolder.Read("buildings").front(), '7');
}

}  // namespace
}  // namespace clamber
