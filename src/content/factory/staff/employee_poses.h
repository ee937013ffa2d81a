// How an employee moves: the animator that reads EmployeeAnimationController's parameters.
#pragma once

#include "platform/animation/animator.h"

namespace clamber {

namespace meta {
class Employee;
}

/// The jointed parts of the model, which faces +z. Arms and legs hang from their pivots.
struct EmployeeFigure {
  Ref<GameObject> torso;
  Ref<GameObject> head;
  Ref<GameObject> rightArm;
  Ref<GameObject> leftArm;
  Ref<GameObject> rightLeg;
  Ref<GameObject> leftLeg;
};

Animator::Config EmployeeAnimations(const EmployeeFigure& figure, Ref<meta::Employee> employee);

}  // namespace clamber
