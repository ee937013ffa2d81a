// When the game shows an interstitial of its own accord, from `ad_rules.json`.
#pragma once

namespace clamber {

/// Once a run. Raises AssetError.
void LoadAdRules();

/// Adds the component that follows the rules to the scene being built.
void AddInterstitialRules();

}  // namespace clamber
