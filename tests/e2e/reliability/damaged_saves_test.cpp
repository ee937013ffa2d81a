// A well-played data folder with one thing wrong with it at a time.

#include <fstream>
#include <functional>
#include <set>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/app/data_folder.h"
#include "platform/storage/save_writer.h"
#include "platform/ui/widget_query.h"
#include "playtest/bot/bot.h"
#include "playtest/factory_journeys.h"
#include "playtest/grand_tour.h"
#include "playtest/journeys.h"
#include "soak/checks.h"
#include "support/full_disk.h"
#include "support/json_files.h"
#include "support/logged.h"
#include "support/owner_rights.h"

namespace clamber {
namespace {

using nlohmann::json;
using playtest::Driver;
using playtest::DriverSettings;
using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
namespace fs = std::filesystem;

// Few frames per second of play: a wait of 5 seconds takes 50 steps.
constexpr int kQuickFps = 10;
// The one record that lies outside the `data` folder.
constexpr const char* kPreferences = "preferences.json";
constexpr const char* kLevels = "data/Main.Level.LevelsData+DataLevelsData.0.json";
// The parameters of `DamagedSaveTest`. A name that the well-played folder lacks makes `played.at`
// throw, and a save missing from this list fails the test that compares the two.
constexpr std::array kFiles{
    kPreferences,
    "data/Engine.Coin.DataCoins.0.json",
    "data/Engine.Coin.DataCoins.1.json",
    "data/Engine.Coin.DataCoins.2.json",
    "data/Engine.Senser.SenserInfo+DataSenser.0.json",
    "data/Engine.Senser.SenserInfo+DataSenser.1.json",
    "data/Engine.Senser.SenserInfo+DataSenser.2.json",
    "data/Is Accepted.json",
    kLevels,
    "data/Meta.BuildingsData+DataBuildings.0.json",
    "data/Meta.MetaData+DataMetaData.0.json",
    "data/Meta.MetaEventData+DataMetaEventData.0.json",
    "data/Meta.Tutorial.TutorialData+DataMetaTutorial.0.json",
    "data/SDK.json",
    "data/ShopData1.json",
};

/// What the notice calls a file that it has no words for.
constexpr const char* kNoWords = "saved progress";

/// Here, as in the preferences, any number means something: "not accepted" or "none".
const std::set<std::string> kMayBeNegative{"SDK", "lastIdLevel"};

/// One of each kind of number in a file: of a list, only the first entry that has it.
std::vector<json::json_pointer> NumbersIn(const json& document) {
  // Flattening maps the path of each leaf to its value: `{"Coins.0": {"totalCoins": 50}}` becomes
  // "/Coins.0/totalCoins" with 50.
  std::vector<json::json_pointer> numbers;
  std::set<std::string> kinds;
  const json flat = document.flatten();
  for (const auto& [place, value] : flat.items()) {
    std::string kind = place;
    // Without digits, entries of a list look alike: "/list/0/EndTime" and "/list/1/EndTime" both
    // become "/list//EndTime", and the second is skipped.
    std::erase_if(kind, [](char letter) { return std::isdigit(letter) != 0; });
    // The type is checked first, so that a leaf that is not a number does not use up its kind.
    if (value.is_number() && kinds.insert(kind).second) numbers.emplace_back(place);
  }
  return numbers;
}

/// The text of each save notice that came up while the driver stepped. One that a cover hides for a
/// while, and that then comes back for the rest of its time, counts once.
class NoticeWatch {
 public:
  // The hook captures `this` and runs after each frame, so the watch has to be created after the
  // driver and end before it.
  explicit NoticeWatch(Driver& driver) : _driver(driver) {
    driver.SetFrameHooks({.after = [this] {
      const auto notice = FindWidget("save-notice");
      // Only the last text is compared: a notice up for 40 frames is one entry, while A, then B,
      // then A again are three.
      if (notice && (texts.empty() || texts.back() != notice->text)) texts.push_back(notice->text);
    }});
  }
  // A copy would clear the driver's hooks at its end while the first watch still relied on them.
  NoticeWatch(const NoticeWatch&) = delete;
  NoticeWatch& operator=(const NoticeWatch&) = delete;
  // Clears all frame hooks, whoever set them, so a driver can have only one watch at a time.
  ~NoticeWatch() { _driver.SetFrameHooks({}); }

  std::vector<std::string> texts;

 private:
  Driver& _driver;
};

class WellPlayedTest : public testing::Test {
 protected:
  // Plays once in a folder of its own and keeps only the texts of the files. Tests write `played`
  // into fresh folders, so the damage done in one run never reaches another.
  WellPlayedTest() {
    const TempFolder folder;
    Driver driver({.dataFolder = folder.path()});
    FillEverySave(driver);
    played = ReadJsonFiles(folder);
  }

  JsonFiles played;
};

class DamagedSaveTest : public WellPlayedTest, public testing::WithParamInterface<const char*> {
 protected:
  // What one run left behind, gathered before its temporary folder goes away.
  struct Outcome {
    std::vector<std::string> warnings;
    std::vector<std::string> notices;
    JsonFiles saves;
    // Empty if there is no such file, and also if the file that was set aside was empty.
    std::string setAside;
    // Unlike `setAside`, this tells a missing file from an empty one.
    std::optional<std::string> copySetAside;
    /// What the record holds in the end: the file, or its copy if the file was not saved again.
    json record;
  };

