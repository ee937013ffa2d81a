// Which thread asks the kernel to sync, link and rename, seen by standing in for the C library's
// calls while the whole game is played.

#include <atomic>
#include <mutex>
#include <thread>

#include <dlfcn.h>
#include <gmock/gmock.h>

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

extern "C" int link(const char* from, const char* to) noexcept {
  static const auto real = clamber::Real<int (*)(const char*, const char*)>("link");
  clamber::See("link");
  return real(from, to);
}

namespace clamber {
namespace {

using testing::IsEmpty;

TEST(SaveThreadTest, NoFrameSyncsLinksOrRenames) {
  const TempFolder folder;
  playtest::Driver driver({.dataFolder = folder.path()});
  gameThread = std::this_thread::get_id();
  isWatching = true;
  FillEverySave(driver);
  driver.Restart();
  isWatching = false;

  EXPECT_THAT(onTheGameThread, IsEmpty());
  // A save syncs its file and its folder.
  EXPECT_GT(byTheWriter, 100);
}

}  // namespace
}  // namespace clamber
