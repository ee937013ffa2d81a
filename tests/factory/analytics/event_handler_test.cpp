/*
 * Checks how totals and play times are rounded down to reported steps, and that event counters
 * survive a restart.
 */
#include "factory/analytics/event_handler.h"

#include "factory/analytics/meta_event_data.h"
#include "support/app_test.h"

namespace clamber::meta {
namespace {

TEST(EventHandlerTest, MilestonesAndPlayTimesAreRoundedDown) {
  for (const auto& [total, milestone] : std::vector<std::pair<int, int>>{
           {9, 0}, {10, 10}, {24, 10}, {30, 25}, {100, 100}, {249, 100}, {250, 250}, {760, 750}}) {
    EXPECT_EQ(EventHandler::MilestoneOf(total), milestone) << total;
  }
  // The steps are uneven: 150 is reported as 120, although 30 and 60 are steps too.
  for (const auto& [seconds, reported] :
       std::vector<std::pair<double, int>>{{29, 0}, {59.9, 30}, {60, 60}, {150, 120}}) {
    EXPECT_EQ(EventHandler::ReportedPlayTime(seconds), reported) << seconds;
  }
}

using MetaEventDataTest = AppTest;

TEST_F(MetaEventDataTest, CountersOutlastTheRunAndRecordsNeverFall) {
  auto& data = Assets::Add<MetaEventData>("Events");
  data.UpdateData("Food", 30, 25);
  // The value follows the latest call, 31, but a record of 0 does not replace the higher 25.
  data.UpdateData("Food", 31, 0);

  Restart();
  const auto& loaded = Assets::Add<MetaEventData>("Events");
  EXPECT_EQ(loaded.GetData("Food").value, 31);
  EXPECT_EQ(loaded.GetData("Food").lastRecord, 25);
  // Names are case-sensitive, and an unknown one reads as zero.
  EXPECT_EQ(loaded.GetData("food").value, 0);
}

}  // namespace
}  // namespace clamber::meta