  /// Goes everywhere with that text in the file, and that text in its copy if there is one.
  Outcome PlayWith(const std::optional<std::string>& text,
                   const std::optional<std::string>& copy = {}) {
    const TempFolder folder;
    // The whole folder is laid out and damaged before the driver exists, since the game reads its
    // saves from there.
    WriteJsonFiles(folder, played);
    if (text) {
      folder.Write(file, *text);
    } else {
      // No text means that the file is missing, which is a different case from an empty text.
      fs::remove(folder.path() + "/" + file);
    }
    if (copy) folder.Write(file + ".bak", *copy);
    Driver driver({.dataFolder = folder.path(), .fps = kQuickFps});
    const NoticeWatch watch(driver);
    EXPECT_NO_THROW(VisitEverything(driver));
    // Damage may be logged as a warning but not as an error.
    EXPECT_EQ(Log::errorCount(), 0);
    EXPECT_NO_THROW(soak::CheckSoundness());

    Outcome outcome{.notices = watch.texts, .saves = ReadJsonFiles(folder)};
    for (const LogEntry& entry : Log::recent()) {
      if (entry.level == LogLevel::Warning) outcome.warnings.push_back(entry.text);
    }
    // Answers nothing for a missing file, so that the callers can choose what stands in for it.
    const auto read = [&folder](const std::string& name) -> std::optional<std::string> {
      if (!fs::exists(folder.path() + "/" + name)) return std::nullopt;
      return folder.Read(name);
    };
    outcome.setAside = read(file + ".damaged").value_or("");
    outcome.copySetAside = read(file + ".bak.damaged");
    const auto record = read(file).value_or(read(file + ".bak").value_or("{}"));
    // With exceptions off, a text that does not parse gives a discarded value, and the comparison
    // fails instead of the test throwing.
    outcome.record = json::parse(record, nullptr, false);
    return outcome;
  }

  /// The other files end up as they do when nothing is damaged.
  void ExpectNothingElseLost(const Outcome& outcome) const {
    // Compared with the undamaged run and not with `played`, because the tour itself changes the
    // saves.
    for (const auto& [name, text] : sound.saves) {
      // The preferences note the player level.
      if (name == file || (name == kPreferences && file == kLevels)) continue;
      EXPECT_EQ(outcome.saves.at(name), text) << name;
    }
  }

  /// Without a copy, or with one that is damaged too, the record starts afresh.
  void ExpectSetAside(const std::string& text, const std::optional<std::string>& copy = {}) {
    SCOPED_TRACE(text);
    const Outcome outcome = PlayWith(text, copy);
    // The log has to name the very file that was damaged.
    EXPECT_THAT(outcome.warnings, Contains(HasSubstr(file + " is damaged")));
    // The damaged text is kept byte for byte beside the record.
    EXPECT_EQ(outcome.setAside, text);
    // A damaged copy is set aside too; without a copy, both sides are empty optionals.
    EXPECT_EQ(outcome.copySetAside, copy);
    // Exactly one notice, and it has to call the record by words of its own instead of the general
    // "saved progress".
    EXPECT_THAT(outcome.notices,
                ElementsAre(AllOf(HasSubstr("afresh."), Not(HasSubstr(kNoWords)))));
    ExpectNothingElseLost(outcome);
  }

  /// With a sound copy, nothing at all is lost.
  void ExpectRestored(const std::string& text) {
    SCOPED_TRACE(text);
    // The copy is the file as it was before the tour, so the run starts from the same progress as
    // the undamaged one.
    const Outcome outcome = PlayWith(text, played.at(file));
    EXPECT_EQ(outcome.setAside, text);
    // The sound copy has done its work and must not be treated as damaged.
    EXPECT_EQ(outcome.copySetAside, std::nullopt);
    EXPECT_THAT(outcome.notices,
                ElementsAre(AllOf(HasSubstr("restored from"), Not(HasSubstr(kNoWords)))));
    // After the same tour from the same start, the record ends up the same.
    EXPECT_EQ(outcome.record, sound.record);
    ExpectNothingElseLost(outcome);
  }

  /// Gone, with a sound copy: it comes back.
  void ExpectBroughtBack() {
    SCOPED_TRACE("missing");
    const Outcome outcome = PlayWith(std::nullopt, played.at(file));
    EXPECT_THAT(outcome.notices,
                ElementsAre(AllOf(HasSubstr("missing, so"), Not(HasSubstr(kNoWords)))));
    // Nothing can be set aside here, so only the record and the notice are checked.
    EXPECT_EQ(outcome.record, sound.record);
    ExpectNothingElseLost(outcome);
  }

  // Puts an extreme number in one place of an otherwise sound file. The tour has to get through
  // it, and the other records have to end up as usual.
  void ExpectToGetBy(const json::json_pointer& place, std::int64_t number) {
    SCOPED_TRACE(place.to_string() + " = " + std::to_string(number));
    json document = json::parse(played.at(file));
    document[place] = number;
    const Outcome outcome = PlayWith(document.dump());
    ExpectNothingElseLost(outcome);
    // A warning is demanded only for the lowest values. The largest ones may be accepted silently,
    // and so may any number in the preferences or in a field listed in `kMayBeNegative`.
    if (number > 0 || file == kPreferences || kMayBeNegative.contains(place.back())) return;
    EXPECT_THAT(outcome.warnings, Contains(HasSubstr("out of range")));
  }

