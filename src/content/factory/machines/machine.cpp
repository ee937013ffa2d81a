/*
 * Turns a machine's settings into a template that assembles the whole machine under a given root:
 * trigger, animated view, progress display, dust and the production component. The production
 * type, as a number, picks both the name and the design, so both tables must keep the order of
 * that type. The component comes last because it is handed the parts made before it.
 */
#include "content/factory/machines/machine.h"

#include <array>

#include "content/factory/machines/machine_designs.h"
#include "content/factory/machines/machine_model.h"
#include "content/ui/kit.h"
#include "factory/production/production_factory.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/slider.h"

namespace clamber {
namespace {

/// By ProductionType.
constexpr std::array<void (*)(MachineModel&), meta::kProductionTypeNames.size()> kDesigns{
    DesignStuffer,    DesignDuckPond,    DesignSewingMachine, DesignStarCharger,
    DesignTrainTrack, DesignBalloonPump, DesignRobotPress,    DesignCradle,
    DesignDollMould,  DesignPaintShop,   DesignDryingWheel,   DesignGiftCrane};

/// An employee heads for the machine's centre, and must touch this from whichever side it comes.
constexpr Vec3 kReach{4.8F, 1, 4.8F};

// Does not play by itself; the production component receives it as its start effect.
ParticleSystem& AddArrivalDust(GameObject& root) {
  return root.AddChild("Dust", {0, 0.6F, 0})
      .Add<ParticleSystem>({
          .playOnEnable = false,
          .burst = 22,
          .box = {2.8F, 0.4F, 2.8F},
          .spread = 85,
          .speed = {2, 4},
          .lifetime = {0.45F, 0.8F},
          .drag = 3,
          .sprite = ParticleSprite::Puff,
          .size = {0.7F, 1.2F},
          .endSize = 1.4F,
          .fadeOut = 0.6F,
      });
}

void BuildMachine(GameObject& root, const MachineSettings& settings) {
  // Both lookups use at(), so a type beyond the tables throws instead of reading past them.
  const auto kind = static_cast<std::size_t>(settings.type);
  root.SetName(std::string(meta::kProductionTypeNames.at(kind)));
  // Reaches 2.4 from the centre on all four sides.
  root.Add<BoxCollider>({.size = kReach, .center = {0, 0.8F, 0}, .isTrigger = true});

  GameObject& view = root.AddChild("View");
  // Needs the root's name, so the root must be named first.
  MachineModel model(view, root.name());
  // Must run before the component is added, since the design's call to Work supplies the work
  // style read there.
  kDesigns.at(kind)(model);

  GameObject& display = AddBillboard(root, "Progress", {0, 3, 1.1F}, {210, 50});
  // The machine fades the display in and out; the text keeper, its face.
  GameObject& face = AddWidget(display, "Progress face");
  KeepReadable(face, WorldText::Kind::Mark);
  Slider& bar = AddProgressBar(face, Stretched());

  root.Add<meta::ProductionFactory>({
      .animator = model.animator(),
      .productionType = settings.type,
      .workingBaseTime = settings.workingBaseTime,
      .moneyBaseAmount = settings.moneyBaseAmount,
      .prepareWorkingPoint = root.AddChild("Prepare point", {-0.75F, 0, -2.4F}),
      .workingPoint = root.AddChild("Working point", {-0.75F, 0, -2}),
      .workingAnimationID = static_cast<int>(model.workStyle()),
      .droppedMoneyPrefab = settings.coin,
      .moneySpawnPoint = root.AddChild("Chute", {0.8F, 1, -1.5F}),
      .moneyDropPoint = root.AddChild("Drop point", {0.9F, 0.5F, -2.85F}),
      .moneyDropMinRadius = 0.2F,
      .moneyDropMaxRadius = 0.7F,
      .progressCanvas = display.Add<CanvasGroup>(),
      .progressText = AddTitle(face, "job-progress", Stretched(), "", 32),
      .progressSlider = bar,
      .startFX = AddArrivalDust(root),
      .view = view,
  });
}

}  // namespace

Template MachineTemplate(const MachineSettings& settings) {
  // Copies the settings, so the template does not depend on the caller's object still being there.
  return [settings](GameObject& root) { BuildMachine(root, settings); };
}

}  // namespace clamber
