// The look and the movement of each kind of machine.
#pragma once

namespace clamber {

class MachineModel;

// soft_toy_machines.cpp
void DesignStuffer(MachineModel& model);
void DesignDuckPond(MachineModel& model);
void DesignSewingMachine(MachineModel& model);
void DesignBalloonPump(MachineModel& model);

// gadget_machines.cpp
void DesignStarCharger(MachineModel& model);
void DesignTrainTrack(MachineModel& model);
void DesignRobotPress(MachineModel& model);
void DesignCradle(MachineModel& model);

// doll_machines.cpp
void DesignDollMould(MachineModel& model);
void DesignPaintShop(MachineModel& model);
void DesignDryingWheel(MachineModel& model);
void DesignGiftCrane(MachineModel& model);

}  // namespace clamber