  // Has to stay above `sound`: members are initialised in order of declaration, and `PlayWith`
  // reads `file`.
  const std::string file = GetParam();
  // The yardstick: the same tour with the file left as it was. It runs anew for each parameter,
  // before the test body.
  const Outcome sound = PlayWith(played.at(file));
};

TEST_P(DamagedSaveTest, TheGameSaysSoGoesEverywhereAndLosesNothingElse) {
  const std::string& whole = played.at(file);
  const json document = json::parse(whole);
  // Replaces the values at the top level only: `{"Coins.0": {"totalCoins": 50}}` becomes
  // `{"Coins.0": "text"}`, so the keys are still right and the shape is not.
  const auto withEveryValue = [&document](const json& value) {
    json changed = document;
    for (json& each : changed) each = value;
    return changed.dump();
  };
  // The length is given because of the null byte inside; without it the string would end after two
  // bytes.
  const std::string garbage{"\xff\xfe\0{]junk", 9};
  ExpectSetAside("");
  // Cut off in the middle, so the JSON no longer closes.
  ExpectSetAside(whole.substr(0, whole.size() / 2));
  ExpectSetAside(garbage);
  ExpectSetAside(withEveryValue("text"));
  ExpectSetAside(withEveryValue(UINT64_MAX));
  // With the copy damaged as well there is nothing to restore from, so both are set aside and the
  // record starts afresh.
  ExpectSetAside(garbage, garbage);
  ExpectSetAside(withEveryValue("text"), withEveryValue(UINT64_MAX));

  // These parse without error but lack the expected entries or fields, and still count as damage.
  ExpectSetAside("{}");
  ExpectSetAside(withEveryValue(json::object()));

  // The same kinds of damage as above, now beside a sound copy.
  ExpectRestored(garbage);
  ExpectRestored(withEveryValue(UINT64_MAX));
  // Valid, but not what the file holds.
  ExpectRestored("{}");
  ExpectRestored(R"({"Another.0": {}})");
  ExpectRestored(withEveryValue(json::object()));
  ExpectBroughtBack();

  for (const json::json_pointer& place : NumbersIn(document)) {
    // `EndTime` is tried at the limits of 64 bits, the other numbers at those of 32 bits.
    ExpectToGetBy(place, place.back() == "EndTime" ? INT64_MIN : INT32_MIN);
    ExpectToGetBy(place, place.back() == "EndTime" ? INT64_MAX : INT32_MAX);
  }
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedSaveTest, testing::ValuesIn(kFiles));

// Keeps `kFiles` complete: a new kind of save that the tour fills but the list lacks fails here.
TEST_F(WellPlayedTest, EverySaveFileIsAmongThoseThatGetDamaged) {
  for (const auto& [name, text] : played) EXPECT_THAT(kFiles, Contains(name));
}

TEST_F(WellPlayedTest, AFolderInPlaceOfARecordIsLeftAsItIsAndNothingIsWrittenOverIt) {
  const TempFolder folder;
  WriteJsonFiles(folder, played);
  const std::string levels = folder.path() + "/" + kLevels;
  fs::remove(levels);
  // Writing a file below the record's name turns that name into a folder, and one that is not
  // empty.
  folder.Write(std::string(kLevels) + "/inside", "kept");
  folder.Write(std::string(kLevels) + ".bak", played.at(kLevels));
  // The record's first entry holds the level that the game should show after loading.
  const int level = json::parse(played.at(kLevels)).front()["playerLevel"];

  const std::string told =
      "Your level progress cannot be read, so it will not be saved until its file can be read "
      "and the game is started again.";
  Driver driver({.dataFolder = folder.path(), .fps = kQuickFps});
  {
    const NoticeWatch watch(driver);
    VisitEverything(driver);
    // One notice for the whole tour, however many saves were held back.
    EXPECT_THAT(watch.texts, ElementsAre(told));
  }
  // Going on would be saved, were the record readable.
  driver.Restart();
  {
    const NoticeWatch watch(driver);
    // Winning levels changes the record, which gives this run something that it must not save.
    SkipToLevel(driver, level + 1);
    EXPECT_THAT(watch.texts, ElementsAre(told)) << "In each run";
  }
  EXPECT_EQ(Log::errorCount(), 0);
  EXPECT_EQ(folder.Read(std::string(kLevels) + "/inside"), "kept");
  // The copy is not touched either, so the progress before the damage stays recoverable.
  EXPECT_EQ(folder.Read(std::string(kLevels) + ".bak"), played.at(kLevels));
  // No attempt at setting the folder aside or at writing a new record may leave traces.
  for (const auto& entry : fs::directory_iterator(folder.path() + "/data")) {
    EXPECT_THAT(entry.path().string(), Not(AnyOf(HasSubstr(".damaged"), HasSubstr(".tmp"))));
  }
  driver.Restart();
  ReachMenu(driver);
  EXPECT_EQ(Driver::state().playerLevel, level) << "From the copy, since nothing was saved";

  // Readable again in the middle of a run, it holds what this run never read: the notice stays,
  // and nothing is written over it until the next start.
  json further = json::parse(played.at(kLevels));
  // Three levels ahead, a number that neither the copy nor the current run holds, so the check
  // after the restart shows which source was read.
  further.front()["playerLevel"] = level + 3;
  // The folder has something in it, which a plain `remove` would refuse.
  fs::remove_all(levels);
  folder.Write(kLevels, further.dump());
  // Another change, now that a write to the record would succeed.
  SkipToLevel(driver, level + 1);
  driver.StepSeconds(5);
  ASSERT_TRUE(Driver::Sees("save-notice"));
  EXPECT_EQ(FindWidget("save-notice")->text, told);
  // The newer progress in the file would be lost if this run wrote its own over it.
  EXPECT_EQ(folder.Read(kLevels), further.dump());
  driver.Restart();
  ReachMenu(driver);
  // Only the restart reads the file again, and with it the notice ends.
  EXPECT_EQ(Driver::state().playerLevel, level + 3);
  EXPECT_FALSE(Driver::Sees("save-notice"));
}

/// What lies where the level record or its helpers go, beside a sound copy. Play goes on each
/// time: what loads, what the player is told and what is left on the disk are as the table says.
TEST_F(WellPlayedTest, WhateverLiesInPlaceOfTheLevelRecordNeitherHoldsUpNorLosesProgress) {
  const std::string& whole = played.at(kLevels);
  const int level = json::parse(whole).front()["playerLevel"];
  // A sound entry under the wrong key: the content is fine, but it is not this record's.
  const std::string anotherKey = json{{"LevelsData.1", json::parse(whole).front()}}.dump();
  // Trailing spaces leave the JSON valid, so it is only the extra 1 MiB that makes the file
  // unacceptable.
  const std::string oversized = whole + std::string(std::size_t{1} << 20, ' ');
  // Fragments of the notices, matched as substrings.
  const std::string restored = "restored from its last save.";
  const std::string missing = "missing, so it was restored from its last save.";
  const std::string unreadable = "cannot be read, so it will not be saved";
  const std::string copyLeft = "saved, but its backup can't be replaced, so it is left as it was.";
  const std::string unlinked = "came through a link, so it is now saved in a file of its own.";

  using Lay = std::function<void(const TempFolder&, const std::string& record)>;
  const auto text = [](std::string put) -> Lay {
    return [put = std::move(put)](const TempFolder& folder, const std::string&) {
      folder.Write(kLevels, put);
    };
  };
  // `at` is the ending of the helper to replace, or empty for the record itself. A relative target
  // counts from the folder of the link, so "../elsewhere.json" leads out of `data` to the file
  // beside it.
  const auto linkTo = [](std::string target, std::string at = {}) -> Lay {
    return [target = std::move(target), at = std::move(at)](const TempFolder&,
                                                            const std::string& record) {
      const std::string place = record + at;
      // Creating a link fails if something already has the name.
      fs::remove(place);
      fs::create_symlink(target, place);
    };
  };
  const auto folderAt = [](std::string at) -> Lay {
    return [at = std::move(at)](const TempFolder&, const std::string& record) {
      fs::remove(record + at);
      // The inner folder keeps a plain `remove` from clearing the obstacle away.
      fs::create_directories(record + at + "/inside");
    };
  };
  // One row of the table: how to lay the obstacle, and what the player, the next run and the disk
  // should show for it.
  struct Case {
    const char* what;
    Lay lay;
    std::string told;  ///< Empty if nothing is.
    bool isSaved;      ///< Winning the next level lasts.
    // The text expected in the file ending in ".damaged", or nothing if no such file should
    // appear.
    std::optional<std::string> setAside;
    /// Where what was laid is left as it was: the record's name, or its helper's ending.
    std::optional<std::string> left;
    bool isRootsDenied = false;  ///< Played without the rights of root.
  };
  const std::vector<Case> cases{
      {"wrong shape", text("{}"), restored, true, "{}"},
      {"another record's key", text(anotherKey), restored, true, anotherKey},
      {"its key and no fields", text(R"({"LevelsData.0": {}})"), restored, true,
       R"({"LevelsData.0": {}})"},
      {"oversized", text(oversized), restored, true, oversized},
      {"missing", [](const TempFolder&, const std::string& record) { fs::remove(record); }, missing,
       true},
      {"a link to nowhere", linkTo("nowhere"), missing, true},
      {"a pipe",
       [](const TempFolder&, const std::string& record) {
         // `mkfifo` fails on an existing name. Opening a pipe for reading normally blocks until
         // someone writes to it, so a game that simply opened the record would hang here.
         fs::remove(record);
         mkfifo(record.c_str(), 0600);
       },
       unreadable, false, std::nullopt, ""},
      {"a link to a device", linkTo("/dev/zero"), unreadable, false, std::nullopt, ""},
      {"a link to a file elsewhere", linkTo("../elsewhere.json"), unlinked, true},
      {"a leftover temporary file",
       [](const TempFolder& folder, const std::string&) {
         // Half a record, as an interrupted write would leave it; it must be neither loaded nor
         // kept.
         folder.Write(std::string(kLevels) + ".tmp", "{half of it");
       },
       "", true},
      {"a leftover temporary link", linkTo("../elsewhere.json", ".tmp"), "", true, std::nullopt,
       ".tmp"},
      {"a folder as the temporary file", folderAt(".tmp"), "", true, std::nullopt, ".tmp"},
      {"a folder as the copy", folderAt(".bak"), copyLeft, true, std::nullopt, ".bak"},
      {"a copy that may not be read",
       [](const TempFolder&, const std::string& record) {
         // Without any permissions the copy can be neither read nor compared, but its name is
         // still in the folder.
         fs::permissions(record + ".bak", fs::perms::none);
       },
       copyLeft, true, std::nullopt, ".bak", true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    const TempFolder folder;
    WriteJsonFiles(folder, played);
    const std::string record = folder.path() + "/" + kLevels;
    // The sound copy and the link target come first, since `lay` may replace or lock the copy.
    folder.Write(std::string(kLevels) + ".bak", whole);
    folder.Write("elsewhere.json", whole);
    each.lay(folder, record);
    const std::string leftAt = record + each.left.value_or("");
    // The status of the link itself, not of what it points to; a followed link would pass for a
    // plain file, and one to nowhere for a missing file.
    const fs::file_status laid = fs::symlink_status(leftAt);
    std::optional<OwnerRights> rights;
    // Taken on only after the files are laid. Root can read a file whatever its permissions, which
    // would make this case meaningless.
    if (each.isRootsDenied) rights.emplace();

    Driver driver({.dataFolder = folder.path(), .fps = kQuickFps});
    {
      const NoticeWatch watch(driver);
      ReachMenu(driver);
      // Whatever lies there, the progress is loaded, from the record or from its copy.
      EXPECT_EQ(Driver::state().playerLevel, level);
      SkipToLevel(driver, level + 1);
      EXPECT_EQ(Log::errorCount(), 0);
      if (each.told.empty()) {
        EXPECT_THAT(watch.texts, testing::IsEmpty());
      } else {
        EXPECT_THAT(watch.texts, ElementsAre(HasSubstr(each.told)));
      }
    }
    driver.Restart();
    ReachMenu(driver);
    // The level won counts only if it was saved; otherwise the copy still gives the old one.
    EXPECT_EQ(Driver::state().playerLevel, each.isSaved ? level + 1 : level);

    // What is left.
    const auto read = [&folder](const std::string& name) -> std::optional<std::string> {
      // A link to nowhere also counts as present here, since its own status is looked at.
      if (!fs::exists(fs::symlink_status(folder.path() + "/" + name))) return std::nullopt;
      return folder.Read(name);
    };
    const std::string levels = kLevels;
    EXPECT_EQ(read(levels + ".damaged"), each.setAside);
    EXPECT_EQ(folder.Read("elsewhere.json"), whole) << "Never written through a link";
    if (each.left) {
      EXPECT_EQ(fs::symlink_status(leftAt).type(), laid.type()) << "Left as it was";
      EXPECT_EQ(fs::symlink_status(leftAt).permissions(), laid.permissions());
    }
    if (each.isSaved) {
      // A record that was a link has become a file of its own.
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(record)));
      EXPECT_EQ(json::parse(folder.Read(levels)).front()["playerLevel"], level + 1);
      // A save also renews the copy, except where the obstacle is the copy itself.
      if (each.left != ".bak") {
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(record + ".bak")));
      }
    } else {
      // Where nothing may be saved, the copy is the only sound progress and has to stay as it was.
      EXPECT_EQ(folder.Read(levels + ".bak"), whole);
    }
    // The folder is listed with the full rights again.
    rights.reset();
    for (const auto& entry : fs::directory_iterator(folder.path() + "/data")) {
      // The obstacle may bear a temporary name itself, as the folder ending in ".tmp" does.
      if (entry.path() == leftAt) continue;
      EXPECT_FALSE(IsTemporaryName(entry.path().filename().string())) << entry.path();
    }
  }
}

