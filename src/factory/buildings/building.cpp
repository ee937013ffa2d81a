/*
 * Drives a building's state and its hold on the shared build panel. OnStart loads the state, and
 * Interact takes the panel while the building is unlocked. Payment is announced to all enabled
 * buildings, and _isInteracting picks out the one that reacts. State changes go through
 * SwitchState, which updates the price label, releases the panel when needed and saves on request
 * through the subclass.
 */
#include "factory/buildings/building.h"

#include "factory/buildings/build_button.h"
#include "factory/buildings/building_status.h"
#include "factory/buildings/buildings_data.h"
#include "factory/player/is_player.h"
#include "platform/animation/easing.h"
#include "platform/core/time.h"

namespace clamber::meta {
namespace {

constexpr float kPulseDecay = 4;  ///< Half-pulses a second, once the player has left.

}  // namespace

void Building::Construct(Container& container) {
  _buildButton = container.Get<BuildButton>();
  _buildingData = container.Get<BuildingsData>();
  _currencyData = FindCurrency(container, currencyType());
}

void Building::Interact(CharacterController& interactWith) {
  if (!IsPlayer(interactWith) || _currentState != BuildState::Unlocked) return;
  _buildButton->Show();
  _buildButton->SetCost(buildingConfig().buildCost, currencyType());
  _isInteracting = true;
  // Subscribed only after SetCost, whose closing onTargetChanged would otherwise make this
  // building drop the panel it is just taking. A previous holder is still subscribed at that point
  // and lets go.
  _panelTaken =
      _buildButton->onTargetChanged.Subscribe(*this, [this] { OnTargetBuildingChanged(); });
  // A routine still fading from the last visit picks up the new one. A second routine would
  // advance the pulse twice a frame.
  if (!_pulse.running()) _pulse = StartRoutine(PulseRoutine());
  onInteract.Invoke();
}

void Building::StopInteract(CharacterController& interactWith) {
  if (IsPlayer(interactWith)) LeavePanel();
}

void Building::Lock() { SwitchState(BuildState::Locked, true); }

void Building::Unlock() {
  // Before OnStart has run, an unlock would be overwritten by the state loaded there, so it is
  // ignored.
  if (_currentState == BuildState::Locked && _initialized) SwitchState(BuildState::Unlocked, true);
}

BuildingsData& Building::buildingData() const { return *_buildingData; }

void Building::OnStart() {
  _targetStartScale = buildingConfig().interactPulseTarget->localScale();
  const std::optional<BuildState> saved = LoadBuilding();
  // Without a saved state the base state is applied with withSave false.
  SwitchState(saved.value_or(buildingConfig().baseState), saved.has_value());
  _initialized = true;
}

void Building::SwitchState(BuildState newState, bool withSave) {
  _currentState = newState;
  // Only what is for sale may hold the panel, or a building locked under the player could be paid.
  if (newState != BuildState::Unlocked) LeavePanel();

  BuildingStatus& label = *buildingConfig().currencyDisplay;
  label.gameObject().SetActive(newState != BuildState::Builded);
  if (newState == BuildState::Unlocked) {
    label.SetCurrency(_currencyData->currency().icon, buildingConfig().buildCost, *_currencyData);
  } else {
    label.Close();
  }
  if (withSave) SaveBuilding();
}

void Building::OnEnable() {
  _panelPaid = _buildButton->onBuilded.Subscribe(*this, [this] { OnTryBuild(); });
}

void Building::OnDisable() { _panelPaid.Reset(); }

void Building::OnTryBuild() {
  if (!_isInteracting) return;
  const SaveBatch batch;  // With whatever this unlocks.
  SwitchState(BuildState::Builded, true);
  // SwitchState has already released the panel, so listeners find the building in Builded and no
  // longer interacting.
  onBuilded.Invoke();
}

// The panel stays up, for its new holder.
void Building::OnTargetBuildingChanged() { LetGoOfPanel(); }

void Building::LeavePanel() {
  if (!_isInteracting) return;
  _buildButton->Hide();
  LetGoOfPanel();
}

void Building::LetGoOfPanel() {
  _isInteracting = false;
  // Drops the whole half-pulses so that the fade is short: 7.25 becomes 0.25, which decays in
  // about 0.06 seconds instead of 1.8.
  _currentPulseTime = Repeat(_currentPulseTime, 1);
  _panelTaken.Reset();
}

Routine Building::PulseRoutine() {
  const Config& config = buildingConfig();
  // The pass that brings the time down to 0 still sets the scale, so the target ends at its
  // starting size.
  while (_isInteracting || _currentPulseTime > 0) {
    // Time is counted in half-pulses: with an interval of 2 seconds, a frame of 0.02 seconds adds
    // 0.01.
    _currentPulseTime = _isInteracting
                            ? _currentPulseTime + Time::delta() / config.interactPulseInterval
                            : MoveTowards(_currentPulseTime, 0, kPulseDecay * Time::delta());
    const float swell = config.interactPulseStrenght * PingPong(_currentPulseTime);
    // The swell is added along the scale's own direction, so proportions are kept. From (1, 1, 1),
    // a strength of 0.2 adds about 0.115 to each axis at the peak.
    config.interactPulseTarget->SetLocalScale(_targetStartScale +
                                              Normalized(_targetStartScale) * swell);
    co_await NextFrame();
  }
}

}  // namespace clamber::meta
