/*
 * Drives SaveFile, ReplaceFile and Preferences against real files in a data folder, and checks
 * both the values that come back and the files that are left there. A Save changes what the next
 * Load returns at once, while its text lands later through SaveWriter, which is why WaitUntilIdle
 * or Finish often comes before a look at the folder. A file is read once a run, so a Load proves
 * something about the disk only after a Restart. Trouble is told in two ways: as reports that
 * SaveProblems::Take hands over and forgets, and as log lines.
 */
#include "platform/storage/save_file.h"

#include <csignal>
#include <filesystem>
#include <functional>

#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/stat.h>

#include "platform/core/log.h"
#include "platform/storage/durable_file.h"
#include "platform/storage/preferences.h"
#include "platform/storage/save_problems.h"
#include "platform/storage/save_writer.h"
#include "support/app_test.h"
#include "support/logged.h"
#include "support/owner_rights.h"

namespace clamber {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

enum class Size { Small, Large };

struct Shelf {
  Size size = Size::Small;
  std::vector<bool> taken;

  // The two bounds make the enum's range part of the format: Large is 1, so a stored size of 2 is
  // damage and not an odd enum value.
  void Serialize(Archive& archive) {
    archive.Field("size", size, Size::Small, Size::Large);
    archive.Field("taken", taken);
  }
  bool operator==(const Shelf&) const = default;
};

// Has one field for each kind of value that the damage tests break: a bounded int, a 64-bit
// integer, a float, text and a list of nested records. The default of 3 jars differs from the 9
// that tests pass as a fallback, so a result shows which of the two it came from.
struct Pantry {
  int jars = 3;
  std::int64_t stamp = 0;
  float weight = 0;
  std::string owner;
  std::vector<Shelf> shelves;

  void Serialize(Archive& archive) {
    // The 0 is a lower bound. With it, a stored -1 makes the whole record damaged, although it is
    // a sound JSON integer.
    archive.Field("jars", jars, 0);
    archive.Field("stamp", stamp);
    archive.Field("weight", weight);
    archive.Field("owner", owner);
    archive.Field("shelves", shelves);
  }
  bool operator==(const Pantry&) const = default;
};

/// Lets no file of the process grow beyond a few bytes, like a disk that is nearly full.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &_before);
    // Only the soft limit drops to 8 bytes. The hard limit stays as it was, because a process
    // without privileges could not raise it again and the destructor could then not undo this.
    const rlimit tight{8, _before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_before); }

 private:
  rlimit _before{};
};

class SaveFileTest : public AppTest {
 protected:
  /// The temporary files in the data folder.
  [[nodiscard]] std::vector<std::string> Temporaries() const {
    // The check looks at the file name alone, but the list gets whole paths.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dataFolder.path())) {
      if (IsTemporaryName(entry.path().filename().string())) names.push_back(entry.path());
    }
    return names;
  }

  const std::string path = dataFolder.path() + "/save.json";
  // Built from the path above it, so the two must stay in this order: members are initialised as
  // they are declared.
  const SaveFile file{path};
};

TEST_F(SaveFileTest, KeepsNestedRecordsBesideOtherKeys) {
  // Values that a careless round trip would change: 1 << 40 does not fit in 32 bits, 0.1F has no
  // exact binary form and must come back bit for bit under the defaulted comparison, the owner is
  // not plain ASCII, and the second shelf holds nothing but defaults.
  const Pantry pantry{7, 1LL << 40, 0.1F, "Zoë", {{Size::Large, {true, false}}, {}}};
  // Reading a key of a missing file gives the caller's fallback, 9 and not the type's own 3, and
  // must not create the file.
  EXPECT_EQ(file.Load("pantry", Pantry{.jars = 9}).jars, 9);
  EXPECT_FALSE(fs::exists(path));

  EXPECT_TRUE(file.Save("pantry", pantry));
  EXPECT_TRUE(file.Save("flag", true));

  EXPECT_EQ(file.Load("pantry", Pantry{}), pantry);
  EXPECT_TRUE(file.KeyExists("flag"));
  EXPECT_FALSE(file.KeyExists("other"));
}

