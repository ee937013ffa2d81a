/*
 * LoadAppsSettings copies `apps_settings.json` field by field into a config and adds the asset as
 * its last step, so a value that fails its check leaves no half-filled settings behind. Ad units
 * and web addresses go through readers that check them and report a failure at the node concerned.
 */
#include "content/startup/apps_settings_reader.h"

#include "apps/startup/apps_settings.h"
#include "platform/assets/data_node.h"
#include "platform/services/url_opener.h"

namespace clamber {
namespace {

constexpr std::size_t kAdUnitLength = 16;

// Length and characters are both checked, and nothing is converted: 15 digits fail, and so do 16
// with a capital A among them.
std::string ReadAdUnit(const DataNode& node) {
  std::string unit = node.AsString();
  if (unit.size() != kAdUnitLength ||
      unit.find_first_not_of("0123456789abcdef") != std::string::npos) {
    node.Fail("expected 16 lower-case hexadecimal digits");
  }
  return unit;
}

std::string ReadAddress(const DataNode& node) {
  std::string address = node.AsString();
  if (!IsWebAddress(address)) node.Fail("expected an http or https address");
  return address;
}

apps::ADSInfo ReadAdsInfo(const DataNode& node) {
  // The interval may be left out of the file and is then 0; the switches are given no default
  // here.
  return {.switches = {.useBanner = node["useBanner"].AsBool(),
                       .useInterstitial = node["useInterstitial"].AsBool(),
                       .useRewardedVideo = node["useRewardedVideo"].AsBool()},
          .showInterstitialEvery = node["showInterstitialEvery"].AsFloat(0)};
}

}  // namespace

void LoadAppsSettings() {
  const DataNode file = DataNode::Load("apps_settings.json");
  apps::AppsSettings::Config config;
  config.autoInitialize = file["autoInitialize"].AsBool();
  config.integrateFacebook = file["integrateFacebook"].AsBool();
  config.integrateGameAnalytics = file["integrateGameAnalytics"].AsBool();
  config.debugMode = file["debugMode"].AsBool();
  config.integrateADS = file["integrateADS"].AsBool();
  config.androidKey = file["androidKey"].AsString();
  config.adUnits.banner = ReadAdUnit(file["adUnits"]["banner"]);
  config.adUnits.interstitial = ReadAdUnit(file["adUnits"]["interstitial"]);
  config.adUnits.rewarded = ReadAdUnit(file["adUnits"]["rewarded"]);
  config.adsInfo = ReadAdsInfo(file["adsInfo"]);
  config.privacyPolicyUrl = ReadAddress(file["privacyPolicyUrl"]);
  config.storePageUrl = ReadAddress(file["storePageUrl"]);
  Assets::Add<apps::AppsSettings>(std::string(apps::AppsSettings::kName), std::move(config));
}

}  // namespace clamber
