/*
 * Turns the tutorial file into stages of actions, each with a finish. Read goes through the stages
 * in order and leaves the details to ReadAction and ReadFinish, which ask only for the keys that
 * the given type needs. Places are written as names and resolved by ReadPlace, which also refuses
 * a kind that the type cannot use.
 */
#include "content/factory/data/tutorial_script.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "content/factory/floor_plan.h"
#include "platform/assets/data_node.h"

namespace clamber {
namespace {

using Kind = Place::Kind;
using ActionType = meta::TutorialReceiver::ActionType;
using FinishType = TutorialScript::Finish::Type;

// In the order of Finish::Type; a new type needs its name at the same position.
constexpr std::array<std::string_view, 4> kFinishTypeNames{"Trigger", "Exit", "Build", "Upgrade"};
// One limit for all that Number reads, seconds and radius alike.
constexpr float kMaxNumber = 60;

// Built from the floor plan, so more zones or plots get their names by themselves. Four zones of
// three plots make 32 names: 4 stations, 4 zones, 12 plots and 12 coins.
std::map<std::string, Place> PlacesByName() {
  std::map<std::string, Place> places{{"generator", {Kind::Generator}},
                                      {"distributor", {Kind::Distributor}},
                                      {"terminal", {Kind::Terminal}},
                                      {"exit", {Kind::Exit}}};
  for (int zone = 0; zone < plan::kZoneCount; ++zone) {
    places[fmt::format("zone-{}", zone)] = {Kind::Zone, zone};
    for (int plot = 0; plot < plan::kPlotsPerZone; ++plot) {
      places[fmt::format("plot-{}-{}", zone, plot)] = {Kind::Plot, zone, plot};
      places[fmt::format("coins-{}-{}", zone, plot)] = {Kind::Coins, zone, plot};
    }
  }
  return places;
}

/// Any kind will do if `kinds` is empty.
Place ReadPlace(const DataNode& node, std::initializer_list<Kind> kinds = {}) {
  // Built on the first call and shared by all later ones.
  static const auto kPlaces = PlacesByName();
  const auto found = kPlaces.find(node.AsString());
  if (found == kPlaces.end()) node.Fail("there is no such place");
  if (kinds.size() > 0 && std::ranges::count(kinds, found->second.kind) == 0) {
    node.Fail("this kind of place cannot be used here");
  }
  return found->second;
}

std::vector<Place> ReadPlaces(const DataNode& list, std::initializer_list<Kind> kinds) {
  std::vector<Place> places;
  for (const DataNode& node : list.Items(1)) places.push_back(ReadPlace(node, kinds));
  return places;
}

bool Flag(const DataNode& node, std::string_view key) {
  return node.Has(key) && node[key].AsBool();
}

// `fallback` stands in for an absent key only, and is not checked against the range.
float Number(const DataNode& node, std::string_view key, float fallback = 0) {
  return node.Has(key) ? node[key].AsFloat(0, kMaxNumber) : fallback;
}

TutorialScript::Action ReadAction(const DataNode& node) {
  TutorialScript::Action action{
      .type = node["type"].AsEnum<ActionType>(meta::TutorialReceiver::kActionTypeNames),
      .button = Flag(node, "button"),
      .restore = Flag(node, "restore"),
      .seconds = Number(node, "seconds")};
  // The type decides whether the file gives one "place" or a list of "places", and which kinds are
  // allowed. One place is stored as a list of one, so users of an action need not tell the two
  // apart.
  switch (action.type) {
    case ActionType::Disable:
      action.places = {ReadPlace(node["place"], {Kind::Terminal, Kind::Exit})};
      break;
    case ActionType::LockBuild:
      action.places = ReadPlaces(node["places"], {Kind::Zone, Kind::Plot});
      break;
    case ActionType::CompleteWork:
      action.places = ReadPlaces(node["places"], {Kind::Plot});
      break;
    case ActionType::PointAt:
      // Only PointAt has a text; it then falls through to read its place like the two types below.
      action.text = node["text"].AsString();
      [[fallthrough]];
    case ActionType::Highlight:
    case ActionType::ShowTarget:
      action.places = {ReadPlace(node["place"])};
      break;
  }
  return action;
}

TutorialScript::Finish ReadFinish(const DataNode& node) {
  TutorialScript::Finish finish{.type = node["type"].AsEnum<FinishType>(kFinishTypeNames),
                                .stay = Number(node, "stay"),
                                .nextAfter = Number(node, "nextAfter")};
  // Asks Has first so that a missing radius stays empty. Number alone would make it 0, which could
  // not be told from a written 0.
  if (node.Has("radius")) finish.radius = Number(node, "radius");
  if (finish.type == FinishType::Build) {
    finish.place = ReadPlace(node["place"], {Kind::Zone, Kind::Plot});
  } else if (finish.type != FinishType::Upgrade) {
    // An Upgrade finish skips both branches and keeps the default Place, which looks like zone 0
    // but means nothing.
    finish.place = ReadPlace(node["place"]);
  }
  return finish;
}

}  // namespace

TutorialScript TutorialScript::Read(const DataNode& file) {
  TutorialScript script{.buttonText = file["buttonText"].AsString()};
  for (const DataNode& node : file["stages"].Items()) {
    // The reference stays valid through the loop body, as no other stage is added until the next
    // round.
    Stage& stage = script.stages.emplace_back();
    // Left empty when absent, because a written 0 is a real value: start at once on delivery.
    if (node.Has("afterDelivery")) stage.afterDelivery = Number(node, "afterDelivery");
    for (const DataNode& action : node["actions"].Items()) {
      stage.actions.push_back(ReadAction(action));
    }
    stage.finish = ReadFinish(node["finish"]);
  }
  return script;
}

}  // namespace clamber