TEST_F(SaveFileTest, AFieldThatTheFileLacksKeepsItsDefault) {
  dataFolder.Write("save.json", R"({"pantry": {"weight": 2, "unknown": 1}})");
  // The stored weight is the integer 2, which a float field accepts, and the unknown key is passed
  // over. Jars stay at the 9 of the fallback that was handed in.
  EXPECT_EQ(file.Load("pantry", Pantry{.jars = 9}), (Pantry{.jars = 9, .weight = 2}));
}

TEST_F(SaveFileTest, EveryKindOfDamageIsSetAsideReportedAndNeverOverwritten) {
  // Each text breaks one rule. 4294967297 is 2^32 + 1 and would turn into 1 if it were cut to 32
  // bits, 9223372036854775808 is one more than a signed 64-bit integer holds, and 1e39 is beyond
  // the largest float. The 5000 nested brackets are valid JSON that could exhaust the stack of a
  // recursive reader. The last text is a sound record followed by 1 MiB of spaces, so nothing but
  // its length can get it refused.
  const std::vector<std::string> damaged{
      "",
      R"({"pantry": {"jars": 1)",
      "[1, 2]",
      R"({"pantry": null})",
      R"({"pantry": {"jars": "1"}})",
      R"({"pantry": {"jars": 1.5}})",
      R"({"pantry": {"jars": -1}})",
      R"({"pantry": {"jars": 4294967297}})",
      R"({"pantry": {"stamp": 9223372036854775808}})",
      R"({"pantry": {"jars": 1, "weight": 1e39}})",
      R"({"pantry": {"owner": 1}})",
      R"({"pantry": {"shelves": {}}})",
      R"({"pantry": {"shelves": [{"size": 2}]}})",
      R"({"pantry": {"shelves": [{"taken": [1]}]}})",
      R"({"deep": )" + std::string(5000, '[') + std::string(5000, ']') + "}",
      "{}",
      R"({"pantry": {"jars": 1}})" + std::string(std::size_t{1} << 20, ' '),
  };
  // The first file set aside has no number and the second gets 2, so index 0 gives
  // save.json.damaged and index 1 gives save.json.2.damaged. Numbers go on rising even when older
  // files have been dropped.
  const auto asideName = [](std::size_t i) {
    return i == 0 ? "save.json.damaged" : fmt::format("save.json.{}.damaged", i + 1);
  };
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    // A file is read once a run.
    Restart();
    dataFolder.Write("save.json", damaged[i]);
    EXPECT_EQ(file.Load("pantry", Pantry{}), Pantry{}) << i;
    // The writer sets it aside, and the next frame logs where.
    SaveWriter::WaitUntilIdle();
    RunFrames();
    EXPECT_FALSE(fs::exists(path)) << i;
    EXPECT_THAT(LoggedLines(), Contains(HasSubstr(asideName(i))));
  }
  // Only the newest are kept.
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    // Adding on the left avoids an unsigned subtraction, which would wrap round if more files were
    // kept than there are cases.
    if (i + kKeptAside < damaged.size()) {
      EXPECT_FALSE(fs::exists(dataFolder.path() + "/" + asideName(i))) << i;
    } else {
      EXPECT_EQ(dataFolder.Read(asideName(i)), damaged[i]);
    }
  }
}

TEST_F(SaveFileTest, AWriteSetsAsideDamageThatNoReadHasSeen) {
  dataFolder.Write("save.json", "{oops");
  // No Load comes first, so the save itself has to notice the damage. Were it to write straight
  // away, the player's broken text would be gone.
  EXPECT_TRUE(file.Save("count", 1));
  EXPECT_EQ(dataFolder.Read("save.json.damaged"), "{oops");
  EXPECT_EQ(file.Load("count", 0), 1);
}

TEST_F(SaveFileTest, AValueThatCannotBeWrittenIsNotSaved) {
  file.Save("weight", 1.0F);
  // JSON has no way to write NaN. The save is refused as a whole: the 1 from before stays both in
  // memory and, as the Restart shows, on disk.
  EXPECT_FALSE(file.Save("weight", std::numeric_limits<float>::quiet_NaN()));
  ExpectError("finite");
  EXPECT_EQ(file.Load("weight", 0.0F), 1);
  Restart();
  EXPECT_EQ(file.Load("weight", 0.0F), 1);
}

