/*
 * Builds an employee from an empty object: a jointed model, a body for triggers, navigation,
 * thought bubbles and the animation. The torso is the root of the model, with head and limbs as
 * its children, so that moving it carries the rest. The parts are made in the order of their
 * needs: the figure and the bubbles first, then the Employee that refers to them, then the
 * animator that asks the Employee about its food, and last the controller that joins these with
 * the agent.
 */
#include "content/factory/staff/employee_template.h"

#include "content/factory/model_part.h"
#include "content/factory/palette.h"
#include "content/factory/staff/employee_poses.h"
#include "content/ui/kit.h"
#include "factory/employees/employee.h"
#include "factory/employees/employee_animation_controller.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/canvas.h"

namespace clamber {
namespace {

using namespace paint;

// Height of the torso's origin over the floor, where the legs hang. The shoes in Leg are placed
// from it, so a change here keeps the soles on the floor but not the length of the leg above them.
constexpr float kHipHeight = 0.38F;

void Torso(MeshBuilder& mesh) {
  mesh.Lathe({{0, -0.06F}, {0.24F, 0}, {0.3F, 0.16F}, {0.28F, 0.36F}},
             {.color = kBlue, .sides = 10});
  // Starts from the point where the blue part ends, 0.28 at height 0.36, so that no gap shows
  // between them.
  mesh.Lathe({{0.28F, 0.36F}, {0.22F, 0.54F}, {0, 0.62F}}, {.color = kCream, .sides = 10});
  mesh.Mirrored([&] { mesh.Box({0.08F, 0.26F, 0.5F}, {.at = {0.13F, 0.45F, 0}, .color = kBlue}); });
}

void Head(MeshBuilder& mesh) {
  mesh.Sphere(0.3F, {.at = {0, 0.24F, 0}, .color = kSkin, .sides = 8});
  mesh.Mirrored([&] {
    mesh.Sphere(0.05F, {.at = {0.11F, 0.27F, 0.26F}, .color = kInk, .sides = 4});
  });
  // Pushed back, or the camera would see nothing but hat.
  mesh.Group({.at = {0, 0.33F, -0.04F}, .turn = {-28, 0, 0}}, [&] {
    mesh.Dome(0.31F, {.color = kYellow, .sides = 10});
    mesh.Lathe({{0.36F, -0.02F}, {0.27F, 0.03F}},
               {.at = {0, 0, 0.03F}, .color = kYellow.Darker(0.08F), .sides = 10});
    mesh.Box({0.1F, 0.08F, 0.3F}, {.at = {0, 0.28F, 0}, .color = kOrange});
  });
}

void Arm(MeshBuilder& mesh) {
  // Modelled downwards from the shoulder at the origin, since the poses turn an arm about that
  // point. The same holds for Leg and the hip.
  mesh.Taper(0.07F, 0.09F, 0.34F, {.at = {0, -0.14F, 0}, .color = kCream, .sides = 5});
  mesh.Sphere(0.1F, {.at = {0, -0.37F, 0}, .color = kSkin, .sides = 6});
}

void Leg(MeshBuilder& mesh) {
  mesh.Cylinder(0.1F, 0.32F, {.at = {0, -0.14F, 0}, .color = kBlue, .sides = 5});
  // The shoe's middle is at 0.06 - 0.38 = -0.32 and it is 0.12 high, so its sole is at -0.38:
  // exactly on the floor once the torso is raised.
  mesh.Box({0.19F, 0.12F, 0.28F}, {.at = {0, 0.06F - kHipHeight, 0.04F}, .color = kSlate});
}

EmployeeFigure AddFigure(GameObject& root) {
  GameObject& torso = AddModelPart(root, "Employee torso", kUp * kHipHeight, Shadows::Cast, Torso);
  // Arms and legs use one mesh for both sides and differ only in the sign of x. Their order has to
  // match the poses' idea of right as +x.
  return {
      .torso = torso,
      .head = AddModelPart(torso, "Employee head", {0, 0.58F, 0}, Shadows::Cast, Head),
      .rightArm = AddModelPart(torso, "Employee arm", {0.3F, 0.46F, 0}, Shadows::None, Arm),
      .leftArm = AddModelPart(torso, "Employee arm", {-0.3F, 0.46F, 0}, Shadows::None, Arm),
      .rightLeg = AddModelPart(torso, "Employee leg", {0.13F, 0, 0}, Shadows::None, Leg),
      .leftLeg = AddModelPart(torso, "Employee leg", {-0.13F, 0, 0}, Shadows::None, Leg),
  };
}

CanvasGroup& AddBubble(GameObject& canvas, std::string name, Icon icon, Color color) {
  GameObject& bubble = AddWidget(canvas, std::move(name));
  const Image::Config paper{
      .color = theme::kPaper, .radius = kRound, .border = 5, .borderColor = theme::kInk};
  // The tail goes first so that the balloon covers its upper part. On the 92 high canvas the
  // balloon ends at -46, while the tail spans -64 to -40 and sticks out below.
  AddImage(bubble, "tail", Centered(Vec2(24), {0, -52}), paper);
  AddImage(bubble, "balloon", Stretched(), paper);
  AddSprite(bubble, Stretched(17), Sprite::Of(icon, color));
  // Starts invisible. Both bubbles fill the same canvas, so they would cover each other if shown
  // together.
  return bubble.Add<CanvasGroup>({.alpha = 0});
}

void BuildEmployee(GameObject& root) {
  root.SetName("Employee");
  // Kinematic, as the navigation agent does the moving and forces should not. The collider is a
  // trigger, so employees don't push one another or the player.
  root.Add<RigidBody>({.isKinematic = true});
  root.Add<SphereCollider>({.radius = 0.35F, .center = {0, 0.8F, 0}, .isTrigger = true});
  auto& agent = root.Add<NavMeshAgent>();
  const EmployeeFigure figure = AddFigure(root);

  GameObject& bubbles = AddBillboard(root, "Bubbles", {0, 3, 0}, Vec2(92));
  auto& employee = root.Add<meta::Employee>({
      .foodPivotPoint = figure.torso->AddChild("Food pivot", {0, 0.4F, 0.55F}),
      .agent = agent,
      .waitFoodCanvasGroup = AddBubble(bubbles, "wants-food", Icon::Food, theme::kOrange),
      .waitFactoryCanvasGroup = AddBubble(bubbles, "wants-machine", Icon::Factory, theme::kPurple),
  });
  auto& animator = root.Add<Animator>(EmployeeAnimations(figure, employee));
  root.Add<meta::EmployeeAnimationController>({animator, employee, agent});
}

}  // namespace

// Hands out the building function itself, so an employee made from it gets its own parts and
// shares none with the others.
Template EmployeeTemplate() { return BuildEmployee; }

}  // namespace clamber
