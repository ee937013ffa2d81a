/*
 * Checks how EventsLogger passes a report on to its registered sinks, and what the Game Analytics
 * and debug sinks make of it. Mock sinks show the order of delivery, the handling of errors and
 * the record of open sessions. For the real sinks, ReportOneOfEach sends a fixed set of reports,
 * and the result is read from the services journal or from the log. The sinks are shared state of
 * the logger, so what a test adds stays until it is cleared.
 */
#include "apps/analytics/events_logger.h"

#include "apps/analytics/app_metrica_events.h"
#include "apps/analytics/events_debug.h"
#include "apps/analytics/game_analytics_events.h"
#include "apps/analytics/progress_events.h"
#include "apps/exceptions.h"
#include "support/app_test.h"
#include "support/logged.h"

namespace clamber::apps {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

// Only custom and session events are mocked. The other reports do nothing, so they pass unnoticed
// even under StrictMock.
struct MockSink : IEvent {
  MOCK_METHOD(void, CustomEvent, (std::string_view, float), (override));
  MOCK_METHOD(void, SessionEvent, (std::string_view, SessionStatue), (override));
  void ProgressEvent(ProgressionStatus, std::string_view, int) override {}
  void ErrorEvent(ErrorSeverity, std::string_view) override {}
  void IAPEvent(std::string_view, float) override {}
  void AdEvent(AdType, std::string_view) override {}
};

class EventsLoggerTest : public AppTest {
 protected:
  // Several names contain a colon on purpose: the Game Analytics sink keeps it, while the debug
  // sink writes a slash in event, session and product names.
  static void ReportOneOfEach() {
    EventsLogger::CustomEvent("ADS:Show", 1.5F);
    EventsLogger::SessionEvent("a:b", SessionStatue::Started);
    ProgressEvents::OnLevelCompleted(12);
    EventsLogger::ErrorEvent(ErrorSeverity::Critical, "x: y");
    EventsLogger::IAPEvent("pack:1", 2);
    EventsLogger::AdEvent(AdType::Interstitial, "AfterWin");
  }

