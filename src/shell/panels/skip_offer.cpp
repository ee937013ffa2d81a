/*
 * Ties the skip offer to a rewarded video: the level record is touched in the reward callback
 * alone, and before `reload`, so that the reload finds the next level.
 */
#include "shell/panels/skip_offer.h"

#include <utility>

#include "apps/ads/ads_facade.h"
#include "common/levels/levels_data.h"
#include "engine/injection/di_container.h"

namespace clamber {

void OfferSkip(const Object& owner, std::function<void()> reload) {
  apps::ADSManager::ShowRewardedVideo(apps::RewardType::SkipLevel, owner,
                                      [reload = std::move(reload)] {
                                        DIContainer::GetAsSingle<ILevelsData>()->LevelCompleted();
                                        reload();
                                      });
}

}  // namespace clamber
