/*
 * Drives the distributor's animator and collects its food pivots, in child order, when it is
 * created.
 */
#include "factory/food/food_distributor_model.h"

#include "platform/animation/animator.h"

namespace clamber::meta {

void FoodDistributorModel::OpenDispensingCover() { config.animator->SetTrigger(kOpenCoverParam); }

void FoodDistributorModel::OpenCap() { config.animator->SetBool(kOpenCapParam, true); }

void FoodDistributorModel::CloseCap() { config.animator->SetBool(kOpenCapParam, false); }

void FoodDistributorModel::OnCreate() {
  for (GameObject* child : gameObject().children()) {
    if (child->name().find(kPivotsName) != std::string::npos) _foodPivotPoints.emplace_back(child);
  }
  // Drops the pivots beyond the capacity. If fewer were found, the list is filled up with empty
  // references.
  _foodPivotPoints.resize(config.capacity);
}

}  // namespace clamber::meta
