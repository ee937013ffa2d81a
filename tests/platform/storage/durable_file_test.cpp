// What a replace asks of the kernel, seen by standing in for the C library's calls.

#include "platform/storage/durable_file.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "support/owner_rights.h"
#include "support/temp_folder.h"

namespace clamber {
namespace {

namespace fs = std::filesystem;

// Keeps the calls made while a test sets up or cleans its folder out of the list.
bool isWatching = false;
// It is not cleared anywhere, which works as long as a single test does the watching. A second one
// would have to empty it first.
std::vector<std::string> calls;

// The kernel keeps a link from each open descriptor to its file, which gives the name the file has
// at that moment, with links in the path resolved.
std::string PathOf(int descriptor) {
  return fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor)).string();
}

}  // namespace
}  // namespace clamber

// A definition in the program itself is found before the C library's, so the code under test calls
// this one. RTLD_NEXT then looks up the library's own function, and the file is still synced.
extern "C" int fsync(int descriptor) {
  using Call = int (*)(int);
  static const auto real = reinterpret_cast<Call>(dlsym(RTLD_NEXT, "fsync"));
  if (clamber::isWatching) clamber::calls.push_back("sync " + clamber::PathOf(descriptor));
  return real(descriptor);
}

// As with fsync, the call is noted and passed on unchanged, so the list shows the order of the two
// kinds of call.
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
  // Descriptors are reported by their resolved path, so the expected names must be resolved too,
  // or a temporary folder reached through a link would not match.
  const std::string path = fs::canonical(folder.path()).string() + "/save.json";
  // Done before watching starts: it only provides the old text for the copy.
  ReplaceFile(path, "old");
  isWatching = true;
  ReplaceFile(path, "new", OldText::KeepAsCopy);
  isWatching = false;

  ASSERT_EQ(calls.size(), 3);
  const std::string temporary = calls[0].substr(std::string("sync ").size());
  EXPECT_TRUE(temporary.starts_with(path + ".") && IsTemporaryName(temporary)) << temporary;
  // The order is what makes the replace last. The new text is synced before the rename, so the
  // name cannot lead to half a file after a power cut, and the folder is synced after it, since
  // the rename is a change to the folder. Keeping the old text as a copy adds no sync or rename to
  // the three.
  EXPECT_THAT(calls, ElementsAre("sync " + temporary, "rename " + temporary + " " + path,
                                 "sync " + fs::path(path).parent_path().string()));
  EXPECT_EQ(folder.Read("save.json"), "new");
  EXPECT_EQ(folder.Read("save.json.bak"), "old");
}

TEST(DurableFileTest, SettingAsideNeverReplacesAnything) {
  const TempFolder folder;
  const std::string path = folder.Write("save.json", "third");
  // A dangling link takes up its name although fs::exists, which follows links, calls it missing.
  // With this name and number 2 both taken, the next one is number 3.
  fs::create_symlink("nowhere", path + ".damaged");
  folder.Write("save.json.2.damaged", "first");

  EXPECT_EQ(SetFileAside(path), path + ".3.damaged");
  EXPECT_TRUE(fs::is_symlink(path + ".damaged"));
  EXPECT_EQ(folder.Read("save.json.2.damaged"), "first");
  EXPECT_EQ(folder.Read("save.json.3.damaged"), "third");
  EXPECT_FALSE(fs::exists(path));
}

TEST(DurableFileTest, SettingAsideKeepsOnlyTheNewest) {
  const TempFolder folder;
  const std::string path = folder.path() + "/save.json";
  // It begins and ends like the names made for save.json but belongs to save.json.bak, so it must
  // not be counted or removed with them.
  folder.Write("save.json.bak.damaged", "the copy's");
  // The first file gets the plain name and the later ones the numbers from 2, so round n leaves
  // number n. Two rounds more than the limit push out the plain name and number 2.
  for (int time = 1; time <= kKeptAside + 2; ++time) {
    folder.Write("save.json", std::to_string(time));
    SetFileAside(path);
  }
  EXPECT_FALSE(fs::exists(path + ".damaged"));
  EXPECT_FALSE(fs::exists(path + ".2.damaged"));
  // The numbers go on rising although lower names have become free, so each remaining file still
  // holds the text of its own round.
  for (int time = 3; time <= kKeptAside + 2; ++time) {
    EXPECT_EQ(folder.Read(fmt::format("save.json.{}.damaged", time)), std::to_string(time));
  }
  EXPECT_EQ(folder.Read("save.json.bak.damaged"), "the copy's") << "Another file's";
}

