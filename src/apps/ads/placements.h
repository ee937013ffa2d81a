// The places in the game at which an ad can appear. Their names are what the services are told.
#pragma once

#include <array>
#include <string_view>

namespace clamber::apps {

/// The moments that the interstitial rules count.
enum class AdsEvent { AfterWin, AfterLose, AfterRestart };

inline constexpr std::array<std::string_view, 3> kAdsEventNames{"AfterWin", "AfterLose",
                                                                "AfterRestart"};

/// What a rewarded video is watched for.
enum class RewardType {
  SkipLevel,
  Revive,
  GetCoins,
  UnlockSkin,
  UnlockRandomSkin,
  MetaUpgradeStat,
  MetaBuildFactory,
};

inline constexpr std::array<std::string_view, 7> kRewardTypeNames{
    "SkipLevel",        "Revive",          "GetCoins",        "UnlockSkin",
    "UnlockRandomSkin", "MetaUpgradeStat", "MetaBuildFactory"};

constexpr std::string_view NameOf(AdsEvent adsEvent) {
  return kAdsEventNames.at(static_cast<std::size_t>(adsEvent));
}

constexpr std::string_view NameOf(RewardType type) {
  return kRewardTypeNames.at(static_cast<std::size_t>(type));
}

}  // namespace clamber::apps
