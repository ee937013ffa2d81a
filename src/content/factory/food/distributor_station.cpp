// The food distributor: a glass case on a counter, which grows a shelf for every six places and
// shows its capacity as a row of lamps.
#include <array>

#include <fmt/core.h>

#include "content/factory/food/food_stations.h"
#include "content/factory/food/food_template.h"
#include "content/factory/model_part.h"
#include "content/factory/palette.h"
#include "factory/food/food_distributor.h"
#include "factory/food/food_distributor_model.h"
#include "platform/animation/animator.h"
#include "platform/animation/easing.h"
#include "platform/physics/collider.h"

namespace clamber {
namespace {

using namespace paint;
using meta::FoodDistributorModel;

constexpr int kColumns = 3;
// One layer is two rows of three places. The constant sets the case height, the tier colour and
// which places get a plate, while PlaceOf writes the two rows out as its own "% 2", so a change to
// the row count has to be made in both.
constexpr int kPlacesPerLayer = 2 * kColumns;
constexpr int kLampsPerRow = 12;
constexpr float kCounterHeight = 0.85F;
constexpr Vec2 kCase{2.24F, 1.64F};
constexpr float kFlapSeconds = 0.6F;

/// By the number of layers.
constexpr std::array kTiers{kOrange, kBlue, kPurple, kPink};

// Division rounded up: 6 places give (6 + 5) / 6 = 1 layer, 7 give 2 and 24 give 4.
int LayersOf(int capacity) { return (capacity + kPlacesPerLayer - 1) / kPlacesPerLayer; }
// The index is checked, so the capacity has to lie between 1 and 24. Zero gives index -1 and 25
// gives index 4, and at() throws for both. A fifth layer needs a fifth colour.
Color TierOf(int capacity) { return kTiers.at(LayersOf(capacity) - 1); }
float CaseHeight(int capacity) {
  return static_cast<float>(LayersOf(capacity)) * kFoodHeight + 0.2F;
}

// Fills a row from left to right, then the second row, then the next layer up. Index 8 is column
// 2, layer 1, row 0, which puts it at x 0.72, y 1.21 and z -0.38.
Vec3 PlaceOf(int index) {
  const glm::ivec3 cell(index % kColumns, index / kPlacesPerLayer, index / kColumns % 2);
  return Vec3(-0.72F, kCounterHeight + 0.02F, -0.38F) +
         Vec3(cell) * Vec3(0.72F, kFoodHeight, 0.76F);
}

void Counter(MeshBuilder& mesh, int capacity) {
  const Color color = TierOf(capacity);
  const float height = CaseHeight(capacity);
  mesh.BevelBox({2.2F, 0.2F, 1.8F}, 0.05F, {.at = {0, 0.1F, 0}, .color = kSlate});
  mesh.RoundedBox({2.4F, 0.72F, 2}, 0.14F, {.at = {0, kCounterHeight - 0.38F, 0}, .color = color});
  mesh.Box({kCase.x, 0.04F, kCase.y},
           {.at = {0, kCounterHeight - 0.02F, 0}, .color = color.Darker(0.35F)});
  mesh.Mirrored([&] {
    for (const float z : {-kCase.y / 2, kCase.y / 2}) {
      mesh.BevelBox({0.12F, height, 0.12F}, 0.03F,
                    {.at = {kCase.x / 2, kCounterHeight + height / 2, z}, .color = kCream});
    }
  });
  mesh.Box({0.04F, 0.4F, 0.8F}, {.at = {1.2F, 0.5F, 0}, .color = kInk});

  mesh.BevelBox({2, 0.42F, 0.08F}, 0.03F, {.at = {0, 0.48F, -1}, .color = kInk});
  // The thirteenth lamp starts a second row, 0.18 lower. Two rows fit on the dark panel, which
  // spans heights 0.27 to 0.69; a third would fall below it.
  for (int i = 0; i < capacity; ++i) {
    const Vec2 lamp = Vec2(-0.85F, 0.57F) +
                      Vec2(Vec2Int(i % kLampsPerRow, i / kLampsPerRow)) * Vec2(0.155F, -0.18F);
    mesh.Disc(0.06F, {.at = {lamp, -1.05F}, .color = kLime, .glow = 1, .sides = 6});
    // Plates lie under the lowest layer only, as those of higher layers would hang in the air.
    // Lowered by 0.01, they still clear the case floor by the same amount.
    if (i < kPlacesPerLayer) {
      mesh.Disc(0.33F,
                {.at = PlaceOf(i) - kUp * 0.01F, .turn = kFacingUp, .color = kCream, .sides = 14});
    }
  }
}

/// Hinged along its back edge.
void Cap(MeshBuilder& mesh) {
  // All of the cap reaches from its origin towards -z, so that a turn about x lifts the front and
  // leaves the back edge in place. BuildModel puts that origin at the top of the case's back edge.
  mesh.Mirrored([&] {
    mesh.BevelBox({0.12F, 0.1F, kCase.y}, 0.03F,
                  {.at = {kCase.x / 2, 0, -kCase.y / 2}, .color = kCream});
  });
  for (const float z : {0.0F, -kCase.y}) {
    mesh.BevelBox({kCase.x + 0.12F, 0.1F, 0.12F}, 0.03F, {.at = {0, 0, z}, .color = kCream});
  }
  mesh.BevelBox({0.6F, 0.12F, 0.2F}, 0.04F, {.at = {0, 0.03F, -kCase.y - 0.06F}, .color = kRed});
}

void AddGlass(GameObject& parent, Vec3 at, Vec3 size) {
  // The mesh is a unit box and the size goes into the object's scale, so the part is the same for
  // each capacity.
  GameObject& glass = AddModelPart(parent, "Glass", at, Shadows::None,
                                   [](MeshBuilder& mesh) { mesh.Box(Vec3(1)); });
  glass.SetLocalScale(size);
  glass.Get<MeshRenderer>().config.material =
      MakeMaterial({.color = kSky.Lighter(0.5F).WithAlpha(0.16F), .transparent = true});
}

void BuildModel(GameObject& root, int capacity) {
  const float height = CaseHeight(capacity);
  root.SetName("Distributor model");
  AddModelPart(root, fmt::format("Distributor {}", capacity), {}, Shadows::Cast,
               [capacity](MeshBuilder& mesh) { Counter(mesh, capacity); });
  AddGlass(root, {0, kCounterHeight + height / 2, 0}, {kCase.x, height, kCase.y});
  // The pivots use the same PlaceOf as the plates, so the first six stand just above them. Their
  // names end in the index, counted from 0.
  for (int i = 0; i < capacity; ++i) {
    root.AddChild(fmt::format("{} {}", FoodDistributorModel::kPivotsName, i), PlaceOf(i));
  }

  GameObject& cap = AddModelPart(root, "Distributor cap", {0, kCounterHeight + height, kCase.y / 2},
                                 Shadows::None, Cap);
  GameObject& cover = AddModelPart(
      root, "Distributor cover", {1.25F, 0.74F, 0}, Shadows::None, [](MeshBuilder& mesh) {
        // The box hangs from its origin, so the cover swings about its top edge. At rest it hides
        // the dark slot that Counter draws in the side.
        mesh.BevelBox({0.08F, 0.5F, 0.9F}, 0.03F, {.at = {0, -0.25F, 0}, .color = kYellow});
      });

  // These captures refer to the parts themselves and not to the local names, so they hold after
  // this function returns, for as long as the parts exist.
  const auto open = [&cap](const Animator&, float) { cap.SetLocalRotation(Euler(75, 0, 0)); };
  const auto flap = [&cover](const Animator&, float time) {
    cover.SetLocalRotation(Euler(0, 0, 95 * Pulse(time / kFlapSeconds)));
  };
  // The cap outstays its parameter, for the last item is still in the air when that is cleared.
  auto& animator = root.Add<Animator>({
      .parts = {cap, cover},
      .states =
          {{"shut"}, {"open", open, 0}, {"linger", open, 0.4F}, {"serve", flap, kFlapSeconds}},
      .transitions = {{{}, "open", OnBool(FoodDistributorModel::kOpenCapParam)},
                      {"open", "linger", OnBool(FoodDistributorModel::kOpenCapParam, false)},
                      {"linger", "shut", OnFinished(), 0.25F},
                      {"shut", "serve", OnTrigger(FoodDistributorModel::kOpenCoverParam), 0},
                      {"serve", "shut", OnFinished(), 0}},
  });
  root.Add<FoodDistributorModel>({.animator = animator, .capacity = capacity});
}

}  // namespace

meta::FoodDistributor& AddFoodDistributor(GameObject& station, const std::vector<int>& capacities) {
  station.Add<BoxCollider>({.size = kDistributorServingArea.size(),
                            .center = kDistributorServingArea.center,
                            .isTrigger = true});

  std::map<int, Template> models;
  for (const int capacity : capacities) {
    // The capacity is captured by value, since the template runs after the loop variable is gone.
    // No model is built here, and a capacity listed twice leaves one entry.
    models[capacity] = [capacity](GameObject& root) { BuildModel(root, capacity); };
  }
  return station.Add<meta::FoodDistributor>({.modelPrefabs = models, .modelParent = station});
}

}  // namespace clamber
