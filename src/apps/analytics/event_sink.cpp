/*
 * Gives the report enums their names by using each value as a position in a list.
 */
#include "apps/analytics/event_sink.h"

#include <initializer_list>

namespace clamber::apps {
namespace {

constexpr std::string_view kUndefined = "Undefined";

template <class Enum>
std::string_view Pick(Enum value, std::initializer_list<std::string_view> names) {
  // A negative value wraps round to a huge index, so the single bounds check below covers both
  // ends.
  const auto index = static_cast<std::size_t>(value);
  return index < names.size() ? names.begin()[index] : kUndefined;
}

}  // namespace

std::string_view NameOf(ProgressionStatus status) {
  return Pick(status, {kUndefined, "Start", "Complete", "Fail"});
}

std::string_view NameOf(SessionStatue statue) { return Pick(statue, {"Started", "Completed"}); }

std::string_view NameOf(ErrorSeverity severity) {
  return Pick(severity, {kUndefined, "Debug", "Info", "Warning", "Error", "Critical"});
}

std::string_view NameOf(AdType adType) {
  // The enum has no members numbered 1 and 3, and the fillers hold their places. Without them
  // Interstitial, which is 4, would be named "Banner".
  return Pick(adType, {kUndefined, kUndefined, "RewardedVideo", kUndefined, "Interstitial",
                       "OfferWall", "Banner"});
}

}  // namespace clamber::apps
