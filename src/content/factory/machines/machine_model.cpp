/*
 * Assembles a machine from a deck at bench height, one mesh that casts a shadow, one that holds
 * the other still parts, and the movers. Mover records each part it makes, and Work hands the
 * recorded list to an Animator on the deck, so a design adds its movers before it calls Work.
 */
#include "content/factory/machines/machine_model.h"

#include "content/factory/palette.h"
#include "factory/production/production_factory.h"

namespace clamber {
namespace {

using namespace paint;

constexpr float kSpinUpSeconds = 0.4F;

void BenchFittings(MeshBuilder& mesh, Color color) {
  // Heights count from the deck, 0.7 above the floor: this plinth spans -0.7 to -0.5, so it just
  // reaches the ground. The pale plate after it spans -0.07 to 0.01 and so covers the bench's top
  // at -0.02.
  mesh.Box({2.7F, 0.2F, 2.7F}, {.at = {0, -0.6F, 0}, .color = kSlate});
  mesh.BevelBox({2.56F, 0.08F, 2.56F}, 0.035F,
                {.at = {0, -0.03F, 0}, .color = color.Lighter(0.6F)});

  mesh.Group({.at = {-0.75F, 0, -1.3F}, .turn = {-22, 0, 0}}, [&] {
    mesh.BevelBox({1, 0.26F, 0.5F}, 0.06F, {.color = kSlate});
    float x = -0.3F;
    for (const Color lamp : {kRed, kYellow, kGreen}) {
      // The desk's top is at 0.13, so lamps at 0.14 lie clear of it and don't flicker.
      mesh.Disc(0.1F,
                {.at = {x, 0.14F, 0}, .turn = kFacingUp, .color = lamp, .glow = 1, .sides = 8});
      x += 0.3F;
    }
  });

  mesh.BevelBox({0.8F, 0.4F, 0.2F}, 0.05F, {.at = {0.8F, -0.3F, -1.44F}, .color = kYellow});
  mesh.Quad({0.54F, 0.14F}, {.at = {0.8F, -0.29F, -1.55F}, .color = kInk});
}

}  // namespace

MachineModel::MachineModel(GameObject& view, std::string_view name)
    : _deck(view.AddChild("Deck", kUp * kDeckHeight)), _name(name) {}

void MachineModel::Frame(Color bench, const MeshRecipe& recipe) {
  AddModelPart(_deck, _name + " bench", {}, Shadows::Cast, [bench](MeshBuilder& mesh) {
    mesh.RoundedBox({2.9F, 0.56F, 2.9F}, 0.16F, {.at = {0, -0.3F, 0}, .color = bench});
  });
  // The shadow of the rest would fall almost wholly on the bench, which takes none.
  AddModelPart(_deck, _name + " frame", {}, Shadows::None, [&](MeshBuilder& mesh) {
    BenchFittings(mesh, bench);
    recipe(mesh);
  });
}

GameObject& MachineModel::Mover(std::string_view name, Vec3 at, const MeshRecipe& recipe,
                                GameObject* parent) {
  return *_movers.emplace_back(AddModelPart(parent != nullptr ? *parent : _deck,
                                            _name + " " + std::string(name), at, Shadows::None,
                                            recipe));
}

void MachineModel::Work(WorkStyle style, std::function<void(float)> pose) {
  constexpr AnimatorId kWorking = meta::ProductionFactory::kWorkingParam;
  _workStyle = style;
  // animator() looks up this component, so it has one to find only after Work. The idle state
  // poses nothing, which leaves the parts at rest.
  _deck.Add<Animator>({
      .parts = _movers,
      .states = {{"idle"},
                 {"work", [pose = std::move(pose)](const Animator&, float time) { pose(time); }}},
      .transitions = {{"idle", "work", OnBool(kWorking), kSpinUpSeconds},
                      {"work", "idle", OnBool(kWorking, false), kSpinUpSeconds}},
  });
}

}  // namespace clamber
