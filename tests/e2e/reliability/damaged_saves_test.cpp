// A well-played data folder with one thing wrong with it at a time.

#include <csignal>
#include <set>

#include <gmock/gmock.h>
#include <linux/capability.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "playtest/grand_tour.h"
#include "playtest/journeys.h"
#include "soak/checks.h"
#include "support/json_files.h"
#include "support/logged.h"

namespace clamber {
namespace {

using nlohmann::json;
using playtest::Driver;
using testing::Contains;
using testing::HasSubstr;
namespace fs = std::filesystem;

constexpr int kQuickFps = 10;
constexpr const char* kPreferences = "preferences.json";
constexpr const char* kLevels = "data/Main.Level.LevelsData+DataLevelsData.0.json";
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

/// Here, as in the preferences, any number means something: "not accepted" or "none".
const std::set<std::string> kMayBeNegative{"SDK", "lastIdLevel"};

/// One of each kind of number in a file: of a list, only the first entry that has it.
std::vector<json::json_pointer> NumbersIn(const json& document) {
  std::vector<json::json_pointer> numbers;
  std::set<std::string> kinds;
  const json flat = document.flatten();
  for (const auto& [place, value] : flat.items()) {
    std::string kind = place;
    std::erase_if(kind, [](char letter) { return std::isdigit(letter) != 0; });
    if (value.is_number() && kinds.insert(kind).second) numbers.emplace_back(place);
  }
  return numbers;
}

class WellPlayedTest : public testing::Test {
 protected:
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
  struct Outcome {
    std::vector<std::string> warnings;
    JsonFiles saves;
    std::string setAside;
  };

  /// Goes everywhere with that text in the file.
  Outcome PlayWith(const std::string& text) {
    const TempFolder folder;
    WriteJsonFiles(folder, played);
    folder.Write(file, text);
    Driver driver({.dataFolder = folder.path(), .fps = kQuickFps});
    EXPECT_NO_THROW(VisitEverything(driver));
    EXPECT_EQ(Log::errorCount(), 0);
    EXPECT_NO_THROW(soak::CheckSoundness());

    Outcome outcome{.saves = ReadJsonFiles(folder)};
    for (const LogEntry& entry : Log::recent()) {
      if (entry.level == LogLevel::Warning) outcome.warnings.push_back(entry.text);
    }
    const std::string aside = file + ".damaged";
    if (fs::exists(folder.path() + "/" + aside)) outcome.setAside = folder.Read(aside);
    return outcome;
  }

  /// The other files end up as they do when nothing is damaged.
  void ExpectNothingElseLost(const Outcome& outcome) const {
    for (const auto& [name, text] : sound.saves) {
      // The preferences note the player level.
      if (name == file || (name == kPreferences && file == kLevels)) continue;
      EXPECT_EQ(outcome.saves.at(name), text) << name;
    }
  }

  void ExpectSetAside(const std::string& text) {
    SCOPED_TRACE(text);
    const Outcome outcome = PlayWith(text);
    EXPECT_THAT(outcome.warnings, Contains(HasSubstr(file + " is damaged")));
    EXPECT_EQ(outcome.setAside, text);
    ExpectNothingElseLost(outcome);
  }

  void ExpectToGetBy(const json::json_pointer& place, std::int64_t number) {
    SCOPED_TRACE(place.to_string() + " = " + std::to_string(number));
    json document = json::parse(played.at(file));
    document[place] = number;
    const Outcome outcome = PlayWith(document.dump());
    ExpectNothingElseLost(outcome);
    if (number > 0 || file == kPreferences || kMayBeNegative.contains(place.back())) return;
    EXPECT_THAT(outcome.warnings, Contains(HasSubstr("out of range")));
  }

  const std::string file = GetParam();
  const Outcome sound = PlayWith(played.at(file));
};

TEST_P(DamagedSaveTest, TheGameSaysSoGoesEverywhereAndLosesNothingElse) {
  const std::string& whole = played.at(file);
  const json document = json::parse(whole);
  const auto withEveryValue = [&document](const json& value) {
    json changed = document;
    for (json& each : changed) each = value;
    return changed.dump();
  };
  ExpectSetAside("");
  ExpectSetAside(whole.substr(0, whole.size() / 2));
  ExpectSetAside({"\xff\xfe\0{]junk", 9});
  ExpectSetAside(withEveryValue("text"));
  ExpectSetAside(withEveryValue(UINT64_MAX));

  for (const json::json_pointer& place : NumbersIn(document)) {
    ExpectToGetBy(place, place.back() == "EndTime" ? INT64_MIN : INT32_MIN);
    ExpectToGetBy(place, place.back() == "EndTime" ? INT64_MAX : INT32_MAX);
  }
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedSaveTest, testing::ValuesIn(kFiles));

TEST_F(WellPlayedTest, EverySaveFileIsAmongThoseThatGetDamaged) {
  for (const auto& [name, text] : played) EXPECT_THAT(kFiles, Contains(name));
}

/// While it lives, no file of this process can grow.
class FullDisk {
 public:
  explicit FullDisk(const TempFolder&) {
    getrlimit(RLIMIT_FSIZE, &_limit);
    const rlimit none{0, _limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &_limit);
    std::signal(SIGXFSZ, _handler);
  }

 private:
  void (*_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
  rlimit _limit{};
};

/// While it lives, the folder is read-only, even to root.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(const TempFolder& folder) : _folder(folder.path()) {
    SetWritable(fs::perm_options::remove);
    syscall(SYS_capget, &_header, _rights.data());
    auto fewer = _rights;
    fewer[0].effective &= ~(1U << CAP_DAC_OVERRIDE);
    syscall(SYS_capset, &_header, fewer.data());
  }
  ~ReadOnlyFolder() {
    syscall(SYS_capset, &_header, _rights.data());
    SetWritable(fs::perm_options::add);
  }

 private:
  void SetWritable(fs::perm_options change) const {
    for (const std::string& path : {_folder, _folder + "/data"}) {
      fs::permissions(path, fs::perms::owner_write, change);
    }
  }

  std::string _folder;
  __user_cap_header_struct _header{_LINUX_CAPABILITY_VERSION_3, 0};
  std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> _rights{};
};

template <class Obstacle>
void ExpectPlayableBehind(const JsonFiles& saves) {
  const TempFolder folder;
  WriteJsonFiles(folder, saves);
  std::optional<Obstacle> obstacle(folder);
  Driver driver({.dataFolder = folder.path(), .fps = kQuickFps});
  const int coins = Driver::state().coins;
  Driver::Console("GetHands", "7");
  VisitEverything(driver);
  obstacle.reset();

  EXPECT_THAT(LoggedLines(), Contains(HasSubstr("Coins.0.json could not be saved")));
  for (const LogEntry& entry : Log::recent()) {
    if (entry.level != LogLevel::Error) continue;
    EXPECT_THAT(entry.text, HasSubstr("could not be saved"));
  }
  EXPECT_EQ(ReadJsonFiles(folder), saves);

  // What was earned in the meantime is saved with the next change.
  Driver::Console("GetHands", "1");
  driver.Restart();
  EXPECT_EQ(Driver::state().coins, coins + 8);
}

TEST_F(WellPlayedTest, AFullDiskIsReportedAndLeavesEveryFileAsItWas) {
  ExpectPlayableBehind<FullDisk>(played);
}

TEST_F(WellPlayedTest, AReadOnlyFolderIsReportedAndLeavesEveryFileAsItWas) {
  ExpectPlayableBehind<ReadOnlyFolder>(played);
}

}  // namespace
}  // namespace clamber
