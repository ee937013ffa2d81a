// What a replace asks of the kernel, seen by standing in for the C library's calls.

#include "platform/storage/durable_file.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "support/temp_folder.h"

namespace clamber {
namespace {

namespace fs = std::filesystem;

bool isWatching = false;
std::vector<std::string> calls;

std::string PathOf(int descriptor) {
  return fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor)).string();
}

}  // namespace
}  // namespace clamber

extern "C" int fsync(int descriptor) {
  using Call = int (*)(int);
  static const auto real = reinterpret_cast<Call>(dlsym(RTLD_NEXT, "fsync"));
  if (clamber::isWatching) clamber::calls.push_back("sync " + clamber::PathOf(descriptor));
  return real(descriptor);
}

extern "C" int rename(const char* from, const char* to) noexcept {
  using Call = int (*)(const char*, const char*);
  static const auto real = reinterpret_cast<Call>(dlsym(RTLD_NEXT, "rename"));
  if (clamber::isWatching) clamber::calls.push_back(std::string("rename ") + from + " " + to);
  return real(from, to);
}

namespace clamber {
namespace {

using testing::ElementsAre;

TEST(DurableFileTest, ARenameLastsBecauseItsFolderIsSyncedAfterIt) {
  const TempFolder folder;
  const std::string path = fs::canonical(folder.path()).string() + "/save.json";
  ReplaceFile(path, "old");
  isWatching = true;
  ReplaceFile(path, "new", OldText::KeepAsCopy);
  isWatching = false;

  EXPECT_THAT(calls, ElementsAre("sync " + path + ".tmp", "rename " + path + ".tmp " + path,
                                 "sync " + fs::path(path).parent_path().string()));
  EXPECT_EQ(folder.Read("save.json"), "new");
  EXPECT_EQ(folder.Read("save.json.bak"), "old");
}

TEST(DurableFileTest, SettingAsideNeverReplacesAnything) {
  const TempFolder folder;
  const std::string path = folder.Write("save.json", "third");
  fs::create_symlink("nowhere", path + ".damaged");
  folder.Write("save.json.2.damaged", "first");

  EXPECT_EQ(SetFileAside(path), path + ".3.damaged");
  EXPECT_TRUE(fs::is_symlink(path + ".damaged"));
  EXPECT_EQ(folder.Read("save.json.2.damaged"), "first");
  EXPECT_EQ(folder.Read("save.json.3.damaged"), "third");
  EXPECT_FALSE(fs::exists(path));
}

TEST(DurableFileTest, AFileThatIsThereButCannotBeReadIsNotMissing) {
  const TempFolder folder;
  EXPECT_EQ(ReadWholeFile(folder.path() + "/none"), std::nullopt);
  fs::create_directory(folder.path() + "/folder");
  EXPECT_THROW(ReadWholeFile(folder.path() + "/folder"), UnreadableFileError);
}

}  // namespace
}  // namespace clamber
