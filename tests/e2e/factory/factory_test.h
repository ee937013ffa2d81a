#pragma once

#include "content/factory/data/factory_data.h"
#include "e2e/game_test.h"
#include "factory/buildings/build_zone.h"
#include "factory/production/factory_zone.h"
#include "platform/core/time.h"
#include "playtest/factory_journeys.h"
#include "playtest/journeys.h"

namespace clamber::playtest {

class FactoryTest : public GameTest {
 protected:
  static constexpr int kTutorialOver = -1;

  Driver& driver = Launch();

  /// Enters from the menu with that many dolls, as if they had been won.
  void Arrive(int dolls);
  static void SkipTutorial();

  /// Does only what the pointer asks: walks to it, and builds if it points at the build button.
  void FollowTutorialUntil(int stage, Thumb* thumb = nullptr);
  static int tutorialStage();

  static const Economy& economy() { return FactoryData::Get().economy; }
  static meta::BuildZone& Zone(int zone) { return *FindAll<meta::BuildZone>().at(zone); }
  static meta::FactoryZone& Plot(int zone, int plot) { return *Zone(zone).factories().at(plot); }
};

}  // namespace clamber::playtest
