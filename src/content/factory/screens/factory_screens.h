// What lies over the factory on the screen. Each function adds to the scene's main canvas.
#pragma once

#include <algorithm>
#include <vector>

#include "content/ui/kit.h"
#include "platform/scene/game_object.h"

namespace clamber {

class CanvasGroup;
class RectTransform;

namespace meta {
class BuildButton;
class CurrencyDisplay;
class ExitButton;
class StatsInfoContainer;
class TutorialPointer;
class UpgradePanel;
}  // namespace meta

/// Money and dolls, at the top right.
std::vector<Ref<meta::CurrencyDisplay>> AddCurrencyDisplays(GameObject& canvas);

meta::ExitButton& AddExitButton(GameObject& canvas);

meta::BuildButton& AddBuildPanel(GameObject& canvas);

/// Over everything in `canvas`. Touches pass it to the joystick, but not to the buttons in `hud`.
meta::UpgradePanel& AddUpgradePanel(GameObject& canvas, meta::StatsInfoContainer& statsInfo,
                                    CanvasGroup& hud);

/// The edge arrow and the hand over the build panel, and their marker under `world`.
meta::TutorialPointer& AddTutorialPointer(GameObject& canvas, GameObject& world);

/// Where the joystick's ring rests, low enough to leave room above it for the build panel below the
/// creature.
inline constexpr float kFactoryStickHeight = 130;

inline constexpr Vec2 kBuildPanelSize{340, 96};
/// How far past the knob's full deflection a thumb that pushes hard goes on the glass.
inline constexpr float kThumbOvershoot = 24;
/// From the bottom of the screen to the middle of the build panel, which stands clear above the
/// joystick's ring, where the thumb that walks the player onto a pad rests, and above its knob
/// pushed all the way up and the thumb pushing past it.
inline constexpr float kBuildPanelHeight = kFactoryStickHeight +
                                           std::max(kStickRing / 2, kStickReach) +
                                           kBuildPanelSize.y / 2 + kThumbOvershoot;

/// Moves the build panel and what goes with it from above the joystick's ring to beside it, low on
/// the screen, where the screen is wide enough: on a short one the panel above the ring would hide
/// the creature on the pad.
void PutBesideTheStick(std::vector<Ref<RectTransform>> widgets);

}  // namespace clamber