// Save returns true once the value is accepted, not once it is on disk. The value therefore counts
// for the running game while the writer keeps trying, and the failure shows in SaveWriter::failure
// and in a single log line.
TEST_F(SaveFileTest, AFailedSaveWaitsAndLandsOnceItCanWhileOthersLand) {
  const std::string other = dataFolder.path() + "/other.json";
  file.Save("count", 1);
  // The first save has to land before its file is removed, or the writer could put the file back
  // while the folder is being made.
  SaveWriter::WaitUntilIdle();
  fs::remove(path);
  // A folder with something in it cannot be replaced by renaming a file over it, so each try to
  // save fails until the folder is gone.
  fs::create_directories(path + "/in-the-way");
  EXPECT_TRUE(file.Save("count", 2));
  EXPECT_TRUE(SaveFile(other).Save("count", 7));
  SaveWriter::WaitUntilIdle();
  RunSeconds(10);
  SaveWriter::WaitUntilIdle();
  ExpectError("save.json could not be saved");
  EXPECT_EQ(SaveWriter::failure(), SaveFailure::InTheWay);
  EXPECT_EQ(std::ranges::count_if(LoggedLines(),
                                  [](const std::string& line) {
                                    return line.find("could not be saved") != std::string::npos;
                                  }),
            1)
      << "Once, not at each try";
  EXPECT_EQ(file.Load("count", 0), 2) << "The game goes on with it";
  EXPECT_EQ(dataFolder.Read("other.json"), "{\n  \"count\": 7\n}\n") << "It holds up no other";

  fs::remove_all(path);
  RunSeconds(3);
  SaveWriter::WaitUntilIdle();
  RunFrames();
  EXPECT_EQ(SaveWriter::failure(), SaveFailure::None);
  Restart();
  EXPECT_EQ(file.Load("count", 0), 2);
}

TEST_F(SaveFileTest, ASaveThatStillFailsAtTheEndIsToldAsLostAndCostsNoOther) {
  // Reads the missing file before the folder takes its place. Read afterwards, the folder would
  // count as a file that cannot be read, and Save would refuse at once instead of failing in the
  // writer.
  EXPECT_EQ(file.Load("count", 0), 0);
  fs::create_directories(path + "/in-the-way");
  file.Save("count", 1);
  SaveFile(dataFolder.path() + "/other.json").Save("count", 1);
  // Finish does not wait for the folder to go away: it gives the stuck save up, reports it as
  // lost, and still lands the save of the other file.
  SaveWriter::Finish();
  ExpectError("save.json could not be saved before quitting");
  EXPECT_TRUE(fs::exists(path + "/in-the-way"));
  EXPECT_TRUE(fs::exists(dataFolder.path() + "/other.json"));
}

TEST_F(SaveFileTest, ADiskThatFillsHalfWayLeavesTheOldFileWholeAndNoLitter) {
  ReplaceFile(path, "old");
  // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit fail with an
  // error, which ReplaceFile can turn into an exception.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  // The temporary FullDisk lives until the end of the whole expression, so the limit holds during
  // ReplaceFile and is lifted before the checks below. The new text has 25 bytes, of which 8 fit.
  EXPECT_THROW((FullDisk(), ReplaceFile(path, "longer than the room left")), std::system_error);
  std::signal(SIGXFSZ, handler);

  EXPECT_EQ(ReadWholeFile(path), "old");
  EXPECT_TRUE(Temporaries().empty());
}

