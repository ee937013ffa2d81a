/*
 * LoadAdRules turns `ad_rules.json` into an AdsManager config and stores it as an asset;
 * AddInterstitialRules builds the component from that asset, so it has to come later.
 */
#include "content/startup/ad_rules.h"

#include "apps/ads/ads_manager.h"
#include "platform/assets/assets.h"
#include "platform/assets/data_node.h"
#include "platform/scene/scene.h"

namespace clamber {
namespace {

constexpr const char* kAssetName = "AdRules";

struct AdRules final : DataAsset {
  apps::AdsManager::Config config;
};

}  // namespace

void LoadAdRules() {
  const DataNode file = DataNode::Load("ad_rules.json");
  apps::AdsManager::Config config{.debugMode = file["debugMode"].AsBool(),
                                  .forceLoadAds = file["forceLoadAds"].AsBool()};
  for (const DataNode& rule : file["interAds"].Items()) {
    // A rule without `eventsNeed` gets 1. `adsEvent` has no such default and is matched against
    // kAdsEventNames.
    config.interAds.push_back(
        {.adsEvent = rule["adsEvent"].AsEnum<apps::AdsEvent>(apps::kAdsEventNames),
         .eventsNeed = rule["eventsNeed"].AsInt(1)});
  }
  Assets::Add<AdRules>(kAssetName, std::move(config));
}

void AddInterstitialRules() {
  CreateObject("AdsManager").Add<apps::AdsManager>(Assets::Get<AdRules>(kAssetName).config);
}

}  // namespace clamber
