// A saved on/off setting, such as vibration.
#pragma once

#include <string_view>

#include "engine/injection/dependency.h"
#include "engine/saving/saved_asset.h"
#include "platform/core/event.h"

namespace clamber {

class ISenser {
 public:
  virtual ~ISenser() = default;

  /// Carries the new state, once it is saved.
  virtual Event<bool>& onSwitch() = 0;
  [[nodiscard]] virtual bool isEnable() const = 0;
  virtual void SwitchEnable() = 0;
  virtual void SetEnable(bool enable) = 0;
};

struct SenserRecord {
  static constexpr std::string_view kTypeName = "Engine.Senser.SenserInfo+Data";
  static constexpr std::string_view kKeyPrefix = "Senser.";

  bool isEnable = true;

  /// Switches it on, whatever the first run had.
  void Reset() { isEnable = true; }

  void Serialize(Archive& archive) { archive.Field("isEnable", isEnable); }
};

class SenserInfo final : public SavedAsset<SenserRecord>, public ISenser, public IDependency {
 public:
  struct Config {
    int idData = 0;
    bool isEnable = true;  ///< On the first run.
  } config;

  Event<bool>& onSwitch() override { return _onSwitch; }
  [[nodiscard]] bool isEnable() const override { return _data.isEnable; }
  void SwitchEnable() override { SetEnable(!isEnable()); }
  void SetEnable(bool enable) override;

  /// Switches the setting on, whatever it was on the first run.
  void ResetData(int idData) override;

  /// Into the list of ISenser.
  void Inject() override;

 private:
  void OnLoad() override { LoadData(config.idData, {config.isEnable}); }

  Event<bool> _onSwitch;
};

}  // namespace clamber