TEST_F(SaveFileTest, AProcessKilledInMidWriteLeavesTheOldValue) {
  file.Save("count", 1);
  // Lands it, and stops the writer's thread, which the child could not have.
  SaveWriter::Finish();
  // Runs in the child that EXPECT_EXIT forks, so neither the handler nor the limit touches the
  // test itself. The write that crosses 8 bytes raises SIGXFSZ, and the handler answers with
  // SIGKILL, which leaves no chance to clean up.
  const auto dieWhileSaving = [this] {
    std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
    const FullDisk disk;
    file.Save("count", 2);
    SaveWriter::WaitUntilIdle();
  };
  EXPECT_EXIT(dieWhileSaving(), testing::KilledBySignal(SIGKILL), "");
  // The child worked in the same folder, so its half-written temporary is still there for the
  // parent to find.
  ASSERT_EQ(Temporaries().size(), 1);

  // Without this the parent would answer from its own memory, where the count is 1 whatever the
  // child did to the file.
  Restart();
  EXPECT_EQ(file.Load("count", 0), 1);
  EXPECT_TRUE(file.Save("count", 3));
  EXPECT_EQ(file.Load("count", 0), 3);
  SaveWriter::WaitUntilIdle();
  EXPECT_TRUE(Temporaries().empty()) << "Cleared before the first save";
}

TEST_F(SaveFileTest, EachSaveKeepsTheTextBeforeItAsTheCopy) {
  const auto copy = [this] { return nlohmann::json::parse(dataFolder.Read("save.json.bak")); };
  file.Save("count", 1);
  SaveWriter::WaitUntilIdle();
  // The first save had no earlier text to keep, so there is no copy yet. From then on the copy is
  // one save behind: after counts 1 and 2 it holds 1, and after the next save it holds 2.
  EXPECT_FALSE(fs::exists(CopyPath(path)));
  file.Save("count", 2);
  EXPECT_EQ(copy(), (nlohmann::json{{"count", 1}}));
  file.Save("other", 5);
  EXPECT_EQ(copy(), (nlohmann::json{{"count", 2}}));
  EXPECT_TRUE(SaveProblems::Take().empty());
}

// Tries the file, then its copy, then the fallback, and each step down has its own report. The jar
// counts tell the sources apart: 4 comes from the copy, 9 from the fallback, and 5 is what the
// test saves afterwards.
TEST_F(SaveFileTest, ADamagedFileGivesWayToItsCopyOrElseToTheDefaults) {
  struct Case {
    const char* file;
    std::optional<std::string> copy;
    int loaded;
    SaveProblem told;
  };
  const Pantry fallback{.jars = 9};
  const std::string sound = R"({"pantry": {"jars": 4}})";
  const std::string wrongType = R"({"pantry": {"jars": "4"}})";
  const std::vector<Case> cases{
      {"{oops", sound, 4, SaveProblem::Restored},
      {R"({"pantry": {"jars": -1}})", sound, 4, SaveProblem::Restored},
      {"{oops", "{}", 9, SaveProblem::Reset},
      {"{oops", std::nullopt, 9, SaveProblem::Reset},
      {"{oops", "", 9, SaveProblem::Reset},
      {"{oops", wrongType, 9, SaveProblem::Reset},
      {R"({"pantry": {"jars": -1}})", wrongType, 9, SaveProblem::Reset},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(fmt::format("{} with the copy {}", each.file, each.copy.value_or("missing")));
    Restart();
    for (const auto& entry : fs::directory_iterator(dataFolder.path())) fs::remove(entry);
    dataFolder.Write("save.json", each.file);
    if (each.copy) dataFolder.Write("save.json.bak", *each.copy);

    EXPECT_EQ(file.Load("pantry", fallback).jars, each.loaded);
    EXPECT_EQ(file.Load("pantry", fallback).jars, each.loaded) << "Read again";
    // One report for two loads: the second Load must neither tell the damage again nor set
    // anything else aside.
    EXPECT_THAT(SaveProblems::Take(), ElementsAre(SaveProblemReport{path, each.told}));
    EXPECT_EQ(dataFolder.Read("save.json.damaged"), each.file);
    // The fallback's 9 comes back only where the copy was missing or refused. With a copy present
    // it must have been refused, and it is then set aside beside the file.
    const bool copyIsDamaged = each.copy && each.loaded == fallback.jars;
    EXPECT_EQ(fs::exists(path + ".bak.damaged"), copyIsDamaged);

    // The damaged file never becomes the copy.
    EXPECT_TRUE(file.Save("pantry", Pantry{.jars = 5}));
    EXPECT_EQ(file.Load("pantry", fallback).jars, 5);
    if (!copyIsDamaged && each.copy) {
      EXPECT_EQ(dataFolder.Read("save.json.bak"), *each.copy);
    }
    EXPECT_TRUE(SaveProblems::Take().empty());
  }
}

