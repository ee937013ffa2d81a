// The writer's line of saves: what waits for what, and what lands in the end. Standing in for the
// C library's link holds the writer in the middle of a save, where it keeps the old text as the
// copy, for as long as a test needs.

#include "platform/storage/save_writer.h"

#include <condition_variable>
#include <filesystem>
#include <mutex>

#include <dlfcn.h>
#include <unistd.h>

#include "support/app_test.h"
#include "support/logged.h"
#include "support/write_watcher.h"

namespace clamber {
namespace {

std::mutex pauseMutex;
std::condition_variable pauseChanged;
bool isPausing = false;
bool isPaused = false;

}  // namespace
}  // namespace clamber

extern "C" int link(const char* from, const char* to) noexcept {
  using Call = int (*)(const char*, const char*);
  static const auto real = reinterpret_cast<Call>(dlsym(RTLD_NEXT, "link"));
  {
    std::unique_lock lock(clamber::pauseMutex);
    if (clamber::isPausing) {
      clamber::isPaused = true;
      clamber::pauseChanged.notify_all();
      clamber::pauseChanged.wait(lock, [] { return !clamber::isPausing; });
      clamber::isPaused = false;
    }
  }
  return real(from, to);
}

namespace clamber {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

/// Holds the writer in the next save that keeps a copy, from when Wait returns until it ends.
class HeldWriter {
 public:
  HeldWriter() {
    const std::scoped_lock lock(pauseMutex);
    isPausing = true;
  }
  HeldWriter(const HeldWriter&) = delete;
  HeldWriter& operator=(const HeldWriter&) = delete;
  ~HeldWriter() {
    const std::scoped_lock lock(pauseMutex);
    isPausing = false;
    pauseChanged.notify_all();
  }

  static void Wait() {
    std::unique_lock lock(pauseMutex);
    pauseChanged.wait(lock, [] { return isPaused; });
  }
};

class SaveWriterTest : public AppTest {
 protected:
  [[nodiscard]] std::string Path(const char* name) const { return dataFolder.path() + "/" + name; }

  /// Nothing can be saved under that name while it lives.
  void Block(const char* name) const { fs::create_directories(Path(name) + "/in-the-way"); }
  void Unblock(const char* name) const { fs::remove_all(Path(name)); }

  void Write(const char* name, std::string text) const {
    SaveWriter::Write(Path(name), std::move(text), OldText::KeepAsCopy);
  }
};

// Held up InOrder behind a failed save, so that they all wait at once.
TEST_F(SaveWriterTest, ANewerTextTakesThePlaceOfAnOlderOneOnlyIfNothingCameBetween) {
  const WriteWatcher writes(dataFolder.path());
  Block("first");
  {
    const SaveWriter::InOrder inOrder;
    Write("first", "1");
    int count = 0;
    for (const char* name : {"coins", "buildings", "coins", "coins", "buildings"}) {
      Write(name, fmt::format("{} {}", name, ++count));
    }
  }
  SaveWriter::WaitUntilIdle();
  EXPECT_TRUE(writes.Take().empty());

  Unblock("first");
  SaveWriter::Finish();
  ExpectError("first could not be saved");
  EXPECT_THAT(writes.Take(), ElementsAre("first", "coins", "buildings", "coins", "buildings"));
  EXPECT_EQ(dataFolder.Read("coins"), "coins 4");
  EXPECT_EQ(dataFolder.Read("coins.bak"), "coins 1");
  EXPECT_EQ(dataFolder.Read("buildings"), "buildings 5");
}

TEST_F(SaveWriterTest, AStuckPriceLetsWhatItBuysAndEverythingElseLand) {
  Block("coins");
  {
    const SaveWriter::InOrder inOrder;
    Write("buildings", "bought");
    Write("coins", "paid");
  }
  Write("levels", "won");
  SaveWriter::WaitUntilIdle();
  EXPECT_EQ(dataFolder.Read("buildings"), "bought");
  EXPECT_EQ(dataFolder.Read("levels"), "won");

  // With the next save, the stuck one is tried again.
  Unblock("coins");
  Write("levels", "won again");
  SaveWriter::WaitUntilIdle();
  EXPECT_EQ(dataFolder.Read("coins"), "paid");
  RunFrames();
  ExpectError("coins could not be saved");
}

TEST_F(SaveWriterTest, WhatIsBoughtBeingStuckHoldsBackItsPriceAndNothingElse) {
  Write("coins", "before");
  Block("buildings");
  {
    const SaveWriter::InOrder inOrder;
    Write("buildings", "bought");
    Write("coins", "paid");
  }
  Write("levels", "won");
  SaveWriter::WaitUntilIdle();
  EXPECT_EQ(dataFolder.Read("levels"), "won");
  EXPECT_EQ(dataFolder.Read("coins"), "before");

  SaveWriter::Finish();
  ExpectError("buildings could not be saved before quitting");
  EXPECT_THAT(LoggedLines(), testing::Contains(testing::HasSubstr("lost with 1 save that waited")));
  EXPECT_EQ(dataFolder.Read("coins"), "before") << "Never the price without what it bought";
}

TEST_F(SaveWriterTest, CompactingTheLineKeepsTheSaveBeingWritten) {
  Write("coins", "first");
  SaveWriter::WaitUntilIdle();
  const std::string large(std::size_t{9} << 20, 'x');
  {
    const HeldWriter held;
    Write("coins", "second");
    HeldWriter::Wait();
    Write("coins", large);
  }
  SaveWriter::WaitUntilIdle();
  EXPECT_EQ(dataFolder.Read("coins").size(), large.size());
  EXPECT_EQ(dataFolder.Read("coins.bak"), "second");
}

TEST_F(SaveWriterTest, SoManyWaitingThatEachFileKeepsOnlyItsNewest) {
  Write("first", "0");
  SaveWriter::WaitUntilIdle();
  const WriteWatcher writes(dataFolder.path());
  const std::string large(std::size_t{1} << 20, ' ');
  {
    const HeldWriter held;
    Write("first", "1");
    HeldWriter::Wait();
    for (int i = 0; i < 9; ++i)
      Write(i % 2 == 0 ? "coins" : "buildings", std::to_string(i) + large);
  }
  // Eight of them were too many; the ninth waits behind what they left.
  EXPECT_THAT(writes.Take(), ElementsAre("first", "coins", "buildings", "coins"));
  EXPECT_EQ(dataFolder.Read("coins").front(), '8');
  EXPECT_EQ(dataFolder.Read("buildings").front(), '7');
}

}  // namespace
}  // namespace clamber
