// Which thread asks the kernel to sync, link and rename, seen by standing in for the C library's
// calls while the whole game is played, with a full analytics journal and damaged records.

#include <array>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <thread>

#include <dlfcn.h>
#include <gmock/gmock.h>

#include "platform/services/local/event_journal.h"
#include "platform/storage/save_writer.h"
#include "playtest/grand_tour.h"
#include "support/temp_folder.h"

namespace clamber {
namespace {

std::atomic<bool> isWatching = false;
std::thread::id gameThread;
std::mutex seenMutex;
std::vector<std::string> onTheGameThread;
int byTheWriter = 0;

void See(const char* call) {
  if (!isWatching) return;
  const std::scoped_lock lock(seenMutex);
  if (std::this_thread::get_id() == gameThread) onTheGameThread.emplace_back(call);
  if (SaveWriter::IsWriterThread()) ++byTheWriter;
}

template <class Call>
Call Real(const char* name) {
  return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));
}

}  // namespace
}  // namespace clamber

extern "C" int fsync(int descriptor) {
  static const auto real = clamber::Real<int (*)(int)>("fsync");
  clamber::See("fsync");
  return real(descriptor);
}

extern "C" int rename(const char* from, const char* to) noexcept {
  static const auto real = clamber::Real<int (*)(const char*, const char*)>("rename");
  clamber::See("rename");
  return real(from, to);
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to,
                         unsigned int flags) noexcept {
  static const auto real =
      clamber::Real<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
  clamber::See("renameat2");
  return real(fromFolder, from, toFolder, to, flags);
}

extern "C" int link(const char* from, const char* to) noexcept {
  static const auto real = clamber::Real<int (*)(const char*, const char*)>("link");
  clamber::See("link");
  return real(from, to);
}

namespace clamber {
namespace {

using testing::IsEmpty;

const std::array<std::string, 2> kFactoryRecords{
    "data/Meta.BuildingsData+DataBuildings.0.json",
    "data/Meta.MetaData+DataMetaData.0.json",
};

TEST(SaveThreadTest, NoFrameSyncsLinksOrRenames) {
  const TempFolder folder;
  playtest::Driver driver({.dataFolder = folder.path()});
  gameThread = std::this_thread::get_id();
  isWatching = true;
  FillEverySave(driver);
  // A full journal starts its next file, and the factory's damaged records are set aside as it
  // reads them.
  folder.Write("analytics.jsonl", std::string(EventJournal::kMaxFileBytes, '\n'));
  for (const std::string& record : kFactoryRecords) folder.Write(record, "{oops");
  driver.Restart();
  VisitEverything(driver);
  isWatching = false;

  EXPECT_THAT(onTheGameThread, IsEmpty());
  // A save syncs its file and its folder.
  EXPECT_GT(byTheWriter, 100);
  EXPECT_TRUE(std::filesystem::exists(folder.path() + "/analytics.old.jsonl"));
  for (const std::string& record : kFactoryRecords) {
    EXPECT_EQ(folder.Read(record + ".damaged"), "{oops");
  }
}

}  // namespace
}  // namespace clamber