/// Whether another game would find the folder in use.
bool IsHeld(const std::string& folder) {
  // The lock is taken on the folder itself, so it does not depend on what the file called `lock`
  // is.
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return false;
  // `flock` belongs to the open file description, so this second opening conflicts even with a
  // lock held by the same process. It returns at once, and only EWOULDBLOCK means that another
  // holder exists; other errors do not count.
  const bool isHeld = flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  // Also gives up the lock if the attempt got it, so the probe leaves the folder free.
  close(descriptor);
  return isHeld;
}

/// What lies in the data folder beside the records: the analytics journal, and the lock. The game
/// starts and plays each time, holds the folder, and what it wins lasts a quit and a restart.
TEST_F(WellPlayedTest, WhateverLiesBesideTheRecordsNeitherStopsTheGameNorLetsASecondIn) {
  const int level = json::parse(played.at(kLevels)).front()["playerLevel"];
  const std::string journalOff = "No analytics are kept in this run.";
  using Lay = std::function<void(const std::string& folder)>;
  const auto pipeAt = [](std::string name) -> Lay {
    return [name = std::move(name)](const std::string& folder) {
      mkfifo((folder + "/" + name).c_str(), 0600);
    };
  };
  const auto linkAt = [](std::string name, std::string target) -> Lay {
    return [name = std::move(name), target = std::move(target)](const std::string& folder) {
      fs::create_symlink(target, folder + "/" + name);
    };
  };
  const auto folderAt = [](std::string name) -> Lay {
    return [name = std::move(name)](const std::string& folder) {
      fs::create_directories(folder + "/" + name + "/inside");
    };
  };
  const auto fileAt = [](std::string name, fs::perms perms, uid_t owner) -> Lay {
    return [name = std::move(name), perms, owner](const std::string& folder) {
      const std::string path = folder + "/" + name;
      std::ofstream(path).close();
      // Replaces the permissions outright, whatever the process's mask gave the new file.
      fs::permissions(path, perms);
      // Only root can give a file away.
      if (owner != getuid() && getuid() == 0) {
        EXPECT_EQ(chown(path.c_str(), owner, owner), 0);
      }
    };
  };
  constexpr uid_t kNobody = 65534;
  struct Case {
    const char* what;
    Lay lay;
    const char* laid;  ///< The name of what was laid.
    std::string told;  ///< In the log; empty if nothing is.
  };
  const std::vector<Case> cases{
      {"the journal a pipe", pipeAt("analytics.jsonl"), "analytics.jsonl",
       "a pipe is in its place. " + journalOff},
      {"the journal a link to a pipe",
       [&](const std::string& folder) {
         pipeAt("pipe")(folder);
         // The target is relative, so it means the pipe laid just before in the same folder.
         linkAt("analytics.jsonl", "pipe")(folder);
       },
       "analytics.jsonl", "a link to a pipe is in its place. " + journalOff},
      {"the journal a folder", folderAt("analytics.jsonl"), "analytics.jsonl",
       "a folder is in its place. " + journalOff},
      {"the lock a folder", folderAt("lock"), "lock", ""},
      {"the lock a link to nowhere", linkAt("lock", "nowhere"), "lock", ""},
      {"the lock a link to a file", linkAt("lock", "preferences.json"), "lock", ""},
      {"the lock read-only", fileAt("lock", fs::perms::owner_read, getuid()), "lock", ""},
      {"the lock another user's",
       fileAt("lock", fs::perms::owner_read | fs::perms::owner_write, kNobody), "lock", ""},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    const TempFolder folder;
    WriteJsonFiles(folder, played);
    each.lay(folder.path());
    const std::string laid = folder.path() + "/" + each.laid;
    const fs::file_status before = fs::symlink_status(laid);
    {
      // Preparing the folder as root would pass over the permissions that these cases are about.
      const OwnerRights asAPlayer;
      PrepareDataFolder(folder.path());
    }
    // Held in each case, even where the lock's name is taken by a folder or a link.
    EXPECT_TRUE(IsHeld(folder.path()));

    // Optional, so that the driver can be ended before the last checks.
    std::optional<Driver> driver(std::in_place,
                                 DriverSettings{.dataFolder = folder.path(), .fps = kQuickFps});
    {
      const NoticeWatch watch(*driver);
      ReachMenu(*driver);
      EXPECT_EQ(Driver::state().playerLevel, level);
      SkipToLevel(*driver, level + 1);
      // Trouble with the journal or the lock goes to the log and never to the player.
      EXPECT_THAT(watch.texts, testing::IsEmpty());
    }
    std::vector<std::string> warnings;
    for (const LogEntry& entry : Log::recent()) {
      // Takes in errors too, so an unexpected one breaks the comparison below.
      if (entry.level != LogLevel::Info) warnings.push_back(entry.text);
    }
    if (each.told.empty()) {
      EXPECT_THAT(warnings, testing::IsEmpty());
    } else {
      // A single line that names both the path and what lies there.
      EXPECT_THAT(warnings, ElementsAre(AllOf(HasSubstr(laid), HasSubstr(each.told))));
    }
    driver->Restart();
    ReachMenu(*driver);
    EXPECT_EQ(Driver::state().playerLevel, level + 1);
    driver.reset();
    EXPECT_EQ(fs::symlink_status(laid).type(), before.type()) << "Left as it was";
    // The driver is gone by now, so the lock is not tied to its lifetime.
    EXPECT_TRUE(IsHeld(folder.path())) << "Until the process ends";
  }
}