TEST_F(SaveFileTest, AWriteThatFindsDamageFirstTellsItToo) {
  dataFolder.Write("save.json", "{oops");
  dataFolder.Write("save.json.bak", R"({"pantry": {"jars": 4}, "count": 7})");
  EXPECT_TRUE(file.Save("count", 8));
  EXPECT_THAT(SaveProblems::Take(), ElementsAre(SaveProblemReport{path, SaveProblem::Restored}));
  // The copy held pantry as well as count. That its 4 jars survive shows that the new count was
  // added to the restored text and not to an empty file.
  EXPECT_EQ(file.Load("pantry", Pantry{}).jars, 4);
}

TEST_F(SaveFileTest, AFileThatCannotBeReadIsLeftAloneAndNeverWrittenOver) {
  // Things that must not be opened and read like a file: opening a pipe can block until someone
  // writes to it, and /dev/zero never ends.
  const std::vector<std::pair<const char*, std::function<void()>>> kinds{
      {"a folder", [this] { fs::create_directories(path + "/inside"); }},
      {"a pipe", [this] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
      {"a link to a device", [this] { fs::create_symlink("/dev/zero", path); }},
  };
  for (const auto& [kind, make] : kinds) {
    for (const bool hasCopy : {true, false}) {
      SCOPED_TRACE(fmt::format("{} {}", kind, hasCopy ? "with a copy" : "without a copy"));
      Restart();
      // Removes a link itself and not what it points to, so the device is left alone.
      fs::remove_all(path);
      fs::remove(CopyPath(path));
      make();
      // Looks at the link and not at its target. The type is compared again after the refused
      // save, to show that nothing was put in its place.
      const fs::file_status made = fs::symlink_status(path);
      if (hasCopy) dataFolder.Write("save.json.bak", R"({"count": 3})");

      EXPECT_EQ(file.Load("count", 0), hasCopy ? 3 : 0);
      // Refused even where the copy gave a value, because saving would mean replacing something
      // that the game did not make.
      EXPECT_FALSE(file.Save("count", 4));
      EXPECT_EQ(file.Load("count", 0), hasCopy ? 3 : 0);
      EXPECT_THAT(SaveProblems::Take(),
                  ElementsAre(SaveProblemReport{path, SaveProblem::Unreadable}));
      EXPECT_THAT(LoggedLines(), Contains(AllOf(HasSubstr(std::string(kind) + " is in its place"),
                                                HasSubstr("will not be saved"))));

      EXPECT_EQ(fs::symlink_status(path).type(), made.type());
      EXPECT_FALSE(fs::exists(path + ".tmp"));
      EXPECT_FALSE(fs::exists(path + ".damaged"));
      EXPECT_EQ(fs::exists(CopyPath(path)), hasCopy);

      // Only for this run: the next tries again.
      Restart();
      fs::remove_all(path);
      fs::remove(CopyPath(path));
      EXPECT_TRUE(file.Save("count", 5));
      EXPECT_EQ(file.Load("count", 0), 5);
    }
  }
}

TEST_F(SaveFileTest, AFileAndACopyThatCannotBeReadAreToldInOneLine) {
  fs::create_directories(path + "/inside");
  fs::create_directories(CopyPath(path) + "/inside");
  EXPECT_EQ(file.Load("count", 0), 0);
  EXPECT_THAT(LoggedLines(),
              ElementsAre(HasSubstr("cannot be read (a folder is in its place), and nor can its "
                                    "copy (a folder is in its place).")));
}

// With Keys, a missing key is normal unless the file is empty or the copy has a key that the file
// lacks. With OneRecord, the key that is asked for must be there. So {"other": 2} without a copy
// is fine for the first and damaged for the second.
TEST_F(SaveFileTest, AFileThatHoldsNoneOfWhatItShouldIsDamaged) {
  using enum SaveFile::Holding;
  struct Case {
    SaveFile::Holding holding;
    const char* file;
    std::optional<std::string> copy;
    int loaded;
    std::optional<SaveProblem> told;
  };
  const std::string sound = R"({"count": 4, "other": 1})";
  const std::vector<Case> cases{
      {Keys, "{}", std::nullopt, 0, SaveProblem::Reset},
      {Keys, "{}", sound, 4, SaveProblem::Restored},
      {Keys, R"({"other": 2})", sound, 4, SaveProblem::Restored},
      {Keys, R"({"count": 2})", sound, 4, SaveProblem::Restored},  // It has lost another.
      // Never saved.
      {Keys, R"({"other": 2})", std::nullopt, 0, std::nullopt},
      {Keys, R"({"other": 2})", R"({"other": 1})", 0, std::nullopt},
      {Keys, R"({"other": 2})", "{oops", 0, std::nullopt},
      // Another record's file, or one that has lost its record.
      {OneRecord, R"({"other": 2})", std::nullopt, 0, SaveProblem::Reset},
      {OneRecord, R"({"other": 2})", sound, 4, SaveProblem::Restored},
      {OneRecord, "{}", R"({"other": 1})", 0, SaveProblem::Reset},
      // Others beside it take nothing away.
      {OneRecord, R"({"count": 2, "other": 2})", std::nullopt, 2, std::nullopt},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(fmt::format("{} {} with the copy {}", each.holding == Keys ? "keys" : "record",
                             each.file, each.copy.value_or("missing")));
    Restart();
    for (const auto& entry : fs::directory_iterator(dataFolder.path())) fs::remove(entry);
    dataFolder.Write("save.json", each.file);
    if (each.copy) dataFolder.Write("save.json.bak", *each.copy);
    const SaveFile held(path, each.holding);

    EXPECT_EQ(held.Load("count", 0), each.loaded);
    std::vector<SaveProblemReport> told;
    if (each.told) told.push_back({path, *each.told});
    EXPECT_EQ(SaveProblems::Take(), told);
    SaveWriter::WaitUntilIdle();
    EXPECT_EQ(fs::exists(path + ".damaged"), each.told.has_value());
    // 4 is found in the sound copy alone, so loading it proves that the copy was used.
    const bool isCopySound = each.copy && each.loaded == 4;
    // A useless copy is set aside only along with a damaged file. Beside a sound file, as in the
    // case with {oops, it is left where it is.
    EXPECT_EQ(fs::exists(path + ".bak.damaged"), each.told && each.copy && !isCopySound);
    // What stands in for it is back in its place.
    if (isCopySound) {
      EXPECT_EQ(dataFolder.Read("save.json"), *each.copy);
    }
  }
}

TEST_F(SaveFileTest, AMissingFileComesBackFromItsCopyAndIsTold) {
  const std::string sound = R"({"count": 3})";
  for (const bool isLink : {false, true}) {
    SCOPED_TRACE(isLink ? "a link to nowhere" : "missing");
    Restart();
    for (const auto& entry : fs::directory_iterator(dataFolder.path())) fs::remove(entry);
    if (isLink) fs::create_symlink("nowhere", path);
    dataFolder.Write("save.json.bak", sound);

    EXPECT_EQ(file.Load("count", 0), 3);
    EXPECT_THAT(SaveProblems::Take(), ElementsAre(SaveProblemReport{path, SaveProblem::Missing}));
    SaveWriter::WaitUntilIdle();
    EXPECT_FALSE(fs::is_symlink(path));
    EXPECT_EQ(dataFolder.Read("save.json"), sound);
    EXPECT_EQ(dataFolder.Read("save.json.bak"), sound);
    // Asks about the name itself, so a dangling link moved there would be noticed too.
    EXPECT_FALSE(fs::exists(fs::symlink_status(path + ".bak.damaged")));
    Restart();
    EXPECT_EQ(file.Load("count", 0), 3);
    EXPECT_TRUE(SaveProblems::Take().empty()) << "It is back";
  }

  // A copy that is damaged too is only told.
  Restart();
  fs::remove(path);
  dataFolder.Write("save.json.bak", "{oops");
  EXPECT_EQ(file.Load("count", 0), 0);
  EXPECT_THAT(SaveProblems::Take(), ElementsAre(SaveProblemReport{path, SaveProblem::Reset}));
  EXPECT_EQ(dataFolder.Read("save.json.bak.damaged"), "{oops");
  // With neither text usable, the load gives the fallback but writes no file in its place.
  EXPECT_FALSE(fs::exists(path));
}

// Each text has its own count, so the copy shows where it came from: 1 was there before, 7 lies
// behind the link, and 8 and 9 are saved here. The 7 must never reach the copy.
TEST_F(SaveFileTest, OnlyTextReadWholeAsTheFilesOwnBecomesTheCopy) {
  const std::string elsewhere = dataFolder.Write("elsewhere.json", R"({"count": 7})");
  dataFolder.Write("save.json.bak", R"({"count": 1})");
  fs::create_symlink(elsewhere, path);

  // A link to a file is read, but its text stays where it is.
  EXPECT_EQ(file.Load("count", 0), 7);
  EXPECT_TRUE(file.Save("count", 8));
  SaveWriter::WaitUntilIdle();
  EXPECT_FALSE(fs::is_symlink(path));
  EXPECT_EQ(dataFolder.Read("save.json.bak"), R"({"count": 1})");
  EXPECT_EQ(dataFolder.Read("elsewhere.json"), R"({"count": 7})");

  // Text that this run wrote.
  EXPECT_TRUE(file.Save("count", 9));
  EXPECT_EQ(nlohmann::json::parse(dataFolder.Read("save.json.bak")),
            (nlohmann::json{{"count", 8}}));
  // The link that the file replaced is told, once.
  EXPECT_THAT(SaveProblems::Take(), ElementsAre(SaveProblemReport{path, SaveProblem::Unlinked}));
}

TEST_F(SaveFileTest, NothingBesideTheFileHoldsUpItsSavesAndACopyThatCannotBeRenewedIsTold) {
  struct Case {
    const char* what;
    std::string at;
    std::function<void(const std::string&)> lay;
    bool isTold;
  };
  const auto folderAt = [](const std::string& at) { fs::create_directories(at + "/inside"); };
  const std::vector<Case> cases{
      {"a folder as the temporary of earlier versions", path + ".tmp", folderAt, false},
      {"a folder as the copy", path + ".bak", folderAt, true},
      {"a copy that may not be read", path + ".bak",
       [](const std::string& at) {
         ReplaceFile(at, R"({"count": 1})");
         fs::permissions(at, fs::perms::none);
       },
       true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    Restart();
    for (const auto& entry : fs::directory_iterator(dataFolder.path())) fs::remove_all(entry);
    dataFolder.Write("save.json", R"({"count": 2})");
    each.lay(each.at);
    // Taken before the saves, so that the checks below can tell whether the writer replaced the
    // obstacle or changed its permissions.
    const fs::file_status laid = fs::symlink_status(each.at);
    SaveWriter::Finish();  // Its next thread has no more rights than the game.
    const OwnerRights rights;

    EXPECT_EQ(file.Load("count", 0), 2);
    EXPECT_TRUE(file.Save("count", 3));
    // The second save meets the same obstacle again, yet there may be just one report and one log
    // line.
    EXPECT_TRUE(file.Save("count", 4));
    SaveWriter::WaitUntilIdle();
    RunFrames();
    EXPECT_EQ(SaveWriter::failure(), SaveFailure::None);
    EXPECT_EQ(nlohmann::json::parse(dataFolder.Read("save.json")), (nlohmann::json{{"count", 4}}));
    EXPECT_EQ(fs::symlink_status(each.at).type(), laid.type()) << "Left as it was";
    EXPECT_EQ(fs::symlink_status(each.at).permissions(), laid.permissions());
    std::vector<SaveProblemReport> told;
    if (each.isTold) told.push_back({path, SaveProblem::CopyLeft});
    EXPECT_EQ(SaveProblems::Take(), told) << "Once for many saves";
    EXPECT_EQ(std::ranges::count_if(LoggedLines(),
                                    [](const std::string& line) {
                                      return line.find("cannot be renewed") != std::string::npos;
                                    }),
              each.isTold ? 1 : 0);
    // Stops the writer's thread while the rights object still lives, so that the thread does not
    // outlast it.
    SaveWriter::Finish();
  }
  // The last case leaves a copy that nobody has permission to open, so its owner gets the rights
  // back.
  fs::permissions(path + ".bak", fs::perms::owner_all);
}

/// A record never loses a field: one that has lost some, or all, is damaged.
TEST_F(SaveFileTest, ARecordThatHasLostAFieldOfItsCopyOrHoldsNoneIsDamaged) {
  struct Case {
    const char* file;
    std::optional<std::string> copy;
    int loaded;
    std::optional<SaveProblem> told;
  };
  // Has two fields, so a file with jars alone is one short and gives way to it, although its own 2
  // could be read.
  const std::string sound = R"({"pantry": {"jars": 4, "owner": "Zoë"}})";
  const std::vector<Case> cases{
      {R"({"pantry": {}})", std::nullopt, 9, SaveProblem::Reset},
      {R"({"pantry": {}})", sound, 4, SaveProblem::Restored},
      {R"({"pantry": {"jars": 2}})", sound, 4, SaveProblem::Restored},
      {"{oops", R"({"pantry": {}})", 9, SaveProblem::Reset},
      // A field that the copy lacks is one that the record has gained.
      {R"({"pantry": {"jars": 2, "owner": "Zoë"}})", R"({"pantry": {"jars": 4}})", 2, std::nullopt},
      {R"({"pantry": {"jars": 2}})", R"({"pantry": {"jars": "4"}})", 2, std::nullopt},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(fmt::format("{} with the copy {}", each.file, each.copy.value_or("missing")));
    Restart();
    for (const auto& entry : fs::directory_iterator(dataFolder.path())) fs::remove(entry);
    dataFolder.Write("save.json", each.file);
    if (each.copy) dataFolder.Write("save.json.bak", *each.copy);
    const SaveFile record(path, SaveFile::Holding::OneRecord);

    EXPECT_EQ(record.Load("pantry", Pantry{.jars = 9}).jars, each.loaded);
    std::vector<SaveProblemReport> told;
    if (each.told) told.push_back({path, *each.told});
    EXPECT_EQ(SaveProblems::Take(), told);
    SaveWriter::WaitUntilIdle();
    EXPECT_EQ(fs::exists(path + ".damaged"), each.told.has_value());
    // Comparing the optional directly is false when nothing was told, so sound files skip these
    // checks.
    if (each.told == SaveProblem::Restored) {
      EXPECT_EQ(dataFolder.Read("save.json"), *each.copy) << "The copy is back in its place";
      EXPECT_EQ(dataFolder.Read("save.json.bak"), *each.copy) << "And stays the copy";
    }
  }
}

using PreferencesTest = AppTest;

TEST_F(PreferencesTest, SurviveARestart) {
  EXPECT_EQ(Preferences::GetInt("a", -1), -1);
  // Zero is a stored value like any other: it must come back after the restart in place of the
  // fallback of -1.
  Preferences::SetInt("a", 0);
  Preferences::SetInt("b", 5);
  Restart();
  EXPECT_EQ(Preferences::GetInt("a", -1), 0);
  EXPECT_EQ(Preferences::GetInt("b"), 5);
  EXPECT_EQ(Preferences::GetInt("c", -1), -1);
}

TEST_F(PreferencesTest, ADamagedFileIsSetAside) {
  dataFolder.Write("preferences.json", R"({"a": "one"})");
  // Text where a number belongs gives the fallback. The next write then starts a new file, and the
  // old text is kept word for word.
  EXPECT_EQ(Preferences::GetInt("a", -1), -1);
  Preferences::SetInt("a", 2);
  Restart();
  EXPECT_EQ(Preferences::GetInt("a"), 2);
  EXPECT_EQ(dataFolder.Read("preferences.json.damaged"), R"({"a": "one"})");
}

}  // namespace
}  // namespace clamber