TEST(DurableFileTest, OnlyARegularFileIsReadAndOnlyUpToItsLimit) {
  const TempFolder folder;
  const std::string base = folder.path() + "/";
  folder.Write("file", "text");
  fs::create_symlink("file", base + "link");
  fs::create_symlink("nowhere", base + "dangling");
  EXPECT_EQ(ReadWholeFile(base + "none"), std::nullopt);
  EXPECT_EQ(ReadWholeFile(base + "dangling"), std::nullopt);
  EXPECT_EQ(ReadWholeFile(base + "link"), "text");
  // The limit is inclusive: four bytes pass a limit of 4 and fail a limit of 3.
  EXPECT_EQ(ReadWholeFile(base + "file", 4), "text");
  EXPECT_THROW(ReadWholeFile(base + "file", 3), OversizedFileError);

  // None of them is ever opened: a pipe would wait for a writer, and a device never ends.
  fs::create_directory(base + "folder");
  ASSERT_EQ(mkfifo((base + "pipe").c_str(), 0600), 0);
  fs::create_symlink(base + "pipe", base + "link-to-pipe");
  fs::create_symlink("/dev/zero", base + "link-to-device");
  const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{.sun_family = AF_UNIX};
  const std::string socketPath = base + "socket";
  // The copy adds no terminator. The initialiser has zeroed the rest of the address, and stopping
  // one byte short leaves a zero at the end.
  socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
  // Binding is what creates the socket's file in the folder. Nothing has to listen on it.
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  const std::vector<std::pair<std::string, std::string>> unreadable{
      {"folder", "a folder is in its place"},
      {"pipe", "a pipe is in its place"},
      {"link-to-pipe", "a link to a pipe is in its place"},
      {"link-to-device", "a link to a device is in its place"},
      {"socket", "a socket is in its place"},
  };
  for (const auto& [name, why] : unreadable) {
    try {
      ReadWholeFile(base + name);
      // Reached only if the read returns, so a case that does not throw fails the test instead of
      // passing unnoticed.
      ADD_FAILURE() << name << " was read";
    } catch (const UnreadableFileError& error) {
      EXPECT_STREQ(error.what(), why.c_str());
    }
  }
  close(listener);
}

/// The names of the temporary files in the folder.
std::vector<std::string> Temporaries(const TempFolder& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder.path())) {
    const std::string name = entry.path().filename().string();
    if (IsTemporaryName(name)) names.push_back(name);
  }
  // A folder is listed in no set order, so the names are sorted to make them comparable.
  std::ranges::sort(names);
  return names;
}

TEST(DurableFileTest,
     NothingLeftBesideAFileStandsInTheWayOfItsReplaceAndNothingIsWrittenThroughALink) {
  const TempFolder folder;
  const std::string path = folder.path() + "/save.json";
  const std::string elsewhere = folder.Write("elsewhere", "not ours");
  // What a kill while the temporary file of an earlier version was written could leave.
  const std::vector<std::function<void(const std::string&)>> leftovers{
      [&folder](const std::string&) { folder.Write("save.json.tmp", "a long leftover text"); },
      [&elsewhere](const std::string& at) { fs::create_symlink(elsewhere, at); },
      [](const std::string& at) { fs::create_symlink("nowhere", at); },
      [](const std::string& at) { fs::create_directories(at + "/inside"); },
  };
  int count = 0;
  for (const auto& leave : leftovers) {
    // This removes a file or a link but fails on a folder that is not empty, so the leftover with
    // a folder must stay last in the list.
    fs::remove(path + ".tmp");
    leave(path + ".tmp");
    // Taken from the entry itself, so a link counts as a link even where its target is missing.
    const fs::file_type left = fs::symlink_status(path + ".tmp").type();
    const std::string text = std::to_string(++count);
    // An empty result means there was no trouble with the copy. That holds for the first round
    // too, which has no old file to copy.
    EXPECT_EQ(ReplaceFile(path, text, OldText::KeepAsCopy), std::nullopt);
    EXPECT_EQ(folder.Read("save.json"), text);
    EXPECT_EQ(fs::symlink_status(path + ".tmp").type(), left) << "Left as it was";
    // The leftover itself has a temporary file's name and is listed. Anything more would be a file
    // the replace had left behind.
    EXPECT_THAT(Temporaries(folder), ElementsAre("save.json.tmp")) << "No litter";
  }
  EXPECT_EQ(folder.Read("elsewhere"), "not ours");

  // A link in place of the file or the copy is replaced, and never becomes the copy.
  fs::remove(path);
  fs::create_symlink(elsewhere, path);
  ReplaceFile(path, "after the link", OldText::KeepAsCopy);
  EXPECT_FALSE(fs::is_symlink(path));
  // The four rounds left \"4\" in the file and \"3\" in the copy. The link then took the place of
  // the \"4\", and as a link is not copied, the older copy stays.
  EXPECT_EQ(folder.Read("save.json.bak"), "3");
  fs::remove(path + ".bak");
  fs::create_symlink(elsewhere, path + ".bak");
  ReplaceFile(path, "after the linked copy", OldText::KeepAsCopy);
  EXPECT_FALSE(fs::is_symlink(path + ".bak"));
  // This time the file was a regular one again, so its text becomes the copy, in a new file and
  // not through the link.
  EXPECT_EQ(folder.Read("save.json.bak"), "after the link");
  EXPECT_EQ(folder.Read("elsewhere"), "not ours");
}

