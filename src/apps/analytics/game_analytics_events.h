// The sink that passes reports on to the game-analytics service.
#pragma once

#include "apps/analytics/event_sink.h"
#include "platform/services/game_analytics.h"

namespace clamber::apps {

class GameAnalyticsEvents final : public IEvent {
 public:
  GameAnalyticsEvents() { Initialize(); }

  static void Initialize();

  void CustomEvent(std::string_view eventName, float value) override;
  void SessionEvent(std::string_view sessionName, SessionStatue statue) override;
  void ProgressEvent(ProgressionStatus status, std::string_view progression, int score) override;
  void ErrorEvent(ErrorSeverity severity, std::string_view message) override;
  void IAPEvent(std::string_view productIAPID, float price) override;
  void AdEvent(AdType adType, std::string_view placementName) override;

  // A value that the service does not know becomes Undefined.
  static IGameAnalytics::Progression ConvertToGAProgressionStatus(ProgressionStatus status);
  static IGameAnalytics::Severity ConvertToGAErrorSeverity(ErrorSeverity severity);
  static IGameAnalytics::AdKind ConvertToGAAdType(AdType adType);
};

}  // namespace clamber::apps
