/*
 * Keeps the data assets in one map that owns them by name; the header's templates create assets,
 * hand them to Adopt and cast what the lookup returns.
 */
#include "platform/assets/assets.h"

#include <map>

#include "platform/core/run.h"

namespace clamber {
namespace {

struct Library {
  std::map<std::string, std::unique_ptr<DataAsset>, std::less<>> assets;
};

}  // namespace

DataAsset& Assets::Adopt(std::string name, std::unique_ptr<DataAsset> asset) {
  if (FindAny(name) != nullptr) throw ArgumentError("The asset exists already: " + name);
  DataAsset& added = *asset;
  added._name = name;
  PerRun<Library>().assets.emplace(std::move(name), std::move(asset));
  // Called after the insertion, so an asset can already be found by its name while it loads.
  added.OnLoad();
  return added;
}

DataAsset* Assets::FindAny(std::string_view name) {
  const auto& assets = PerRun<Library>().assets;
  const auto found = assets.find(name);
  return found != assets.end() ? found->second.get() : nullptr;
}

}  // namespace clamber
