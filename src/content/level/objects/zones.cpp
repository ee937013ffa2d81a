// Areas that act on whatever is in them: a fan's draught, a bottomless pit and a hint.
#include <array>

#include <fmt/core.h>

#include "common/player_data.h"
#include "content/level/level_depths.h"
#include "content/level/models/level_colors.h"
#include "content/level/models/machine_models.h"
#include "content/level/objects/piece_kit.h"
#include "content/level/objects/piece_types.h"
#include "content/ui/kit.h"
#include "engine/actions/executor.h"
#include "engine/actions/level_actions.h"
#include "gameplay/camera/camera_move.h"
#include "gameplay/core/game_core.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/hazards/area_force.h"
#include "gameplay/hazards/pit_darkness.h"
#include "gameplay/hints/hint_trigger.h"
#include "gameplay/tags.h"
#include "platform/animation/easing.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widget_query.h"

namespace clamber {
namespace {

constexpr float kDraughtSpeed = 7;
constexpr float kPitSignSpacing = 7;
constexpr float kFanSpacing = 1.1F;

constexpr float kCanvasUnits = 100;  ///< To a world unit.
constexpr float kHintPopSeconds = 0.3F;
constexpr float kHintMargin = 20;
/// A hint gives way before the creature's limbs get behind it.
constexpr float kHintClearance = 0.4F;

void AddFans(GameObject& foot, float width) {
  AddModel(foot, FanHousingMesh(width));
  const int count = std::clamp(static_cast<int>(width / kFanSpacing), 1, 12);
  for (int i = 0; i < count; ++i) {
    const float across = (static_cast<float>(i) + 0.5F) / static_cast<float>(count) - 0.5F;
    AddSpin(AddModel(foot, FanMesh(), {across * width, 0, 0}), -700);
  }
}

void AddHintCard(GameObject& card, const std::string& text, Icon icon, Vec2 size) {
  card.Add<Image>({.color = theme::kPaper,
                   .radius = 36,
                   .border = 6,
                   .borderColor = theme::kInk,
                   .shadow = {theme::kInk.WithAlpha(0.25F), {0, -8}, 8}});
  const float iconSide = icon == Icon::None ? 0 : std::min(size.y - 2 * kHintMargin, 80.0F);
  if (iconSide > 0) {
    AddWidget(card, "Icon",
              Anchored(anchor::kLeft, {kHintMargin + iconSide / 2, 0}, Vec2(iconSide)))
        .Add<Image>({.sprite = Sprite::Of(icon, theme::kPurple)});
  }
  AddWidget(card, "text", Stretched(kHintMargin + iconSide, 8, kHintMargin, 8))
      .Add<Label>({.text = text, .size = 42, .color = theme::kInk, .wrap = true});
}

/// The walk-in is over, and the view has come back to the creature from the opening shot of the
/// finish: it stays where it is until the player steers.
bool ViewHasSettled() {
  const Ref<GameCore>& core = PlayerData::gameCore;
  const Ref<CameraMove>& camera = PlayerData::cameraMove;
  return (!core || core->canInput) &&
         (!camera || camera->currentState() == CameraMove::CameraState::FollowPlayer);
}

}  // namespace

Template ReadPushZone(LevelObject& source) {
  return [area = ReadHeadedRectangle(source), force = source.Number("force", 60, 1, 300),
          fades = source.Flag("fades")](GameObject& piece) {
    piece.SetRotation(piece.rotation() * area.turn);
    const Vec2 size = area.size;
    GameObject& foot = piece.AddChild("Fan", -kUp * (size.y / 2));
    AddZone(foot, size, {0, size.y / 2});
    foot.Add<AreaForce>({.maxForce = piece.up() * force, .varForce = fades, .maxDistance = size.y});

    AddFans(foot, size.x);
    AddGlow(foot, DraughtMesh(size), kForward * 0.6F);
    const float seconds = size.y / kDraughtSpeed;
    foot.Add<ParticleSystem>({.rate = 7 * size.x,
                              .box = {size.x, 0, 0},
                              .spread = 0,
                              .speed = {0.7F * kDraughtSpeed, kDraughtSpeed},
                              .lifetime = {0.7F * seconds, seconds},
                              .sprite = ParticleSprite::Puff,
                              .size = {0.12F, 0.3F},
                              .colors = {kWhite.WithAlpha(0.9F)}});
  };
}

Template ReadPit(LevelObject& source) {
  return [size = source.size()](GameObject& piece) {
    piece.SetLayer(Layers::kBodyZone);
    // The creature is lost once it has sunk out of sight.
    const float lip = std::min(1.0F, size.y / 2);
    AddZone(piece, {size.x, size.y - lip}, {0, -lip / 2});
    piece.Add<Executor>({.type = ExecuteType::Components,
                         .moment = ExecuteMoment::Trigger,
                         .components = {piece.Add<ActionFailed>()},
                         .colliderTag = std::string(Tags::kPlayer),
                         .destroyOnFinished = true});
    HoldUntilStarted(piece);

    AddGlow(piece, PitMesh(size));
    piece.Add<PitDarkness>({.size = size, .darkness = kVoid});
    // Tape strung across its mouth, with signs hung from it. They and the darkness are behind the
    // walls, which so keep the pit's shape.
    const float top = size.y / 2;
    AddModel(piece, PitTapeMesh(size.x), kUp * (top - 0.12F));
    const int signs = std::max(1, static_cast<int>(size.x / kPitSignSpacing));
    for (int i = 0; i < signs; ++i) {
      const float across = (static_cast<float>(i) + 0.5F) / static_cast<float>(signs) - 0.5F;
      GameObject& sign = AddModel(piece, WarningSignMesh(), {across * size.x, top - 0.95F, 0});
      sign.SetLocalRotation(AngleAxis(i % 2 == 0 ? -5.0F : 5.0F, kForward));
    }
    piece.AddChild("Wisps", {0, top - 0.6F, kPieceFront - 0.03F})
        .Add<ParticleSystem>({.rate = std::min(0.6F * size.x, 20.0F),
                              .box = {size.x, 0, 0},
                              .spread = 10,
                              .speed = {0.2F, 0.5F},
                              .lifetime = {1, 1.6F},
                              .sprite = ParticleSprite::Puff,
                              .size = {0.25F, 0.5F},
                              .endSize = 0.1F,
                              .colors = {Color::Hex(0x6A4AA8, 0.5F)}});
  };
}

Template ReadHint(LevelObject& source) {
  static constexpr std::array<std::string_view, 9> kNames{"none",    "up",  "down", "left", "right",
                                                          "warning", "key", "doll", "touch"};
  static constexpr std::array<Icon, kNames.size()> kIcons{
      Icon::None,    Icon::ArrowUp, Icon::ArrowDown, Icon::ArrowBack, Icon::ArrowForward,
      Icon::Warning, Icon::Key,     Icon::Doll,      Icon::Touch};
  return [text = source.Text("text", 120), icon = kIcons[source.Choice("icon", kNames)],
          size = source.size(), ordinal = source.ordinal()](GameObject& piece) {
    GameObject& card = AddWorldCanvas(piece, "Hint", {}, size * kCanvasUnits);
    GameObject& face = AddWidget(card, fmt::format("hint-{}", ordinal), Stretched());
    AddHintCard(face, text, icon, size * kCanvasUnits);
    face.Add<TextPanel>();
    KeepReadable(face, WorldText::Kind::Hint);

    // It would get in the way of the menu and the panels. Nor does it come up before the view has
    // settled on the creature, which would carry it off the screen as soon as it was there to
    // read.
    Animate(piece, [card = Ref<GameObject>(card), shown = 0.0F](GameObject&, float) mutable {
      const bool comesUp = GameManager::isPlaying() && (shown > 0 || ViewHasSettled());
      shown = MoveTowards(shown, comesUp ? 1 : 0, Time::delta() / kHintPopSeconds);
      card->SetActive(shown > 0);
      card->SetLocalScale(Eased(Ease::OutBack, shown));
    });

    piece.SetLayer(Layers::kBodyZone);
    AddZone(piece, size + 2 * kHintClearance);
    piece.Add<HintTrigger>({.canvasGroup = card.Add<CanvasGroup>()});
  };
}

}  // namespace clamber