  // StrictMock turns a call without an expectation into a failure, which is how the tests prove
  // that a sink heard nothing.
  std::shared_ptr<MockSink> older = std::make_shared<testing::StrictMock<MockSink>>();
  std::shared_ptr<MockSink> newer = std::make_shared<testing::StrictMock<MockSink>>();
};

TEST_F(EventsLoggerTest, TheNewestSinkHearsFirstAndItsErrorEndsTheReport) {
  // Delivery runs from the last sink added to the first, so newer is called before older.
  EventsLogger::AddEvents({older, newer});
  const testing::InSequence inOrder;
  EXPECT_CALL(*newer, CustomEvent("first", 1));
  EXPECT_CALL(*older, CustomEvent("first", 1));
  // There is no matching expectation on older: the exception leaves CustomEvent at once, and older
  // must not hear "second".
  EXPECT_CALL(*newer, CustomEvent("second", 2)).WillOnce(testing::Throw(std::range_error("")));

  EventsLogger::CustomEvent("first", 1);
  EXPECT_THROW(EventsLogger::CustomEvent("second", 2), std::range_error);
  EventsLogger::ClearEvents();
  // Both mocks are strict, so this call would fail the test if ClearEvents had left either of them
  // registered.
  EventsLogger::CustomEvent("unheard", 3);
}

TEST_F(EventsLoggerTest, ANullSinkIsRefusedAfterThoseBeforeIt) {
  EXPECT_THROW(EventsLogger::AddEvent(nullptr), ArgumentNullError);
  EXPECT_FALSE(EventsLogger::isHasLoggers());
  // ThrowsMessage makes the call itself, so it needs something callable and not a finished result.
  const auto addThree = [this] { EventsLogger::AddEvents({older, nullptr, newer}); };
  EXPECT_THAT(addThree, ThrowsMessage<ArrayHasObjectNullException>(
                            StrEq("One of objects in array has null value.")));
  // Sinks are added one by one: older stays registered, the null throws, and newer is not reached.
  // A failed AddEvents is therefore not undone.
  EXPECT_EQ(EventsLogger::totalLoggers(), 1);
}

TEST_F(EventsLoggerTest, CompletesEachOpenSessionOnce) {
  // Sessions are recorded even without a sink, and a repeated name counts again. After a, b, a, a,
  // completing "a" once removes the first entry and leaves b, a, a; completing an unknown name
  // changes nothing.
  for (const char* name : {"a", "b", "a", "a"}) {
    EventsLogger::SessionEvent(name, SessionStatue::Started);
  }
  EventsLogger::SessionEvent("a", SessionStatue::Completed);
  EventsLogger::SessionEvent("never started", SessionStatue::Completed);

  // Added late, so the strict mock hears none of the starts above.
  EventsLogger::AddEvent(older);
  const testing::InSequence inOrder;
  EXPECT_CALL(*older, SessionEvent("b", SessionStatue::Completed));
  EXPECT_CALL(*older, SessionEvent("a", SessionStatue::Completed)).Times(2);
  EventsLogger::CompleteAllSessions();
  // The first call empties the record, so this one must report nothing.
  EventsLogger::CompleteAllSessions();
}

TEST_F(EventsLoggerTest, TheGameAnalyticsSinkMakesOneCallForEachReport) {
  EventsLogger::AddEvent(std::make_shared<AppMetricaEvents>());  // It must add none of its own.
  EventsLogger::AddEvent(std::make_shared<GameAnalyticsEvents>());
  ReportOneOfEach();

  // The service name is part of the comparison, so an entry made by the other sink would not
  // match.
  const auto got = [](const char* name, EventParams params) {
    return JournalEntry{"game-analytics", name, std::move(params)};
  };
  EXPECT_THAT(
      services.events,
      ElementsAre(
          got("initialize", {}), got("ADS:Show", {{"value", 1.5}}), got("a:b:Started", {}),
          got("progression", {{"status", "Complete"}, {"progression", "Level_12"}, {"score", 1}}),
          got("error", {{"severity", "Critical"}, {"message", "x: y"}}),
          got("IAP:pack:1", {{"value", 2.0}}),
          got("ad", {{"action", "Show"},
                     {"type", "Interstitial"},
                     {"network", "IronSource"},
                     {"placement", "AfterWin"}})));
}

TEST_F(EventsLoggerTest, ValuesThatTheServiceDoesNotKnowBecomeUndefined) {
  // A scoped enum can hold any value of its underlying type, so a cast number may match no named
  // case. The conversions must then return Undefined.
  EXPECT_EQ(GameAnalyticsEvents::ConvertToGAAdType(AdType{3}), IGameAnalytics::AdKind::Undefined);
  EXPECT_EQ(GameAnalyticsEvents::ConvertToGAErrorSeverity(ErrorSeverity{6}),
            IGameAnalytics::Severity::Undefined);
  EXPECT_EQ(GameAnalyticsEvents::ConvertToGAProgressionStatus(ProgressionStatus{-1}),
            IGameAnalytics::Progression::Undefined);
}

TEST_F(EventsLoggerTest, TheDebugSinkWritesALineForEachReport) {
  EventsLogger::AddEvent(std::make_shared<EventsDebug>());
  ReportOneOfEach();
  // "ADS:Show" becomes "ADS/Show", but the error message keeps its colon: "x: y" is free text and
  // not a name.
  EXPECT_THAT(
      LoggedLines(),
      ElementsAre("Events is initialized", "Design-Event, Event name: ADS/Show, value: 1.5",
                  "Session-Event, session name: a/b, statue: Started",
                  "Progress-Event, ProgressionStatus: Complete, progression: Level_12, score: 1",
                  "Error-Event, Severity: Critical, message: x: y",
                  "IAP-Event, productIAPID: pack/1, price: 2",
                  "Ads-Event, Type: Interstitial, Placement: AfterWin"));
}

}  // namespace
}  // namespace clamber::apps
