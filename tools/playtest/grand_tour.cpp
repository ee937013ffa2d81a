#include "playtest/grand_tour.h"

#include "content/factory/floor_plan.h"
#include "engine/saving/field_key.h"
#include "playtest/bot/bot.h"
#include "playtest/factory_journeys.h"
#include "playtest/journeys.h"

namespace clamber::playtest {
namespace {

constexpr float kGlance = 0.5F;
constexpr float kDrawSeconds = 5;  ///< For the shop to pick the skin that has been paid for.

void ChangeSettings(Driver& driver) {
  driver.Tap("settings");
  for (const char* toggle : {"sound-on", "vibration-on", "joystick-off"}) driver.WaitAndTap(toggle);
  driver.Tap("settings");
}

void BuySkin(Driver& driver) {
  Driver::Console("GetHands", "25");
  driver.WaitAndTap("shop");
  driver.WaitAndTap("unlock-coins");
  driver.StepSeconds(kDrawSeconds);
  driver.Tap("exit");
}

/// Leaves it with money on the floor and a job running.
void RunFactory(Driver& driver) {
  EnterFactory(driver);
  Driver::Console("GetDolls", "5");
  Driver::Console("GetMoney", "500");
  Build(driver, plan::ZonePad(0));
  Build(driver, plan::PlotPad(0, 0));
  CarryFood(driver);
  OpenUpgrades(driver);
  driver.WaitAndTap("upgrade-PlayerCapacity");
  driver.Tap("close");
  constexpr float kJobSeconds = 60;
  constexpr float kNextJobSeconds = 10;
  if (!driver.StepUntil([] { return !FindObjects("DroppedMoney").empty(); }, kJobSeconds)) {
    throw DriverError("The machine paid nothing");
  }
  driver.StepSeconds(kNextJobSeconds);
  LeaveFactory(driver);
}

}  // namespace

void FillEverySave(Driver& driver) {
  if (PlayLevel(driver, {.allCoins = true}).outcome != BotOutcome::Won) {
    throw DriverError("The bot did not win the first level");
  }
  driver.WaitAndTap("next");
  driver.WaitAndTap("later");
  ReachMenu(driver);
  ChangeSettings(driver);
  BuySkin(driver);
  RunFactory(driver);
  // The game reads this one, but has no purchase yet that would write it.
  FieldKey<bool>("noads", "SDK").Save();
}

void VisitEverything(Driver& driver) {
  // The factory comes first, since getting there also takes a newcomer to where the shop is open.
  EnterFactory(driver);
  driver.StepSeconds(kGlance);
  LeaveFactory(driver);
  driver.WaitAndTap("shop");
  for (const char* tab : {"tab-rare", "tab-epic", "tab-common", "exit"}) driver.WaitAndTap(tab);
  StartPlaying(driver);
  driver.StepSeconds(kGlance);
}

}  // namespace clamber::playtest