/// The README tells players to delete the folder to start again, and some do it with the game open.
TEST_F(WellPlayedTest, AFolderTakenAwayUnderARunningGameGetsTheWholeGameBackAtTheNextSave) {
  for (const bool isMoved : {false, true}) {
    SCOPED_TRACE(isMoved ? "moved" : "deleted");
    const TempFolder folder;
    const std::string moved = folder.path() + ".moved";
    WriteJsonFiles(folder, played);
    // Takes the lock, which `IsHeld` looks for again once the folder has been replaced.
    PrepareDataFolder(folder.path());
    Driver driver({.dataFolder = folder.path(), .fps = kQuickFps});
    // Every record is read by now.
    VisitEverything(driver);
    const int level = Driver::state().playerLevel;
    const int coins = Driver::state().coins;
    // Lets the tour's writes finish first, so that none is still under way when the folder goes.
    SaveWriter::WaitUntilIdle();
    if (isMoved) {
      fs::rename(folder.path(), moved);
    } else {
      fs::remove_all(folder.path());
    }
    {
      const NoticeWatch watch(driver);
      // One more coin is the change that sets off the next save.
      Driver::Console("GetHands", "1");
      driver.StepSeconds(1);
      EXPECT_THAT(watch.texts, ElementsAre(HasSubstr("deleted or moved while you played")));
      driver.StepSeconds(4);
      EXPECT_FALSE(Driver::Sees("save-notice")) << "Once";
    }
    EXPECT_TRUE(IsHeld(folder.path())) << "Locked again";
    // Only the names are compared, since the tour has changed the contents. All the records have
    // to be back, not just the coins that were changed.
    std::set<std::string> names;
    for (const auto& [name, text] : ReadJsonFiles(folder)) names.insert(name);
    for (const auto& [name, text] : played) EXPECT_TRUE(names.contains(name)) << name;
    EXPECT_EQ(Log::errorCount(), 0);

    driver.Restart();
    ReachMenu(driver);
    EXPECT_EQ(Driver::state().playerLevel, level);
    // The total before the folder went, plus the coin given after it.
    EXPECT_EQ(Driver::state().coins, coins + 1);
    // The temporary folder knows only its first path. After the round that deletes, there is
    // nothing here and the call does nothing.
    fs::remove_all(moved);
  }
}

