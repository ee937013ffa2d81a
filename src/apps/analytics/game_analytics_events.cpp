/*
 * Translates each report into a call on the game-analytics service. Progress, errors and ads have
 * calls of their own, and their enum values are converted first; custom events, sessions and
 * purchases all go out as design events, the last two under a composed name.
 */
#include "apps/analytics/game_analytics_events.h"

#include <fmt/core.h>

#include "platform/core/services.h"

namespace clamber::apps {
namespace {

constexpr std::string_view kAdNetwork = "IronSource";

IGameAnalytics& Sdk() { return Services::Get<IGameAnalytics>(); }

/// Our members are numbered like the service's, so only a value without a name needs changing.
template <class Theirs, class Ours>
Theirs Convert(Ours value) {
  // Comparing names catches both gaps in the numbering and values out of range. AdType 4 is named
  // "Interstitial" and is cast as it is; 3 has no member, so its name is "Undefined" and it
  // becomes Theirs::Undefined.
  return NameOf(value) == NameOf(Ours::Undefined) ? Theirs::Undefined : static_cast<Theirs>(value);
}

}  // namespace

void GameAnalyticsEvents::Initialize() { Sdk().Initialize(); }

void GameAnalyticsEvents::CustomEvent(std::string_view eventName, float value) {
  Sdk().DesignEvent(eventName, value);
}

void GameAnalyticsEvents::SessionEvent(std::string_view sessionName, SessionStatue statue) {
  // The start of a session "Shop" is sent as "Shop:Started". It has no number to report, hence the
  // nullopt.
  Sdk().DesignEvent(fmt::format("{}:{}", sessionName, NameOf(statue)), std::nullopt);
}

void GameAnalyticsEvents::ProgressEvent(ProgressionStatus status, std::string_view progression,
                                        int score) {
  Sdk().ProgressionEvent(ConvertToGAProgressionStatus(status), progression, score);
}

void GameAnalyticsEvents::ErrorEvent(ErrorSeverity severity, std::string_view message) {
  Sdk().ErrorEvent(ConvertToGAErrorSeverity(severity), message);
}

void GameAnalyticsEvents::IAPEvent(std::string_view productIAPID, float price) {
  // A product "coins" is sent as "IAP:coins", with its price as the event's value.
  Sdk().DesignEvent(fmt::format("IAP:{}", productIAPID), price);
}

void GameAnalyticsEvents::AdEvent(AdType adType, std::string_view placementName) {
  Sdk().AdShownEvent(ConvertToGAAdType(adType), kAdNetwork, placementName);
}

IGameAnalytics::Progression GameAnalyticsEvents::ConvertToGAProgressionStatus(
    ProgressionStatus status) {
  return Convert<IGameAnalytics::Progression>(status);
}

IGameAnalytics::Severity GameAnalyticsEvents::ConvertToGAErrorSeverity(ErrorSeverity severity) {
  return Convert<IGameAnalytics::Severity>(severity);
}

IGameAnalytics::AdKind GameAnalyticsEvents::ConvertToGAAdType(AdType adType) {
  return Convert<IGameAnalytics::AdKind>(adType);
}

}  // namespace clamber::apps