TEST(DurableFileTest, ACopyThatCannotBeReadIsLeftAsItIsAndTheFileReplacedAllTheSame) {
  struct Case {
    const char* what;
    std::function<void(const TempFolder&, const std::string&)> lay;
    // What ReplaceFile is expected to return: the reason why the copy could not be made, while the
    // replace itself succeeds.
    const char* why;
  };
  const std::vector<Case> cases{
      {"a folder",
       [](const TempFolder&, const std::string& at) { fs::create_directories(at + "/inside"); },
       "a folder is in its place"},
      {"a file that may not be read",
       [](const TempFolder& folder, const std::string& at) {
         folder.Write("save.json.bak", "only its owner's");
         // Taking away all permissions shuts out the owner as well, but not a process that runs as
         // root.
         fs::permissions(at, fs::perms::none);
       },
       "Permission denied"},
      {"a pipe", [](const TempFolder&, const std::string& at) { mkfifo(at.c_str(), 0600); },
       "a pipe is in its place"},
      {"a link to a device",
       [](const TempFolder&, const std::string& at) { fs::create_symlink("/dev/zero", at); },
       "a link to a device is in its place"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    const TempFolder folder;
    const std::string path = folder.Write("save.json", "old");
    // The obstacle is laid at the copy's path, so the file itself stays an ordinary one that can
    // be replaced.
    each.lay(folder, path + ".bak");
    const fs::file_status laid = fs::symlink_status(path + ".bak");
    const OwnerRights rights;
    EXPECT_EQ(ReplaceFile(path, "new", OldText::KeepAsCopy), each.why);
    EXPECT_EQ(folder.Read("save.json"), "new");
    EXPECT_EQ(fs::symlink_status(path + ".bak").type(), laid.type());
    // The permissions are compared as well as the type, so opening up the locked file in order to
    // read it would show.
    EXPECT_EQ(fs::symlink_status(path + ".bak").permissions(), laid.permissions());
    EXPECT_TRUE(Temporaries(folder).empty());
  }
}

TEST(DurableFileTest, AFolderInPlaceOfTheFileStopsAReplace) {
  const TempFolder folder;
  const std::string path = folder.path() + "/save.json";
  folder.Write("save.json/inside", "kept");
  try {
    ReplaceFile(path, "new", OldText::KeepAsCopy);
    ADD_FAILURE() << "Replaced";
  } catch (const InTheWayError& error) {
    // The error names the path that is blocked, here the file's own. Unlike trouble with the copy,
    // this ends the replace with an exception.
    EXPECT_EQ(error.path(), path);
  }
  EXPECT_EQ(folder.Read("save.json/inside"), "kept");
  // The failed replace must also take away any temporary file it had made.
  EXPECT_TRUE(Temporaries(folder).empty());
}

TEST(DurableFileTest, OnlyTemporaryFilesThatCanBeReadAreClearedAsLeftovers) {
  const TempFolder folder;
  // These are the names that count as temporary: either .json stands before .tmp, or eight
  // lowercase hex digits do.
  for (const char* name : {"save.json.tmp", "save.json.0123abcd.tmp", "other.0123abcd.tmp"}) {
    folder.Write(name, "half");
  }
  // The first three only resemble temporary names: one has neither mark, one has capital digits
  // and one has too few digits. The last three have fitting names but are a locked file, a folder
  // and a link.
  const std::vector<std::string> kept{"notes.tmp",         "save.json.0123ABCD.tmp",
                                      "save.json.123.tmp", "locked.json.tmp",
                                      "folder.json.tmp",   "link.json.tmp"};
  // Goes by position, so the four plain files must stay first in the list. The folder and the link
  // are made separately below.
  for (const std::string& name : {kept[0], kept[1], kept[2], kept[3]}) folder.Write(name, "x");
  fs::permissions(folder.path() + "/locked.json.tmp", fs::perms::none);
  folder.Write("folder.json.tmp/inside", "x");
  fs::create_symlink(folder.Write("target", "x"), folder.path() + "/link.json.tmp");

  {
    // The block ends the life of this object before the folder is listed.
    const OwnerRights rights;
    ClearLeftoverTemporaries(folder.path());
  }
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(folder.path())) {
    left.push_back(entry.path().filename().string());
  }
  // The link's target has to be there as well, since clearing must not reach through the link. The
  // order is left open because a folder is listed in no set order.
  EXPECT_THAT(left, testing::UnorderedElementsAreArray([&kept] {
                std::vector<std::string> all = kept;
                all.emplace_back("target");
                return all;
              }()));
}

}  // namespace
}  // namespace clamber