TEST(SaveNoticeTest, WaitsForConsentSpeaksOnceForAllAndNeverHoldsUpPlay) {
  const TempFolder folder;
  const std::string coins = "data/Engine.Coin.DataCoins.0.json";
  // Two damaged files with different ends: the level record has no copy and starts afresh, while
  // the coins are restored from theirs.
  folder.Write(kLevels, "{oops");
  folder.Write(coins, "{oops");
  folder.Write(coins + ".bak", R"({"Coins.0": {"totalCoins": 50}})");
  Driver driver({.dataFolder = folder.path()});
  driver.WaitFor("accept");
  driver.StepSeconds(5);
  EXPECT_FALSE(Driver::Sees("save-notice")) << "Consent comes first";

  driver.Tap("accept");
  driver.WaitFor("save-notice");
  EXPECT_EQ(FindWidget("save-notice")->text,
            "Your coins could not be read, so they were restored from their last save. Your level "
            "progress could not be read, so it starts afresh.");
  // The total from the copy.
  EXPECT_EQ(Driver::state().coins, 50);

  // Play goes on around it, and a tap on it dismisses it.
  driver.Tap("play");
  EXPECT_TRUE(Driver::state().started);
  EXPECT_TRUE(Driver::Sees("save-notice"));
  driver.Tap("save-notice");
  EXPECT_FALSE(Driver::Sees("save-notice"));
  EXPECT_TRUE(Driver::state().started);
  // Long enough for a second notice to turn up, if there were one.
  driver.StepSeconds(5);
  EXPECT_FALSE(Driver::Sees("save-notice")) << "It told each file once";

  // Otherwise it goes of itself in a few seconds.
  folder.Write(coins, "{oops");
  driver.Restart();
  driver.WaitFor("save-notice");
  EXPECT_THAT(FindWidget("save-notice")->text, HasSubstr("coins could not be read"));
  driver.StepSeconds(4.1F);
  EXPECT_FALSE(Driver::Sees("save-notice"));
}

