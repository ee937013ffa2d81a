// The services of a game that a person is playing: the local back ends for ads and analytics, and
// the device's own browser and vibration motor.
#pragma once

namespace clamber {

void ProvideDeviceServices();

}  // namespace clamber
