// The machines that make toys which glow, run, march or cry.
#include "content/factory/machines/machine_designs.h"
#include "content/factory/machines/machine_model.h"
#include "content/factory/machines/toys.h"
#include "content/factory/palette.h"
#include "platform/animation/easing.h"
#include "platform/render/outline.h"

namespace clamber {

using namespace paint;

/// A night-light star is charged between two coils, inside a whirl of rings.
void DesignStarCharger(MachineModel& model) {
  // Shared by the star and both hoops, which keeps them concentric.
  constexpr Vec3 kStar{0, 1.25F, 0.1F};
  model.Frame(kPurple, [](MeshBuilder& mesh) {
    mesh.Taper(0.8F, 0.55F, 0.35F, {.at = {0, 0.17F, 0.1F}, .color = kIndigo});
    mesh.Disc(0.45F, {.at = {0, 0.36F, 0.1F}, .turn = kFacingUp, .color = kSky, .glow = 1});
    mesh.Mirrored([&] {
      mesh.Taper(0.24F, 0.1F, 1.4F, {.at = {1.02F, 0.7F, 0.9F}, .color = kSlate});
      for (const float y : {0.5F, 0.8F, 1.1F}) {
        // The windings narrow with the post: radii 0.31, 0.28 and 0.25 going up.
        mesh.Cylinder(0.36F - y * 0.1F, 0.1F,
                      {.at = {1.02F, y, 0.9F}, .color = kOrange, .sides = 10});
      }
      mesh.Sphere(0.24F, {.at = {1.02F, 1.55F, 0.9F}, .color = kSky, .glow = 0.6F});
    });
  });
  GameObject& star = model.Mover("star", kStar, [](MeshBuilder& mesh) {
    // The tilt is part of the mesh, so the animation need not set the star's rotation.
    mesh.Group({.turn = {35, 0, 0}}, [&] {
      mesh.Extrude(StarOutline(5, 0.66F, 0.34F), 0.26F, 0.08F, {.color = kYellow, .glow = 0.5F});
      mesh.Mirrored([&] { mesh.Disc(0.055F, {.at = {0.12F, 0.04F, -0.14F}, .color = kInk}); });
    });
  });
  const auto hoop = [](MeshBuilder& mesh) {
    mesh.Torus(0.84F, 0.045F, {.color = kSky, .glow = 0.7F, .sides = 18});
    // A bead on the ring, without which the hoop's spin about its own axis would hardly show.
    mesh.Sphere(0.12F, {.at = {0.84F, 0, 0}, .glow = 1, .sides = 6});
  };
  GameObject& inner = model.Mover("hoop", kStar, hoop);
  GameObject& outer = model.Mover("hoop", kStar, hoop);
  // The same hoop, enlarged just enough for the rings to pass: the inner one reaches out to 0.885,
  // and this one begins at 0.906.
  outer.SetLocalScale(1.14F);
  model.Work(WorkStyle::Buttons, [&star, &inner, &outer](float time) {
    Shift(star, kUp * 0.1F * Wave(time, 1.6F));
    star.SetLocalScale(1 + 0.1F * Wave(time, 0.4F));
    // The right-hand rotation applies first and spins the hoop in its own plane, sending the bead
    // round. The left-hand one then tilts that plane and turns it. The outer hoop has the signs
    // reversed, so the two whirl against each other.
    inner.SetLocalRotation(Euler(0, 170 * time, 40) * Euler(0, 300 * time, 0));
    outer.SetLocalRotation(Euler(0, -130 * time, -35) * Euler(0, -300 * time, 0));
  });
}

/// A wooden train does laps of a windmill.
void DesignTrainTrack(MachineModel& model) {
  constexpr Vec3 kMiddle{0, 0, 0.12F};
  constexpr float kTrack = 0.93F;
  model.Frame(kGreen, [&](MeshBuilder& mesh) {
    mesh.Group({.at = kMiddle}, [&] {
      AddAround(mesh, 16, [&](int) {
        // Drawn at the track's radius on +x; AddAround repeats it round the middle.
        mesh.Box({0.46F, 0.06F, 0.16F}, {.at = {kTrack, 0.04F, 0}, .color = kBrown});
      });
      for (const float rail : {kTrack - 0.13F, kTrack + 0.13F}) {
        // The profile has just the outer side and the top of a rail.
        mesh.Lathe({{rail + 0.03F, 0.06F}, {rail + 0.03F, 0.11F}, {rail - 0.03F, 0.11F}},
                   {.color = kSlate});
      }
      mesh.Taper(0.44F, 0.28F, 1.3F, {.at = {0, 0.65F, 0}, .color = kCream});
      mesh.Cone(0.44F, 0.5F, {.at = {0, 1.55F, 0}, .color = kRed});
    });
  });
  GameObject& sails = model.Mover("sails", kMiddle + Vec3(0, 1.35F, -0.45F), [](MeshBuilder& mesh) {
    // The blades are modelled lying flat, as AddAround goes round the upright axis. This turn
    // stands them up to face the viewer.
    mesh.Group({.turn = kFacingCamera}, [&] {
      mesh.Sphere(0.11F, {.color = kRed, .sides = 6});
      AddAround(mesh, 4, [&](int) {
        mesh.Box({0.56F, 0.04F, 0.22F}, {.at = {0.36F, 0, 0.07F}, .color = kYellow});
      });
    });
  });
  sails.SetLocalRotation(Euler(20, 0, 20));
  // The origin is the middle of the track, not the train, so a plain rotation of the mover drives
  // the train round.
  GameObject& train = model.Mover("train", kMiddle + kUp * 0.1F, [&](MeshBuilder& mesh) {
    const auto car = [&](float degrees, Color color, const std::function<void()>& top) {
      // `degrees` sets both the place on the circle and the car's own turn, which keeps the car
      // along the track. `top` runs inside the group, so it draws in the car's space.
      mesh.Group({.at = Euler(0, degrees, 0) * kRight * kTrack, .turn = {0, degrees, 0}}, [&] {
        mesh.BevelBox({0.4F, 0.2F, 0.66F}, 0.04F, {.at = {0, 0.18F, 0}, .color = color});
        for (const float z : {-0.2F, 0.2F}) {
          // With the mover 0.1 up and the axle one radius above that, the wheels reach down to
          // 0.1, just into the rails, whose top is at 0.11.
          mesh.Cylinder(0.12F, 0.48F,
                        {.at = {0, 0.12F, z}, .turn = {0, 0, 90}, .color = kInk, .sides = 6});
        }
        top();
      });
    };
    // Cars are 48 degrees apart, about 0.76 in a straight line, which leaves 0.1 between bodies
    // 0.66 long. The engine has the largest angle because the angle grows as the train runs, so it
    // leads.
    car(100, kRed, [&] {
      mesh.Cylinder(0.17F, 0.4F, {.at = {0, 0.4F, -0.12F}, .turn = kFacingCamera, .color = kBlue});
      mesh.BevelBox({0.42F, 0.45F, 0.3F}, 0.05F, {.at = {0, 0.5F, 0.18F}, .color = kRed});
      mesh.Taper(0.06F, 0.12F, 0.25F, {.at = {0, 0.66F, -0.2F}, .color = kYellow});
    });
    car(52, kBlue, [&] {
      mesh.BevelBox(Vec3(0.34F), 0.04F, {.at = {0, 0.44F, 0}, .color = kYellow});
    });
    car(4, kOrange, [&] { mesh.Sphere(0.2F, {.at = {0, 0.44F, 0}, .color = kPink, .sides = 8}); });
  });
  model.Work(WorkStyle::Crank, [&sails, &train](float time) {
    train.SetLocalRotation(Euler(0, 120 * time, 0));
    sails.SetLocalRotation(sails.localRotation() * Euler(0, 0, 150 * time));
  });
}

/// A press stamps out tin robots.
void DesignRobotPress(MachineModel& model) {
  model.Frame(kSlate.Lighter(0.15F), [](MeshBuilder& mesh) {
    mesh.Mirrored([&] {
      mesh.BevelBox({0.42F, 1.9F, 0.6F}, 0.07F, {.at = {1, 0.95F, 0.55F}, .color = kYellow});
      for (const float y : {0.3F, 0.75F, 1.2F}) {
        // The column's front is at z 0.25, so the dark panels sit just before it.
        mesh.Quad({0.3F, 0.2F}, {.at = {1, y, 0.24F}, .color = kInk});
      }
    });
    mesh.BevelBox({2.55F, 0.4F, 0.7F}, 0.1F, {.at = {0, 1.9F, 0.6F}, .color = kOrange});
    mesh.Dome(0.17F, {.at = {0.9F, 2.1F, 0.6F}, .color = kRed, .glow = 0.6F});
    mesh.BevelBox({1.3F, 0.16F, 1.5F}, 0.05F, {.at = {0, 0.08F, 0}, .color = kInk.Lighter(0.15F)});
  });
  GameObject& ram = model.Mover("ram", {0, 1.55F, 0.35F}, [](MeshBuilder& mesh) {
    mesh.Cylinder(0.17F, 1.1F, {.at = {0, 0.6F, 0.2F}, .color = kSteel});
    mesh.BevelBox({1.25F, 0.26F, 0.85F}, 0.06F, {.color = kRed});
  });
  // The origin is at the robot's feet, on top of the press bed, so scaling in y flattens it
  // downwards.
  GameObject& robot = model.Mover("robot", {0, 0.16F, -0.1F}, [](MeshBuilder& mesh) {
    mesh.BevelBox({0.56F, 0.46F, 0.4F}, 0.06F, {.at = {0, 0.25F, 0}, .color = kLime});
    mesh.BevelBox({0.74F, 0.46F, 0.52F}, 0.08F, {.at = {0, 0.73F, 0}, .color = kLime});
    mesh.Quad({0.3F, 0.18F}, {.at = {0, 0.2F, -0.21F}, .color = kRed, .glow = 1});
    mesh.Mirrored([&] {
      mesh.Sphere(0.13F, {.at = {0.17F, 0.78F, -0.24F}, .sides = 8});
      mesh.Sphere(0.06F, {.at = {0.17F, 0.83F, -0.34F}, .color = kInk, .sides = 5});
      mesh.BevelBox({0.16F, 0.36F, 0.18F}, 0.04F,
                    {.at = {0.39F, 0.28F, 0}, .turn = {0, 0, 18}, .color = kSteel});
    });
  });
  model.Work(WorkStyle::Hammer, [&ram, &robot](float time) {
    constexpr float kImpact = 0.15F;  // The share of a stroke that the ram takes to come down.
    // One stroke takes 1.4 units of time, and the ram hits after 0.21 of them.
    const float t = Repeat(time / 1.4F, 1);
    const float after = InverseLerp(kImpact, 1, t);
    // The ram speeds up on its way down and eases back up. Both branches give 1 at the impact, so
    // it does not jump. Doubling `after` has it back up halfway through the rest, at t = 0.575,
    // which leaves time to see the robot.
    const float down = t < kImpact ? Eased(Ease::InQuad, t / kImpact) : 1 - SmoothStep(2 * after);
    Shift(ram, -kUp * 0.85F * down);
    // Matches the ram's underside, which starts at 1.42 and meets the robot's head, at 1.12, when
    // `down` is about a third; the first term is 0 until then. Fully down, the underside is at
    // 0.57 and the robot's top at 0.16 + 0.96 * 0.44 = 0.58. Change the drop, the squash or the
    // robot's height together. The second term makes it wobble afterwards.
    const float squash = Clamp01(down * 1.5F - 0.5F) + 0.12F * Wave(after, 0.25F) * Pulse(after);
    robot.SetLocalScale({1 + 0.4F * squash, 1 - 0.56F * squash, 1 + 0.4F * squash});
  });
}

/// A baby doll is rocked to sleep under a mobile.
void DesignCradle(MachineModel& model) {
  constexpr Vec3 kHook{-0.45F, 2, 0.75F};
  model.Frame(kMint, [&](MeshBuilder& mesh) {
    mesh.Tube({{-1.1F, 0, 1.1F}, {-1.1F, 1.5F, 1.1F}, {-0.85F, 2.05F, 0.95F}, kHook}, 0.06F,
              {.color = kCream, .sides = 5});
    mesh.Group({.at = {1, 0, 0.9F}}, [&] {
      mesh.BevelCylinder(0.27F, 0.8F, 0.07F, {.at = {0, 0.4F, 0}});
      mesh.Cylinder(0.29F, 0.15F, {.at = {0, 0.85F, 0}, .color = kBlue});
      mesh.Capsule(0.11F, 0.45F, {.at = {0, 1, 0}, .color = kWood});
    });
  });
  GameObject& cradle = model.Mover("cradle", {0.1F, 0.62F, -0.2F}, [](MeshBuilder& mesh) {
    constexpr Vec3 kHead{0, 0.17F, 0.32F};
    // A dome turned over to form a bowl. Its radius equals the mover's height of 0.62, so its
    // lowest point touches the floor.
    mesh.Dome(0.62F, {.turn = {180, 0, 0}, .scale = {1, 1, 1.4F}, .color = kWood});
    mesh.Torus(0.6F, 0.08F, {.scale = {1, 1, 1.4F}, .color = kCream, .sides = 16});
    mesh.Dome(0.46F, {.at = {0, 0, -0.28F}, .scale = {1.05F, 0.55F, 1.1F}, .color = kPink});
    mesh.Sphere(0.32F, {.at = kHead, .color = kSkin, .sides = 10});
    // Face and cap share the head's centre and are tilted together, so that the baby looks up.
    mesh.Group({.at = kHead, .turn = {28, 0, 0}}, [&] {
      AddToyEyes(mesh, {}, 0.32F);
      mesh.Sphere(0.08F, {.at = {0, 0, -0.32F}, .color = kBlue, .sides = 6});
      mesh.Dome(0.36F, {.turn = {62, 0, 0}, .color = kSky});
    });
  });
  GameObject& mobile = model.Mover("mobile", kHook, [](MeshBuilder& mesh) {
    constexpr std::array kCharms{kYellow, kRed, kPurple, kBlue};
    // The number of arms comes from the list of colours, so adding a colour adds an arm and `i`
    // stays within the list.
    AddAround(mesh, kCharms.size(), [&](int i) {
      mesh.Box({0.5F, 0.04F, 0.04F}, {.at = {0.25F, -0.06F, 0}, .color = kCream});
      mesh.Box({0.02F, 0.3F, 0.02F}, {.at = {0.48F, -0.2F, 0}, .color = kCream});
      mesh.Sphere(0.14F, {.at = {0.48F, -0.42F, 0}, .color = kCharms.at(i), .sides = 6});
    });
  });
  model.Work(WorkStyle::Lever, [&cradle, &mobile](float time) {
    const float rock = Wave(time, 1.6F);
    // Moves against the sign of the tilt, so that the cradle seems to roll on its round bottom.
    // Rolling by 22 degrees on a radius of 0.62 would cover 0.24, close to the 0.2 used here.
    Shift(cradle, kRight * -0.2F * rock);
    cradle.SetLocalRotation(Euler(0, 0, 22 * rock));
    mobile.SetLocalRotation(Euler(0, 90 * time, 0));
  });
}

}  // namespace clamber