/// While it lives, no file of this process can grow.
struct DiskFullUnder {
  // The folder is not needed here, but `ExpectPlayableBehind` builds its obstacles from one.
  explicit DiskFullUnder(const TempFolder&) {}
  FullDisk disk;
};

/// While it lives, the folders are read-only, even to root: the data folder, and the one in it
/// that holds the records unless `hasRecords` is false.
class ReadOnlyFolder {
 public:
  // The folder has to exist already, with `data` in it if that is to be closed too, since setting
  // permissions on a missing path throws.
  explicit ReadOnlyFolder(const TempFolder& folder, bool hasRecords = true)
      : _folders{folder.path()} {
    if (hasRecords) _folders.push_back(folder.path() + "/data");
    SetWritable(fs::perm_options::remove);
  }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
  ~ReadOnlyFolder() {
    // The rights come back before the folders are opened again, which reverses the order of
    // construction.
    _rights.reset();
    SetWritable(fs::perm_options::add);
  }

 private:
  void SetWritable(fs::perm_options change) const {
    for (const std::string& path : _folders) {
      // Adds or removes only the owner's write bit and leaves the others alone.
      fs::permissions(path, fs::perms::owner_write, change);
    }
  }

  std::vector<std::string> _folders;
  // Initialised before the constructor's body runs, so the process is already without root's
  // rights when the folders close. Being optional, it can be ended early in the destructor.
  std::optional<OwnerRights> _rights{std::in_place};
};

template <class Obstacle>
void ExpectPlayableBehind(const JsonFiles& saves) {
  const TempFolder folder;
  WriteJsonFiles(folder, saves);
  // Put up after the files are written, which it would otherwise prevent.
  std::optional<Obstacle> obstacle(folder);
  Driver driver({.dataFolder = folder.path(), .fps = kQuickFps});
  const int coins = Driver::state().coins;
  // Seven coins that cannot reach the disk while the obstacle stands.
  Driver::Console("GetHands", "7");
  VisitEverything(driver);
  // Removed before the checks, which read the folder as it was left.
  obstacle.reset();

  EXPECT_THAT(LoggedLines(), Contains(HasSubstr("Coins.0.json could not be saved")));
  for (const LogEntry& entry : Log::recent()) {
    if (entry.level != LogLevel::Error) continue;
    // Failed saves are the only errors allowed; the tour itself has to run clean.
    EXPECT_THAT(entry.text, HasSubstr("could not be saved"));
  }
  // Not one byte differs, so no file was cut short or half replaced by a failed write.
  EXPECT_EQ(ReadJsonFiles(folder), saves);

  // What was earned in the meantime is saved with the next change.
  Driver::Console("GetHands", "1");
  driver.Restart();
  // The restart reads from the disk: 7 coins from behind the obstacle and 1 from after it, all
  // carried by the last save.
  EXPECT_EQ(Driver::state().coins, coins + 8);
}

TEST_F(WellPlayedTest, AFullDiskIsReportedAndLeavesEveryFileAsItWas) {
  ExpectPlayableBehind<DiskFullUnder>(played);
}

TEST_F(WellPlayedTest, AReadOnlyFolderIsReportedAndLeavesEveryFileAsItWas) {
  ExpectPlayableBehind<ReadOnlyFolder>(played);
}

