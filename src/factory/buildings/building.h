// Something on the factory floor that can be bought. While the player stands in its trigger it
// holds the shared build panel, and it is built when that panel is paid.
#pragma once

#include <optional>

#include "engine/coins/currency_coins_data.h"
#include "factory/buildings/build_state.h"
#include "factory/triggers/interactable.h"
#include "platform/injection/container.h"

namespace clamber::meta {

class BuildButton;
class BuildingsData;
class BuildingStatus;

class Building : public Component, public IInteractable, public Injectable {
 public:
  /// A subclass's own `Config` has one of these as its first field, `building`.
  struct Config {
    int buildingID = 0;
    int buildCost = 0;
    Ref<BuildingStatus> currencyDisplay;
    BuildState baseState = BuildState::Locked;  ///< When nothing is saved.
    Ref<GameObject> interactPulseTarget;        ///< Throbs while the player stands here.
    float interactPulseStrenght = 0.2F;         ///< The most that its scale vector lengthens.
    float interactPulseInterval = 1;            ///< Seconds to grow, and again to shrink.
  };

  /// When the player has built it; not when it is loaded as built.
  Event<> onBuilded;

  [[nodiscard]] int buildingID() const { return buildingConfig().buildingID; }
  [[nodiscard]] BuildState currentState() const { return _currentState; }

  void Construct(Container& container) override;

  void Interact(CharacterController& interactWith) override;
  void StopInteract(CharacterController& interactWith) override;

  /// From any state, even built.
  void Lock();
  /// Only a locked building, and only after its first frame.
  void Unlock();

 protected:
  [[nodiscard]] BuildingsData& buildingData() const;

  void OnStart() override;
  virtual void SwitchState(BuildState newState, bool withSave);

 private:
  [[nodiscard]] virtual const Config& buildingConfig() const = 0;
  [[nodiscard]] virtual CurrencyType currencyType() const = 0;
  virtual void SaveBuilding() = 0;
  /// The saved state, if there is one.
  virtual std::optional<BuildState> LoadBuilding() = 0;

  void OnEnable() override;
  void OnDisable() override;

  void OnTryBuild();
  void OnTargetBuildingChanged();
  void LeavePanel();
  void LetGoOfPanel();
  Routine PulseRoutine();

  Ref<BuildButton> _buildButton;
  Ref<BuildingsData> _buildingData;
  Ref<CurrencyCoinsData> _currencyData;

  BuildState _currentState = BuildState::Locked;
  bool _initialized = false;
  bool _isInteracting = false;  ///< It holds the build panel.

  Vec3 _targetStartScale;
  float _currentPulseTime = 0;
  RoutineHandle _pulse;

  Subscription _panelPaid;
  Subscription _panelTaken;
};

}  // namespace clamber::meta
