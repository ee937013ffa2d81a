// Where everything in the factory stands. The camera looks north (+z) and everything faces it. The
// hall is long and narrow like the screen, with the stations in the middle so that no walk is long:
//
//          +-----------+
//          |  1  0  2  |  zone 2
//          |  1  0  2  |  zone 0      staff house
//          | T  G  D ..|                 |  |
//     exit :           : gate ...........+..+
//          |  1  0  2  |  zone 1
//          |  1  0  2  |  zone 3      T terminal, G generator, D distributor
//          +-----------+
#pragma once

#include <array>

#include "platform/core/color.h"

namespace clamber::plan {

inline constexpr int kZoneCount = 4;
inline constexpr int kPlotsPerZone = 3;

// The inner faces of the walls.
inline constexpr float kEast = 9.5F;
inline constexpr float kWest = -kEast;
inline constexpr float kNorth = 21.5F;
inline constexpr float kSouth = -20;
inline constexpr float kWallThickness = 0.6F;
inline constexpr int kTilesAcross = 12;

/// The exit in the west wall and the gate in the east wall face each other.
inline constexpr float kDoorZ = -2.6F;
inline constexpr float kDoorWidth = 3;

inline constexpr float kHubNorth = 6.5F;
inline constexpr float kHubSouth = -5;
inline constexpr Vec3 kSpawn{-5, 1.5F, kDoorZ};
/// In the corner behind the generator, so that its pad lies well away from the exit: a player who
/// overshoots one does not walk into the other.
inline constexpr Vec3 kTerminal{-7.9F, 0, 5.8F};
inline constexpr Vec3 kGenerator{-3.6F, 0, 2.8F};
inline constexpr Vec3 kDistributor{2.8F, 0, 2.8F};
inline constexpr Vec3 kExit{kWest - 0.5F, 0, kDoorZ};

inline constexpr Vec3 kLineFront{6.4F, 0, 2.8F};
inline constexpr int kLinePlaces = 3;
inline constexpr Vec3 kWaitingPoint{5.4F, 0, 5.4F};
inline constexpr Vec3 kGate{kEast + kWallThickness / 2, 0, kDoorZ};
inline constexpr Vec3 kStaffEntrance{13, 0, 1.6F};
inline constexpr Vec3 kStaffExit{15.8F, 0, 1.6F};
inline constexpr Bounds kStaffYard{{13.5F, 0, -1.5F}, {4.5F, 0, 3.7F}};

inline constexpr float kZoneDepth = 7.5F;
inline constexpr std::array<float, kZoneCount> kZoneZ{10.25F, -8.75F, 17.75F, -16.25F};
inline constexpr std::array<Color, kZoneCount> kZoneColors{
    Color::Hex(0xFF6FAE), Color::Hex(0x2CC9B7), Color::Hex(0x9A6BFF), Color::Hex(0x4AA3FF)};

/// The cheapest machine of a zone is in the middle.
inline constexpr std::array<float, kPlotsPerZone> kPlotX{0, -5.6F, 5.6F};
inline constexpr float kMachineSize = 3;
inline constexpr float kPadSize = 2.4F;

/// From the pad on which a machine is bought to the machine.
inline constexpr Vec3 kPadToMachine{0, 0, 3.1F};

constexpr Vec3 PlotPad(int zone, int plot) { return {kPlotX.at(plot), 0, kZoneZ.at(zone) - 1.85F}; }
constexpr Vec3 ZonePad(int zone) { return PlotPad(zone, 0); }
inline Vec3 Machine(int zone, int plot) { return PlotPad(zone, plot) + kPadToMachine; }

}  // namespace clamber::plan
