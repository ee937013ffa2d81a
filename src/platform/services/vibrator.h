// The device's vibration motor.
#pragma once

namespace clamber {

enum class VibrationPattern {
  Default,  ///< The device's standard buzz.
  Pop,      ///< One light tick.
  Peek,     ///< One firm tick.
  Nope,     ///< A long grumble, for a refusal.
};

class IVibrator {
 public:
  virtual ~IVibrator() = default;

  /// Does nothing on a device that cannot vibrate.
  virtual void Vibrate(VibrationPattern pattern) = 0;
};

}  // namespace clamber
