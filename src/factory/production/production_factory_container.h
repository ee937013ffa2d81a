// The templates of all machines. The scene binds it as a single, and each zone picks its own.
#pragma once

#include <map>

#include "factory/production/production_type.h"
#include "platform/assets/assets.h"
#include "platform/scene/scene.h"

namespace clamber::meta {

class ProductionFactoryContainer final : public DataAsset {
 public:
  struct Config {
    /// Each has a ProductionFactory at its root.
    std::map<ProductionType, Template> prefabs;
  } config;
};

}  // namespace clamber::meta
