// The settings of the outside services, from `apps_settings.json`.
#pragma once

namespace clamber {

/// Adds the asset "AppsSettings", or raises AssetError.
void LoadAppsSettings();

}  // namespace clamber
