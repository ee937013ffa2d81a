/*
 * Checks coin balances, a saved on/off setting, the counter label and the shortening of numbers.
 * Balance adds a coin asset for a slot, which starts at 5 unless its record on disk says
 * otherwise. Tests therefore write records or call Restart first and ask for the balance
 * afterwards. Saved reads the file directly, so what is on disk can be compared with what is in
 * memory.
 */
#include <nlohmann/json.hpp>

#include "engine/coins/coins_counter.h"
#include "engine/coins/coins_data.h"
#include "engine/coins/normalization.h"
#include "engine/settings/senser_info.h"
#include "platform/scene/scene.h"
#include "platform/ui/label.h"
#include "support/app_test.h"

namespace clamber {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::ThrowsMessage;

class CoinsTest : public AppTest {
 protected:
  static CoinsData& Balance(int slot = 0) {
    return Assets::Add<CoinsData>(std::to_string(slot), {.idData = slot, .initCoins = 5});
  }
  json Saved(const std::string& file) { return json::parse(dataFolder.Read("data/" + file)); }
};

TEST_F(CoinsTest, AChangeIsOnDiskBeforeListenersHearOfIt) {
  CoinsData& coins = Balance();
  std::vector<ParametersUpdate> heard;
  // The file is read inside the listener, so a change announced before it was written would fail
  // here.
  const Subscription listening = coins.onUpdate().Subscribe([&](ParametersUpdate update) {
    heard.push_back(update);
    EXPECT_EQ(Saved("Engine.Coin.DataCoins.0.json"),
              (json{{"Coins.0", {{"totalCoins", update.total}}}}));
  });
  coins.AddCoins(3);
  coins.RemoveCoins(8);
  EXPECT_THAT(heard, ElementsAre(ParametersUpdate{8, 3, OperationType::Add},
                                 ParametersUpdate{0, 8, OperationType::Minus}));
  Restart();
  // A saved zero has to stay zero and not be taken for a missing record, which would give 5.
  EXPECT_EQ(Balance().totalCoins(), 0);
}

TEST_F(CoinsTest, RefusesImpossibleAmounts) {
  CoinsData& coins = Balance();
  for (const int amount : {0, -1}) {
    EXPECT_THAT([&] { coins.AddCoins(amount); },
                ThrowsMessage<ArgumentError>("Amount can't be nigative..."));
  }
  // 6 is one more than the balance of 5. Zero and negative amounts get the same message.
  for (const int amount : {0, -1, 6}) {
    EXPECT_THAT([&] { coins.RemoveCoins(amount); },
                ThrowsMessage<ArgumentError>("Trying to remove more coins than there are"));
  }
  EXPECT_EQ(coins.totalCoins(), 5);
}

TEST_F(CoinsTest, NeverWraps) {
  CoinsData& coins = Balance();
  coins.AddCoins(std::numeric_limits<int>::max());
  // The total is already at the largest int, reached from 5 without overflowing; one more coin
  // leaves it there.
  coins.AddCoins(1);
  EXPECT_EQ(coins.totalCoins(), std::numeric_limits<int>::max());
}

TEST_F(CoinsTest, ADamagedRecordGivesItsDefaultAndSparesTheOthers) {
  Balance(1).AddCoins(1);
  Restart();
  // Text stands where a number belongs. Slot 0 falls back to 5 and its bad record is kept under
  // ".damaged", while slot 1 keeps its 5 + 1 = 6 in a file of its own.
  dataFolder.Write("data/Engine.Coin.DataCoins.0.json", R"({"Coins.0": {"totalCoins": "many"}})");

  EXPECT_EQ(Balance(0).totalCoins(), 5);
  EXPECT_EQ(Balance(1).totalCoins(), 6);
  EXPECT_EQ(Saved("Engine.Coin.DataCoins.0.json.damaged")["Coins.0"]["totalCoins"], "many");
}

TEST_F(CoinsTest, ADebtIsDamage) {
  dataFolder.Write("data/Engine.Coin.DataCoins.0.json", R"({"Coins.0": {"totalCoins": -3}})");
  EXPECT_EQ(Balance().totalCoins(), 5);
}

TEST_F(CoinsTest, ASettingSavesAndAnnouncesOnlyRealChanges) {
  auto& setting = Assets::Add<SenserInfo>("setting", {.idData = 2});
  std::vector<bool> heard;
  const Subscription listening =
      setting.onSwitch().Subscribe([&](bool on) { heard.push_back(on); });
  // The setting starts on, so this call changes nothing and is not announced. The three calls
  // after it give off, on, off.
  setting.SetEnable(true);
  setting.SwitchEnable();
  setting.SwitchEnable();
  setting.SetEnable(false);

  EXPECT_THAT(heard, ElementsAre(false, true, false));
  EXPECT_EQ(Saved("Engine.Senser.SenserInfo+DataSenser.2.json")["Senser.2"]["isEnable"], false);
  Restart();
  auto& again = Assets::Add<SenserInfo>("setting", {.idData = 2});
  EXPECT_FALSE(again.isEnable());

  again.ResetData(2);
  EXPECT_TRUE(again.isEnable()) << "Whatever the first run had";
  SenserRecord record{.isEnable = false};
  record.Reset();
  EXPECT_TRUE(record.isEnable);
}

TEST_F(CoinsTest, ACounterStepsUpButShowsSpendingAtOnce) {
  auto& label = CreateObject("label").Add<Label>();
  CoinsCounter counter(label, 0, 1, 0.1F);
  counter.UpdateCount(100, 100);
  // Each new text is noted once, however many frames it stays. Nine steps of 11 reach 99, and the
  // last is cut short to land on 100.
  std::vector<std::string> shown{""};
  for (int frame = 0; frame < 90; ++frame) {
    RunFrames();
    if (label.text() != shown.back()) shown.push_back(label.text());
  }
  EXPECT_THAT(shown, ElementsAre("", "11", "22", "33", "44", "55", "66", "77", "88", "99", "100"));
  EXPECT_FALSE(counter.isCounting());

  counter.UpdateCount(5000, 4900);
  // The spending arrives while the count to 5000 is running. It must show 1500 at once and stop
  // that count, or the label would have moved on half a second later.
  counter.UpdateCount(1500, -3500);
  EXPECT_EQ(label.text(), "1.5K");
  RunSeconds(0.5F);
  EXPECT_EQ(label.text(), "1.5K");

  // The change is positive but the total is below the 1500 shown, so there is nothing to count up
  // to. 0.15 seconds covers one wait of 0.1.
  counter.UpdateCount(20, 1);
  RunSeconds(0.15F);
  EXPECT_EQ(label.text(), "20") << "A lower total is shown after one wait";
}

TEST(NormalizationTest, ShortensByMagnitude) {
  // The suffix is chosen before rounding, so 999.6 becomes "1000" and not "1.0K". Negative scores
  // are not shortened, and below a thousand the format's decimals are not used. As a float 1e12F
  // is 999999995904, which must still count as a trillion.
  const std::tuple<float, const char*, const char*> cases[] = {
      {999, "0.0", "999"},   {999.6F, "0.0", "1000"}, {-1500, "0.0", "-1500"},
      {1000, "0.0", "1.0K"}, {1250, "0.0", "1.3K"},   {2.5e6F, "0.0", "2.5M"},
      {3e9F, "0.##", "3B"},  {1e12F, "0.0", "1.0T"},  {10400, "0", "10K"},
  };
  for (const auto& [score, format, text] : cases) {
    EXPECT_EQ(Normalization::NormalizeScore(score, format), text);
  }
}

}  // namespace
}  // namespace clamber
