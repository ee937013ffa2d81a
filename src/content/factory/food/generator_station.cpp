// The food generator: a grill on the left, whose belt runs out to the right.
#include "content/factory/food/food_stations.h"
#include "content/factory/food/food_template.h"
#include "content/factory/model_part.h"
#include "content/factory/palette.h"
#include "content/ui/kit.h"
#include "factory/food/food_conveyor.h"
#include "factory/food/food_generator.h"
#include "platform/animation/animator.h"
#include "platform/animation/easing.h"
#include "platform/physics/collider.h"
#include "platform/ui/canvas.h"

namespace clamber {
namespace {

using namespace paint;

// The height at which food travels and slats lie. The belt's body tops out 0.01 lower, so that the
// slats show.
constexpr float kBeltHeight = 0.86F;
constexpr float kBeltZ = -0.25F;
// Both the distance between slats and the length after which their motion repeats. One value has
// to serve both, or the belt would jump at each repeat.
constexpr float kSlatSpacing = 0.4F;
constexpr float kSlatSpeed = 2.4F;

void Counter(MeshBuilder& mesh) {
  mesh.BevelBox({3.8F, 0.2F, 1.8F}, 0.05F, {.at = {0, 0.1F, 0}, .color = kSlate});
  mesh.RoundedBox({4, 0.6F, 2}, 0.16F, {.at = {0, 0.42F, 0}, .color = kTeal});
  mesh.BevelBox({2.8F, 0.2F, 0.9F}, 0.08F,
                {.at = {0.55F, kBeltHeight - 0.11F, kBeltZ}, .color = kInk.Lighter(0.1F)});
  for (const float side : {-0.5F, 0.5F}) {
    mesh.BevelBox({2.7F, 0.22F, 0.12F}, 0.04F,
                  {.at = {0.6F, kBeltHeight - 0.04F, kBeltZ + side}, .color = kYellow});
  }
  for (const auto& [x, sauce] : {std::pair(0.9F, kRed), std::pair(1.45F, kYellow)}) {
    mesh.BevelCylinder(0.19F, 0.55F, 0.06F, {.at = {x, 1, 0.68F}, .color = sauce});
    mesh.Cone(0.11F, 0.28F, {.at = {x, 1.4F, 0.68F}, .color = kCream});
  }
}

void Grill(MeshBuilder& mesh) {
  mesh.RoundedBox({1.5F, 1.2F, 1.75F}, 0.22F, {.at = {0, 0.55F, 0}, .color = kRed});
  // The food's way out, in the grill's own coordinates. kBeltZ can be used as it stands because
  // AddModel places the grill at z 0; moving the grill in depth would part the opening from the
  // belt.
  mesh.BevelBox({0.16F, 0.8F, 1.1F}, 0.06F, {.at = {0.76F, 0.45F, kBeltZ}, .color = kCream});
  mesh.Box({0.04F, 0.55F, 0.84F}, {.at = {0.83F, 0.42F, kBeltZ}, .color = kInk});
  mesh.BevelBox({1.1F, 0.62F, 0.1F}, 0.04F, {.at = {0, 0.55F, -0.87F}, .color = kCream});
  mesh.Quad({0.9F, 0.42F}, {.at = {0, 0.55F, -0.93F}, .color = kOrange, .glow = 1});
  for (const float x : {-0.23F, 0.0F, 0.23F}) {
    mesh.Quad({0.06F, 0.42F}, {.at = {x, 0.55F, -0.94F}, .color = kBrown});
  }
  mesh.Cylinder(0.62F, 0.08F, {.at = {0, 1.18F, 0}, .color = kCream});
}

void AddModel(GameObject& station, const meta::FoodConveyor& conveyor) {
  AddModelPart(station, "Generator counter", {}, Shadows::Cast, Counter);
  GameObject& grill = AddModelPart(station, "Grill", {-1.2F, 0.72F, 0}, Shadows::Cast, Grill);
  // A child of the grill, so it is squashed and stretched along with it while it spins.
  GameObject& sign =
      AddModelPart(grill, "Grill sign", {0, 1.22F, 0}, Shadows::None, [](MeshBuilder& mesh) {
        mesh.Append(*FoodMesh(), {.scale = {1.7F, 2.2F, 1.7F}});
      });
  GameObject& slats = AddModelPart(
      station, "Belt slats", {-0.85F, kBeltHeight, kBeltZ}, Shadows::None, [](MeshBuilder& mesh) {
        // Seven slats span 2.4 from x -0.85 to 1.55. With the largest shift, just under 0.4, the
        // last one still ends up on the belt's body, which reaches 1.95.
        for (int i = 0; i < 7; ++i) {
          mesh.Quad({0.1F, 0.84F}, {.at = kRight * kSlatSpacing * static_cast<float>(i),
                                    .turn = kFacingUp,
                                    .color = kSteel});
        }
      });

  const auto run = [&grill, &sign, &slats](const Animator&, float time) {
    // The sides shrink as the height grows, by 4% at most, so the grill seems to keep its volume.
    const float chug = 0.04F * Wave(time, 0.35F);
    grill.SetLocalScale({1 - chug, 1 + chug, 1 - chug});
    sign.SetLocalRotation(Euler(0, 200 * time, 0));
    // The shift wraps at one spacing, where each slat has reached the place of the next, so the
    // jump back can't be seen: after 0.25 seconds it is 0.6 wrapped to 0.2. It is added to the
    // position the slats have at the call, so they must be back at rest before each one.
    slats.SetLocalPosition(slats.localPosition() +
                           kRight * Repeat(kSlatSpeed * time, kSlatSpacing));
  };
  // The conveyor is asked each time a transition is tested, so the model follows the belt without
  // being told. The conditions hold a reference to it, and it must live as long as this animator;
  // both sit on the station.
  station.Add<Animator>({
      .parts = {grill, sign, slats},
      .states = {{"idle"}, {"run", run}},
      .transitions = {{"idle", "run", [&conveyor](const Animator&) { return !conveyor.isEmpty(); }},
                      {"run", "idle", [&conveyor](const Animator&) { return conveyor.isEmpty(); }}},
  });
}

}  // namespace

meta::FoodGenerator& AddFoodGenerator(GameObject& station) {
  station.Add<BoxCollider>({.size = kGeneratorServingArea.size(),
                            .center = kGeneratorServingArea.center,
                            .isTrigger = true});
  // The belt starts at x -0.8, inside the grill, whose body covers -1.95 to -0.45. Food thus
  // appears out of sight and comes out through the opening.
  auto& conveyor = station.Add<meta::FoodConveyor>({
      .startMovePoint = station.AddChild("Belt start", {-0.8F, kBeltHeight, kBeltZ}),
      .endMovePoint = station.AddChild("Belt end", {1.65F, kBeltHeight, kBeltZ}),
  });
  AddModel(station, conveyor);

  GameObject& dial = AddBillboard(station, "Dial", {0.4F, 2.5F, 0.6F}, Vec2(124));
  // The generator fades the dial in and out; the text keeper, its face.
  GameObject& face = AddWidget(dial, "Dial face");
  KeepReadable(face, WorldText::Kind::Mark);
  AddImage(face, "rim", Stretched(), {.color = theme::kInk, .radius = kRound});
  // Lies between the rim and the face: the later face covers its middle, so the radial fill shows
  // as a ring. Adding these images in another order would hide it.
  Image& fill =
      AddImage(face, "fill", Stretched(7),
               {.color = theme::kGreen, .radius = kRound, .fillMethod = FillMethod::Radial});
  AddImage(face, "face", Stretched(21), {.color = theme::kInk, .radius = kRound});

  // Added last, as it takes references to the conveyor, the fill and the text made above.
  return station.Add<meta::FoodGenerator>({
      .foodPrefab = FoodTemplate(),
      .foodConveyor = conveyor,
      .canvasGroup = dial.Add<CanvasGroup>(),
      .generateFillImage = fill,
      .playersFoodText = AddTitle(face, "food-count", Stretched(24), "", 52),
  });
}

}  // namespace clamber
