/*
 * Builds one child object for each stage of the script, holding its start triggers, a receiver
 * with the stage's actions and a finisher. The shared stage index ties these parts together. The
 * script names places by kind, zone and plot, and the helpers turn a place into a position from
 * the floor plan, a serving area or one of the buildings passed in. The zones, with their plots,
 * and the signs must therefore exist before the stages are added.
 */
#include "content/factory/tutorial_stages.h"

#include <fmt/core.h>

#include "content/factory/floor_plan.h"
#include "content/factory/food/food_stations.h"
#include "content/factory/hall/scenery.h"
#include "content/ui/theme.h"
#include "factory/buildings/build_zone.h"
#include "factory/production/factory_zone.h"
#include "factory/tutorial/finishers.h"
#include "factory/tutorial/start_triggers.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"

namespace clamber {
namespace {

using Kind = Place::Kind;
using Receiver = meta::TutorialReceiver;
using Finish = TutorialScript::Finish;
using Zones = std::vector<Ref<meta::BuildZone>>;

/// A machine's coins land to the right of its pad.
constexpr Vec3 kPadToCoins{1, 0, 0.3F};

// The exit leaves the switch for the last return, which also serves any value that matches no
// case, so every path gives a position.
Vec3 PositionOf(const Place& place) {
  switch (place.kind) {
    case Kind::Zone:
      return plan::ZonePad(place.zone);
    case Kind::Plot:
      return plan::PlotPad(place.zone, place.plot);
    case Kind::Coins:
      return plan::PlotPad(place.zone, place.plot) + kPadToCoins;
    case Kind::Generator:
      return plan::kGenerator + kStationPad;
    case Kind::Distributor:
      return plan::kDistributor + kStationPad;
    case Kind::Terminal:
      return plan::kTerminal + kStationPad;
    case Kind::Exit:
      break;
  }
  return plan::kExit + kRight * 0.7F;
}

/// Where a station serves the player, in the world, if `place` is a station.
std::optional<Bounds> ServingArea(const Place& place) {
  switch (place.kind) {
    case Kind::Generator:
      // The serving area is given relative to its station, so only the centre moves with the
      // station and the extents stay as they are.
      return Bounds{plan::kGenerator + kGeneratorServingArea.center, kGeneratorServingArea.extents};
    case Kind::Distributor:
      return Bounds{plan::kDistributor + kDistributorServingArea.center,
                    kDistributorServingArea.extents};
    default:
      return std::nullopt;
  }
}

// Both indices come straight from the script. A zone index beyond the list raises
// std::out_of_range here.
Ref<meta::FactoryZone> PlotAt(const Place& place, const Zones& zones) {
  return zones.at(place.zone)->factories().at(place.plot);
}

// Every kind but Zone is looked up by its zone and plot, so callers pass places for which both
// indices are set.
Ref<meta::Building> BuildingAt(const Place& place, const Zones& zones) {
  if (place.kind == Kind::Zone) return zones.at(place.zone);
  return PlotAt(place, zones);
}

// The particles are made silent and wait for whoever holds the returned system to play them. They
// rise over an area as wide as a pad.
ParticleSystem& AddSparkles(GameObject& spot) {
  return spot.Add<ParticleSystem>({.playOnEnable = false,
                                   .rate = 12,
                                   .box = {plan::kPadSize, 0, plan::kPadSize},
                                   .spread = 5,
                                   .speed = {0.8F, 1.6F},
                                   .lifetime = {0.8F, 1.2F},
                                   .sprite = ParticleSprite::Star,
                                   .size = {0.3F, 0.5F},
                                   .endSize = 0.3F,
                                   .spin = 120,
                                   .colors = {kWhite, theme::kYellow}});
}

// Disable, Highlight, PointAt and ShowTarget use the first place alone, while LockBuild and
// CompleteWork go through the whole list. The list must not be empty, because its front is taken
// before the type is looked at.
Receiver::Action MakeAction(GameObject& stage, const TutorialScript::Action& script,
                            const Stations& stations, const Zones& zones) {
  const Place& first = script.places.front();
  // A lambda, so that a "Spot" is added only by the actions that need one. Each call adds another
  // child to the stage.
  const auto spot = [&]() -> GameObject& { return stage.AddChild("Spot", PositionOf(first)); };

  Receiver::Action action{.actionType = script.type};
  switch (script.type) {
    case Receiver::ActionType::Disable:
      // Exit selects the exit's sign, and every other kind selects the terminal's.
      action.disableObject = first.kind == Kind::Exit ? stations.exitSign : stations.terminalSign;
      action.enableAfterStage = script.restore;
      break;
    case Receiver::ActionType::Highlight:
      action.highlightParticle = AddSparkles(spot());
      break;
    case Receiver::ActionType::PointAt:
      action.pointerTarget = spot();
      action.pointAtButton = script.button;
      action.worldPointerText = script.text;
      break;
    case Receiver::ActionType::LockBuild:
      for (const Place& place : script.places) {
        action.lockBuildings.push_back(BuildingAt(place, zones));
      }
      break;
    case Receiver::ActionType::CompleteWork:
      // Looked up with PlotAt and not BuildingAt, since this list takes factory zones, whereas a
      // lock can also hold a whole build zone.
      for (const Place& place : script.places) {
        action.factoryForCompleteWork.push_back(PlotAt(place, zones));
      }
      break;
    case Receiver::ActionType::ShowTarget:
      action.showTarget = spot();
      action.showTime = script.seconds;
      break;
  }
  return action;
}

// Build and Upgrade finishers sit on the stage object itself. The other types need a place to be
// reached, so they get a child with a trigger collider and the finisher beside it on the same
// object.
void AddFinisher(GameObject& stage, int index, const Finish& script, const Zones& zones) {
  const meta::TutorialStageFinisher::Config config{.stageIndex = index,
                                                   .startNextDelay = script.nextAfter};
  if (script.type == Finish::Type::Build) {
    stage.Add<meta::BuildFinisher>(config).building = BuildingAt(script.place, zones);
  } else if (script.type == Finish::Type::Upgrade) {
    stage.Add<meta::UpgradeFinishTrigger>(config);
  } else {
    // A stage at a station is done where the station serves, wherever along it the player stands.
    const std::optional<Bounds> area = script.radius ? std::nullopt : ServingArea(script.place);
    GameObject& goal = stage.AddChild("Goal", area ? area->center : PositionOf(script.place));
    const float radius = script.radius.value_or(1);
    if (area) {
      // The goal already stands at the centre of the area, so the box needs no offset of its own.
      goal.Add<BoxCollider>({.size = area->size(), .isTrigger = true});
    } else if (script.place.kind == Kind::Plot) {
      // A machine is watched from its pad, from the money that it drops there, and from beside it,
      // as far as the gaps between the machines.
      const float front = -radius;
      // The box runs from `radius` in front of the pad to the far side of the machine. With a
      // radius of 1 it starts at z = -1 and is 2 wider than the machine, 1 on each side. Its
      // centre is halfway between front and back, raised so that the box of height 2 stands on the
      // floor.
      const float back = plan::kPadToMachine.z + plan::kMachineSize / 2;
      goal.Add<BoxCollider>({.size = {plan::kMachineSize + 2 * radius, 2, back - front},
                             .center = Vec3(0, 0, (front + back) / 2) + kUp,
                             .isTrigger = true});
    } else {
      hall::AddStandingTrigger(goal, radius);
    }
    // One reference can hold either finisher because one of the two classes derives from the
    // other, so the delay is set once for both.
    auto& finisher = script.type == Finish::Type::Exit ? goal.Add<meta::ExitFinisher>(config)
                                                       : goal.Add<meta::TriggerFinisher>(config);
    finisher.completeDelay = script.stay;
  }
}

}  // namespace

// A stage's index is its position in the script, so moving a stage in the script renumbers it in
// all of its components.
void AddTutorialStages(GameObject& root, const TutorialScript& script, const Stations& stations,
                       const Zones& zones) {
  for (int index = 0; index < std::ssize(script.stages); ++index) {
    const TutorialScript::Stage& stageScript = script.stages[index];
    GameObject& stage = root.AddChild(fmt::format("Stage {}", index));

    stage.Add<meta::AutoStartTrigger>({.stageIndex = index});
    // This start trigger comes in addition to the automatic one, and only for a stage whose script
    // sets a delivery.
    if (stageScript.afterDelivery) {
      stage.Add<meta::UpgradeStartTrigger>({index, *stageScript.afterDelivery});
    }
    // Added with no actions and then filled in the order of the script, because making an action
    // may add children to the stage.
    auto& receiver = stage.Add<Receiver>({.stageIndex = index});
    for (const auto& action : stageScript.actions) {
      receiver.config.actions.push_back(MakeAction(stage, action, stations, zones));
    }
    AddFinisher(stage, index, stageScript.finish, zones);
  }
}

}  // namespace clamber
