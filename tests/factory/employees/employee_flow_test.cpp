/*
 * Plays employees through hiring, queueing, waiting at a checkpoint and leaving, in a bare factory
 * scene that is run frame by frame. Some tests let the scene hire its own staff, while others hire
 * by hand and call the triggers or the state machine directly. Where people go is mostly judged by
 * the destination of their nav agent, which shows an order before anyone has walked there. Canvas
 * alphas and animator values need frames to catch up, so the run calls between the checks matter
 * as much as the orders.
 */
#include "factory/bare_factory.h"
#include "factory/employees/employee_checkpoint.h"
#include "factory/employees/employee_state_machine.h"
#include "factory/employees/employee_states.h"
#include "factory/triggers/employee_triggers.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/ui/canvas.h"

namespace clamber::meta {
namespace {

using EmployeeFlowTest = BareFactory;

Vec3 DestinationOf(const Employee& employee) { return employee.config.agent->destination(); }

TEST_F(EmployeeFlowTest, WithNoFreeMachineOneWaitsAndTheLineStandsUntilThereIsOne) {
  Open({.machines = 1, .storedFood = 2, .hiring = true});
  RunUntil([this] { return machine().isWorking(); });
  RunSeconds(10);

  std::vector<Ref<Employee>> staff = FindAll<Employee>();
  // An employee at a machine has a parent object, so dropping those with a parent leaves the one
  // who waits and the three in line.
  std::erase_if(staff, [](const auto& employee) { return employee->gameObject().parent(); });
  ASSERT_EQ(staff.size(), 4) << "One waiting and three in line";
  const Employee& parked = *staff[0];
  EXPECT_LT(Distance(parked.gameObject().position(), kWaitingPoint), 0.2F);
  EXPECT_EQ(parked.config.waitFactoryCanvasGroup->alpha(), 1);

  machine().CompleteWork();
  EXPECT_EQ(DestinationOf(parked), machine().gameObject().position());
  // The line moves in steps: 0.9 s after the machine is freed the next employee is still headed
  // for the front, and 0.2 s later he goes on to the distributor while the two behind him move up
  // one place.
  RunSeconds(0.9F);
  EXPECT_EQ(parked.config.waitFactoryCanvasGroup->alpha(), 0);
  EXPECT_EQ(DestinationOf(*staff[1]), kLineFront);
  EXPECT_EQ(DestinationOf(*staff[2]), kLineFront - kRight);
  RunSeconds(0.2F);
  EXPECT_EQ(DestinationOf(*staff[1]), distributor->gameObject().position());
  EXPECT_EQ(DestinationOf(*staff[2]), kLineFront);
  EXPECT_EQ(DestinationOf(*staff[3]), kLineFront - kRight);
}

TEST_F(EmployeeFlowTest, EachFreeMachineGetsOneEmployeeWhoPassesAllElse) {
  Open({.machines = 2, .storedFood = 2, .hiring = true});
  RunUntil([this] { return machine(0).isWorking() && machine(1).isWorking(); });
  EXPECT_TRUE(FindAll<Food>().empty()) << "Their food goes back to the pool";

  Employee& passer = Hire({0, 0, -5});
  passer.SetInteractable(generator, {9, 0, -5});
  // Both machines are busy, yet someone whose target is the generator must neither show the
  // waiting sign nor be sent home. The Ref taken below turns false if he is destroyed.
  passer.WaitFreeFactory();
  const Ref<Employee> atTheExit = passer;
  RunSeconds(4);
  ASSERT_TRUE(atTheExit) << "Only those who have worked may leave";
  EXPECT_EQ(passer.config.waitFactoryCanvasGroup->alpha(), 0);
}

TEST_F(EmployeeFlowTest, LeavingTheSceneCancelsAWaitQuietly) {
  Open({.hiring = true});
  Destroy(employees->gameObject());
  RunFrames();
  // The message from hiring must still be the newest, so the wait that was cut off may log nothing
  // of its own.
  EXPECT_THAT(Log::recent().back().text, testing::StartsWith("Send employee to get food "));
}

TEST_F(EmployeeFlowTest, TheCheckpointQueuesEachSideAndReleasesInOrderOfArrival) {
  Open({.machines = 1});
  GameObject& gate = CreateObject("Gate");
  auto& area = gate.Add<CheckpointTrigger>();
  const auto point = [&](float x) -> Ref<GameObject> { return gate.AddChild("Point", {x, 0, 5}); };
  // One side has waiting points at x = 1 and x = 2, the other has one at x = -1, and the goal is
  // at x = 0, so the x of a heading tells who stands where.
  const auto& checkpoint =
      gate.Add<EmployeeCheckpoint>({area, area, {point(1), point(2)}, {point(-1)}});

  constexpr Vec3 kGoal{0, 0, 7};
  std::vector<Ref<Employee>> staff;
  for (int i = 0; i < 5; ++i) staff.emplace_back(Hire(Vec3(i, 0, 3)))->SetTargetPoint(kGoal, false);
  staff[2]->SetInteractable(machine(), kGoal);
  // Having stopped work, he queues on the opposite side from the others.
  staff[2]->StopWorking();
  const auto headings = [&] {
    std::vector<float> xs;
    for (const auto& employee : staff) xs.push_back(DestinationOf(*employee).x);
    return xs;
  };

  // Entering twice, as the one who is passing or as one who is queued, changes nothing.
  for (const int i : {0, 1, 2, 0, 3, 1, 4}) area.onEmployeeEnterTrigger.Invoke(*staff[i]);
  // A queued employee keeps to his waiting point when he gets a new target, and takes it up on
  // release: his x stays 1 here and becomes 8 after the first exit.
  staff[1]->SetTargetPoint({8, 0, 7}, false);
  // Employee 3 is queued, not passing, so his exit releases nobody. Three are queued on the side
  // with two points, so 3 and 4 share the last one at x = 2.
  area.onEmployeeExitTrigger.Invoke(*staff[3]);
  EXPECT_THAT(headings(), testing::ElementsAre(0, 1, -1, 2, 2));

  area.onEmployeeExitTrigger.Invoke(*staff[0]);
  EXPECT_THAT(headings(), testing::ElementsAre(0, 8, -1, 1, 2));

  // Each exit admits the next by arrival, whichever side he is on, so 2 goes before 3. After the
  // last exit nobody is passing.
  for (const int i : {1, 2, 3, 4}) area.onEmployeeExitTrigger.Invoke(*staff[i]);
  EXPECT_THAT(headings(), testing::ElementsAre(0, 8, employees->exitPoint().position().x, 0, 0));
  EXPECT_FALSE(checkpoint.passingEmployee());
}

TEST_F(EmployeeFlowTest, FidgetingStartsAfterTwoSecondsAndEndsOnTheSecondFrameOfMovement) {
  Open({});
  Employee& employee = Hire({0, 0, 5});
  const Animator& animator = employee.gameObject().Get<Animator>();
  const auto fidgets = [&] { return animator.GetBool("idle_transition_enable"); };
  EXPECT_NEAR(RunUntil(fidgets), 2, 0.06F);

  employee.SetTargetPoint({8, 0, 5}, false);
  // Stops in the first frame with a speed above zero, when the flag must still be set; one more
  // frame clears it.
  RunUntil([&] { return animator.GetFloat("speed") > 0; });
  EXPECT_TRUE(fidgets());
  RunFrames();
  EXPECT_FALSE(fidgets());
  RunSeconds(0.5F);
  EXPECT_NEAR(animator.GetFloat("speed"), 1, 0.01F);
}

TEST_F(EmployeeFlowTest, TheStateMachineStartsFreeAndPassesOnItsOrders) {
  Open({});
  auto& states =
      CreateObject("States").Add<EmployeeStateMachine>({.food = generator->CreateFood()});
  std::string heard;
  states.onSettedInteractable.Listen(states, [&](IInteractable&) { heard += "target "; });
  states.onSettedTargetPoint.Listen(states, [&](Vec3) { heard += "point"; });
  RunFrames();
  states.SetInteractable(*distributor, {});
  states.SetWorkSpace({}, states.gameObject());

  // Orders are announced to the listeners but leave the machine in its free state.
  EXPECT_NE(dynamic_cast<EmployeeFreeState*>(states.currentState), nullptr);
  EXPECT_EQ(heard, "target point");
  EXPECT_TRUE(FindAll<Food>().empty());
}

}  // namespace
}  // namespace clamber::meta