TEST_F(WellPlayedTest, AReadOnlyDataFolderHoldsBackThePreferencesAndNoRecord) {
  const TempFolder folder;
  WriteJsonFiles(folder, played);
  // Only the outer folder is closed, so the preferences in it are blocked while the records under
  // `data` can still be written.
  const ReadOnlyFolder readOnly(folder, false);
  Driver driver({.dataFolder = folder.path(), .fps = kQuickFps});
  ReachMenu(driver);
  const int coins = Driver::state().coins;
  const int level = Driver::state().playerLevel;
  // The preferences note the player level.
  SkipToLevel(driver, level + 1);
  driver.StepSeconds(1);
  EXPECT_EQ(SaveWriter::failure(), SaveFailure::ReadOnly);
  // A further save while the preferences are still failing, which must not be logged as another
  // error.
  Driver::Console("GetHands", "7");
  EXPECT_EQ(Log::errorCount(), 1) << "Once, for many saves";

  // Ends the writing with the preferences still unsaved, and that loss is logged.
  SaveWriter::Finish();
  EXPECT_THAT(LoggedLines(), Contains(HasSubstr("preferences.json could not be saved before")));
  driver.Restart();
  ReachMenu(driver);
  EXPECT_EQ(folder.Read(kPreferences), played.at(kPreferences));
  EXPECT_EQ(Driver::state().coins, coins + 7) << "The records landed, at the quit too";
  // The level comes back from its own record, although the preferences still note the old one.
  EXPECT_EQ(Driver::state().playerLevel, level + 1);
}

TEST_F(WellPlayedTest, ALevelWonWhileTheCoinsCannotBeSavedLastsAQuit) {
  const TempFolder folder;
  WriteJsonFiles(folder, played);
  const std::string coins = folder.path() + "/data/Engine.Coin.DataCoins.0.json";
  Driver driver({.dataFolder = folder.path(), .fps = kQuickFps});
  ReachMenu(driver);
  const int level = Driver::state().playerLevel;
  // Taken away under the running game, with something in its place.
  fs::remove(coins);
  // With something inside it, the folder cannot simply be replaced by the new file.
  fs::create_directories(coins + "/inside");
  // Makes the coins need a save that fails, ahead of the level won next.
  Driver::Console("GetHands", "7");
  ASSERT_EQ(PlayLevel(driver).outcome, playtest::BotOutcome::Won);
  driver.WaitFor("next");
  EXPECT_EQ(SaveWriter::failure(), SaveFailure::InTheWay);

  // The quit has to finish the saves that can land and name the one that cannot.
  SaveWriter::Finish();
  EXPECT_THAT(LoggedLines(), Contains(HasSubstr("Coins.0.json could not be saved before")));
  driver.Restart();
  ReachMenu(driver);
  // A save stuck on one record has not held back another that came after it.
  EXPECT_EQ(Driver::state().playerLevel, level + 1);
  EXPECT_TRUE(fs::exists(coins + "/inside")) << "Left as it is";
}

/// A small disk of its own on the folder, filled to the last byte. Where the machine lets no test
/// mount one, no file of this process may grow instead.
class FilledDisk {
 public:
  explicit FilledDisk(const TempFolder& folder) : _folder(folder.path()) {
    // The mount covers the folder with an empty disk of 2 MiB and hides whatever was in it, so the
    // saves have to be written after this.
    if (mount("clamber-test", _folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=2m") != 0) {
      _limit.emplace();
    }
  }
  FilledDisk(const FilledDisk&) = delete;
  FilledDisk& operator=(const FilledDisk&) = delete;
  ~FilledDisk() {
    // A detached unmount takes the disk away from the folder at once, even if something on it is
    // still open.
    if (!_limit) umount2(_folder.c_str(), MNT_DETACH);
  }

  void Fill() {
    if (_limit) return;
    std::ofstream filler(_folder + "/filler", std::ios::binary);
    const std::string block(4096, 'x');
    // Adds blocks of 4096 bytes until a write fails for lack of space.
    while (filler.write(block.data(), std::ssize(block))) {
    }
  }

  void MakeRoom() {
    // Resetting an empty optional and removing a missing file both do nothing, so no check is
    // needed.
    _limit.reset();
    fs::remove(_folder + "/filler");
  }

 private:
  std::string _folder;
  std::optional<FullDisk> _limit;
};

TEST_F(WellPlayedTest, ALevelWonOnAFullDiskIsSavedOnceThereIsRoom) {
  const TempFolder folder;
  // Declared after the folder and before the driver, so that the driver ends first, then the disk,
  // and the folder last.
  FilledDisk disk(folder);
  WriteJsonFiles(folder, played);
  disk.Fill();
  Driver driver({.dataFolder = folder.path(), .fps = kQuickFps});
  ReachMenu(driver);
  const int level = Driver::state().playerLevel;
  {
    const NoticeWatch watch(driver);
    // The win is what has to be saved while there is no room.
    ASSERT_EQ(PlayLevel(driver).outcome, playtest::BotOutcome::Won);
    driver.WaitFor("next");
    EXPECT_EQ(SaveWriter::failure(), SaveFailure::DiskFull);
    EXPECT_THAT(watch.texts, Contains("Your progress can't be saved: the disk is full."));
    EXPECT_TRUE(Driver::Sees("save-notice"));

    // With no further change: the writer tries again by itself.
    disk.MakeRoom();
    // Play is left alone here, so only a repeated attempt by the writer can bring the save
    // through.
    driver.StepSeconds(4);
    EXPECT_FALSE(Driver::Sees("save-notice")) << "It goes once saves land again";
  }
  // The failed attempts in between stay out of the log: one line stands for the whole time without
  // room.
  EXPECT_EQ(std::ranges::count_if(LoggedLines(),
                                  [](const std::string& line) {
                                    return line.find("could not be saved") != std::string::npos;
                                  }),
            1)
      << "Once, not at each try";
  driver.Restart();
  ReachMenu(driver);
  // Read back from the disk, so the late save really held the level that was won.
  EXPECT_EQ(Driver::state().playerLevel, level + 1);
}

}  // namespace
}  // namespace clamber
