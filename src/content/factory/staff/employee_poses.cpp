/*
 * Poses the employee's joints from the time and the animator's parameters, one function for each
 * state. EmployeeAnimations wraps these functions in states and adds a transition into each, all
 * driven by a single choice of the wanted state. The poses set joint rotations outright but shift
 * the torso relative to where it is, and leave untouched what they don't need. They therefore
 * count on the animator to start them from the rest pose of the listed `parts`.
 */
#include "content/factory/staff/employee_poses.h"

#include <cmath>

#include "content/factory/staff/employee_template.h"
#include "factory/employees/employee.h"
#include "factory/employees/employee_animation_controller.h"
#include "platform/animation/easing.h"

namespace clamber {
namespace {

using Parameters = meta::EmployeeAnimationController;

constexpr float kStrideSeconds = 0.42F;
// Slower than this counts as standing, so a small remainder of speed does not hold back the
// waiting poses.
constexpr float kStandingSpeed = 0.05F;

/// Degrees forward from hanging straight down, and out to the side.
void RaiseArms(const EmployeeFigure& figure, float right, float left, float spread = 12) {
  // The minus turns an arm forward: 90 points it straight ahead along +z. The spread has opposite
  // signs so that both arms move away from the body.
  figure.rightArm->SetLocalRotation(Euler(-right, 0, spread));
  figure.leftArm->SetLocalRotation(Euler(-left, 0, -spread));
}

void HoldFood(const EmployeeFigure& figure) { RaiseArms(figure, 85, 85, 0); }

void Hop(const EmployeeFigure& figure, float height) {
  // Head, arms and legs are children of the torso, so this lifts the whole figure. It adds to the
  // current position because the torso rests at hip height, not at zero.
  figure.torso->SetLocalPosition(figure.torso->localPosition() + kUp * height);
}

// Also the standing pose: at speed 0 the swing vanishes, and what is left is a slow rise and fall
// of 0.012. An arm swings against the leg on its own side, and the body lifts twice per stride
// because the hop takes the swing's absolute value.
void Walk(const EmployeeFigure& figure, float time, float speed, bool carrying) {
  const float swing = speed * Wave(time, kStrideSeconds);
  figure.rightLeg->SetLocalRotation(Euler(48 * swing, 0, 0));
  figure.leftLeg->SetLocalRotation(Euler(-48 * swing, 0, 0));
  figure.torso->SetLocalRotation(Euler(6 * speed, 0, 4 * swing));
  Hop(figure, 0.08F * std::abs(swing) + 0.012F * Wave(time, 2));
  carrying ? HoldFood(figure) : RaiseArms(figure, 50 * swing, -50 * swing);
}

/// Looks about, and at the top of the `sweep` stretches.
void Fidget(const EmployeeFigure& figure, float time, float sweep, bool carrying) {
  // At a sweep of 0.9 the stretch is half done, which spreads empty arms to 81 degrees, midway
  // between 12 and 150. The head follows the sweep rather than the time, so it keeps step with the
  // parameter.
  const float stretch = SmoothStep(InverseLerp(0.85F, 0.95F, sweep));
  figure.head->SetLocalRotation(Euler(-18 * stretch, 45 * Wave(sweep, 0.45F), 0));
  figure.torso->SetLocalRotation(Euler(0, 0, 3 * Wave(time, 2.5F)));
  carrying ? HoldFood(figure) : RaiseArms(figure, 0, 0, Lerp(12, 150, stretch));
}

void Beg(const EmployeeFigure& figure, float time) {
  // One hop fills the first 0.35 seconds of a 1.2 second round. The arms wave between 105 and 145
  // degrees, one up while the other is down.
  Hop(figure, 0.14F * Pulse(Repeat(time, 1.2F) / 0.35F));
  RaiseArms(figure, 125 + 20 * Wave(time, 0.4F), 125 - 20 * Wave(time, 0.4F), 20);
  figure.head->SetLocalRotation(Euler(-15, 0, 0));
}

void TapFoot(const EmployeeFigure& figure, float time) {
  HoldFood(figure);
  figure.rightLeg->SetLocalRotation(Euler(-28 * Pulse(Repeat(time / 0.35F, 1)), 0, 0));
  figure.head->SetLocalRotation(Euler(0, 50 * Wave(time, 4), 0));
}

void Work(const EmployeeFigure& figure, float time, WorkStyle style) {
  // The lean and twist of a style without its own, and of a number that matches no style, which
  // also leaves the arms alone.
  float lean = 8;
  float twist = 0;
  switch (style) {
    case WorkStyle::Hammer: {
      // Up in 0.25 seconds and down in the next. The easing slows the arm near the top and makes
      // it fastest at the bottom, where the blow lands with the body leaning 16 forward.
      const float raised = Eased(Ease::OutQuad, PingPong(time / 0.25F));
      RaiseArms(figure, Lerp(70, 175, raised), 70, 25);
      lean = Lerp(16, -4, raised);
      break;
    }
    case WorkStyle::Crank:
      RaiseArms(figure, 95 + 30 * Wave(time, 0.7F), 95 - 30 * Wave(time, 0.7F), 25);
      twist = 16 * Wave(time, 0.7F, 0.5F);
      break;
    case WorkStyle::Buttons:
      // The hands' different periods, 0.28 and 0.36, keep them out of step; the pattern repeats
      // after 2.52 seconds.
      RaiseArms(figure, 90 + 22 * Wave(time, 0.28F), 90 - 22 * Wave(time, 0.36F), 30);
      twist = 14 * Wave(time, 2.2F);
      break;
    case WorkStyle::Lever: {
      const float pull = Wave(time, 0.8F);
      RaiseArms(figure, 110 + 45 * pull, 110 + 45 * pull, 25);
      lean = 6 - 12 * pull;
      break;
    }
  }
  figure.torso->SetLocalRotation(Euler(lean, twist, 0));
}

}  // namespace

Animator::Config EmployeeAnimations(const EmployeeFigure& figure, Ref<meta::Employee> employee) {
  const auto walk = [figure, employee](const Animator& animator, float time) {
    Walk(figure, time, animator.GetFloat(Parameters::kSpeed), employee->hasFood());
  };
  const auto fidget = [figure, employee](const Animator& animator, float time) {
    Fidget(figure, time, animator.GetFloat(Parameters::kIdleTransition), employee->hasFood());
  };
  const auto work = [figure](const Animator& animator, float time) {
    Work(figure, time, static_cast<WorkStyle>(animator.GetInteger(Parameters::kWorkingId)));
  };

  // The parameters always call for exactly one state, which is entered from any other.
  const auto wanted = [](const Animator& animator) -> AnimatorId {
    // The order is the priority: work wins over movement, and movement over waiting. The final
    // "walk" is the standing pose, so no case is left without a state.
    if (animator.GetBool(Parameters::kWorking)) return "work";
    if (animator.GetFloat(Parameters::kSpeed) > kStandingSpeed) return "walk";
    if (animator.GetBool(Parameters::kWaitFood)) return "beg";
    if (animator.GetBool(Parameters::kWaitFreeFactory)) return "tap";
    return animator.GetBool(Parameters::kIdleTransitionEnable) ? "fidget" : "walk";
  };
  Animator::Config config{
      .parts = {figure.torso, figure.head, figure.rightArm, figure.leftArm, figure.rightLeg,
                figure.leftLeg},
      .states = {{"walk", walk},
                 {"fidget", fidget},
                 {"beg", [figure](const Animator&, float time) { Beg(figure, time); }},
                 {"tap", [figure](const Animator&, float time) { TapFoot(figure, time); }},
                 {"work", work}},
  };
  // A new state gets its transition here, but is reached only if `wanted` can answer its name.
  for (const Animator::State& state : config.states) {
    const auto when = [wanted, name = state.name](const Animator& animator) {
      return wanted(animator) == name;
    };
    config.transitions.push_back({.to = state.name, .when = when, .blend = 0.2F});
  }
  return config;
}

}  // namespace clamber
