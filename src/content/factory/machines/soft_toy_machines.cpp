// The machines that make soft toys.
#include "content/factory/machines/machine_designs.h"
#include "content/factory/machines/machine_model.h"
#include "content/factory/machines/toys.h"
#include "content/factory/palette.h"
#include "platform/animation/easing.h"

namespace clamber {

using namespace paint;

/// A pump blows fluff from a hopper into a round plush chick.
void DesignStuffer(MachineModel& model) {
  model.Frame(kPink, [](MeshBuilder& mesh) {
    mesh.Group({.at = {-0.55F, 0, 0.55F}}, [&] {
      mesh.BevelCylinder(0.55F, 0.8F, 0.08F, {.at = {0, 0.4F, 0}, .color = kPurple});
      mesh.Taper(0.35F, 0.72F, 0.6F, {.at = {0, 1.1F, 0}, .color = kSky});
      mesh.Sphere(0.4F, {.at = {0, 1.55F, 0}, .sides = 10});
      AddAround(mesh, 5, [&](int) { mesh.Sphere(0.28F, {.at = {0.4F, 1.45F, 0}, .sides = 8}); });
    });
    mesh.Cylinder(0.4F, 0.14F, {.at = {0.8F, 0.07F, 0.8F}, .color = kSlate});
    mesh.Tube({{-0.6F, 0.45F, 0.1F}, {-0.55F, 0.3F, -0.45F}, {0.1F, 0.3F, -0.45F}}, 0.13F,
              {.color = kSteel, .sides = 6});
    mesh.BevelCylinder(0.6F, 0.12F, 0.04F, {.at = {0.5F, 0.06F, -0.45F}, .color = kCream});
  });
  // The pivot lies on top of the 0.14 high plate, so scaling squashes the bellows down onto it and
  // never lifts or sinks their foot.
  GameObject& bellows = model.Mover("bellows", {0.8F, 0.14F, 0.8F}, [](MeshBuilder& mesh) {
    mesh.Lathe({{0.24F, 0},
                {0.38F, 0.15F},
                {0.24F, 0.3F},
                {0.38F, 0.45F},
                {0.24F, 0.6F},
                {0.38F, 0.75F},
                {0.24F, 0.9F}},
               {.color = kTeal, .sides = 10});
    mesh.Cylinder(0.4F, 0.14F, {.at = {0, 0.95F, 0}, .color = kRed});
  });
  // Its pivot is the top of the cream stand, at 0.12. The body's sphere reaches 0.04 below that,
  // so the chick looks seated and swells upwards from the stand.
  GameObject& plush = model.Mover("plush", {0.5F, 0.12F, -0.45F}, [](MeshBuilder& mesh) {
    mesh.Sphere(0.52F, {.at = {0, 0.48F, 0}, .color = kYellow, .sides = 14});
    AddToyEyes(mesh, {0, 0.48F, 0}, 0.52F);
    mesh.Cone(0.11F, 0.2F, {.at = {0, 0.56F, -0.56F}, .turn = kFacingCamera, .color = kOrange});
    mesh.Mirrored([&] {
      mesh.Sphere(0.2F,
                  {.at = {0.52F, 0.45F, 0}, .scale = {0.6F, 1, 1}, .color = kOrange, .sides = 6});
    });
  });
  // The captures refer to the scene's objects, not to this function's locals, so the pose can run
  // long after the function has returned, as long as those objects live.
  model.Work(WorkStyle::Lever, [&bellows, &plush](float time) {
    const float stroke = Pulse(Repeat(time / 0.8F, 1));
    bellows.SetLocalScale({1 + 0.15F * stroke, 1 - 0.5F * stroke, 1 + 0.15F * stroke});
    // One filling takes 4 seconds, five strokes of 0.8, and then starts again at 0.45. After 2
    // seconds the scale is 0.75, halfway from 0.45 to 1.05; each stroke widens the chick on top of
    // that without changing its height.
    const float filled = Lerp(0.45F, 1.05F, Repeat(time / 4, 1));
    plush.SetLocalScale(filled * Vec3(1 + 0.15F * stroke, 1, 1 + 0.15F * stroke));
  });
}

/// Rubber ducks go for a test swim round a fountain.
void DesignDuckPond(MachineModel& model) {
  // Basin, jet and ducks share this centre, so that the movers turn round the fountain's axis. The
  // basin's radius of 1.24 ends at z = 1.39, inside the bench's edge at 1.45.
  constexpr Vec3 kPond{0, 0, 0.15F};
  model.Frame(kBlue, [&](MeshBuilder& mesh) {
    mesh.Group({.at = kPond}, [&] {
      mesh.Lathe({{1.1F, 0}, {1.24F, 0.45F}, {1.18F, 0.52F}, {1.08F, 0.48F}, {1.05F, 0.3F}},
                 {.color = kCream});
      // The water's edge lies inside the wall, whose inner radius at this height is about 1.06, so
      // no gap shows.
      mesh.Disc(1.08F, {.at = {0, 0.36F, 0}, .turn = kFacingUp, .color = kSky.Darker(0.08F)});
      mesh.Taper(0.22F, 0.12F, 0.9F, {.at = {0, 0.75F, 0}, .color = kCream});
      mesh.Taper(0.12F, 0.36F, 0.2F, {.at = {0, 1.25F, 0}, .color = kRed});
    });
  });
  GameObject& jet = model.Mover("jet", kPond + kUp * 1.35F, [](MeshBuilder& mesh) {
    mesh.Capsule(0.13F, 0.6F, {.at = {0, 0.25F, 0}, .color = kSky});
    AddAround(mesh, 5, [&](int) {
      mesh.Sphere(0.11F, {.at = {0.27F, 0.36F, 0}, .color = kSky.Lighter(0.4F), .sides = 6});
    });
  });
  // All three ducks are one mesh. Each sits 0.68 out and faces along its circle, so a plain turn
  // about y makes them swim.
  GameObject& ducks = model.Mover("ducks", kPond + kUp * 0.38F, [](MeshBuilder& mesh) {
    AddAround(mesh, 3, [&](int) {
      mesh.Group({.at = {0.68F, 0, 0}}, [&] {
        mesh.Sphere(0.27F,
                    {.at = {0, 0.1F, 0}, .scale = {1, 0.8F, 1.3F}, .color = kYellow, .sides = 8});
        mesh.Sphere(0.2F, {.at = {0, 0.42F, -0.17F}, .color = kYellow, .sides = 8});
        mesh.BevelBox({0.2F, 0.07F, 0.2F}, 0.03F, {.at = {0, 0.39F, -0.39F}, .color = kOrange});
        AddToyEyes(mesh, {0, 0.42F, -0.17F}, 0.2F);
      });
    });
  });
  model.Work(WorkStyle::Crank, [&jet, &ducks](float time) {
    ducks.SetLocalRotation(Euler(4 * Wave(time, 1.1F), 80 * time, 0));
    jet.SetLocalScale(1.15F + 0.3F * Wave(time, 0.5F));
    jet.SetLocalRotation(Euler(0, -200 * time, 0));
  });
}

/// An outsize sewing machine stitches a teddy bear.
void DesignSewingMachine(MachineModel& model) {
  model.Frame(kOrange, [](MeshBuilder& mesh) {
    mesh.BevelBox({2.4F, 0.2F, 1.2F}, 0.08F, {.at = {0, 0.1F, 0.4F}, .color = kCream});
    mesh.BevelBox({0.7F, 1.5F, 0.75F}, 0.15F, {.at = {0.8F, 0.9F, 0.5F}, .color = kTeal});
    mesh.RoundedBox({2.2F, 0.55F, 0.7F}, 0.22F, {.at = {0.05F, 1.55F, 0.5F}, .color = kTeal});
    mesh.BevelBox({0.5F, 0.5F, 0.6F}, 0.1F, {.at = {-0.75F, 1.25F, 0.5F}, .color = kTeal});
    mesh.Cylinder(0.18F, 0.3F, {.at = {0.3F, 1.97F, 0.5F}, .color = kRed});
    mesh.Cylinder(0.24F, 0.06F, {.at = {0.3F, 2.13F, 0.5F}, .color = kWood});
    mesh.Box({1, 0.03F, 0.04F}, {.at = {-0.25F, 1.92F, 0.5F}, .turn = {0, 0, 8}, .color = kRed});
  });
  GameObject& wheel = model.Mover("wheel", {0.8F, 0.85F, 0.02F}, [](MeshBuilder& mesh) {
    AddWheel(mesh, 0.42F, 5, kYellow, kRed);
  });
  GameObject& needle = model.Mover("needle", {-0.75F, 1, 0.35F}, [](MeshBuilder& mesh) {
    mesh.Taper(0.02F, 0.09F, 1.1F, {.at = {0, 0.1F, 0}, .color = kSteel});
    mesh.Capsule(0.1F, 0.9F, {.at = {0, 0.75F, 0}, .color = kSteel});
  });
  GameObject& bear = model.Mover("bear", {-0.35F, 0.12F, -0.45F}, [](MeshBuilder& mesh) {
    constexpr Vec3 kHead{0, 0.72F, 0};
    mesh.Sphere(0.32F, {.at = {0, 0.26F, 0}, .color = kBrown, .sides = 10});
    mesh.Sphere(0.3F, {.at = kHead, .color = kBrown, .sides = 10});
    mesh.Sphere(0.13F, {.at = {0, 0.7F, -0.25F}, .color = kSkin, .sides = 6});
    AddToyEyes(mesh, kHead, 0.3F);
    mesh.Mirrored([&] {
      // Ear, arm and foot of one side, which Mirrored repeats on the other.
      for (const Vec3& paw : {Vec3(0.25F, 0.97F, 0), {0.35F, 0.4F, -0.1F}, {0.22F, 0.1F, -0.3F}}) {
        mesh.Sphere(0.13F, {.at = paw, .color = kWood, .sides = 6});
      }
    });
  });
  model.Work(WorkStyle::Crank, [&wheel, &needle, &bear](float time) {
    wheel.SetLocalRotation(Euler(0, 0, -400 * time));
    // Shift adds to the rest position, to which the parts are back before each pose; otherwise the
    // offsets would pile up from frame to frame. Where Wave gives -1 the needle sinks by 0.35,
    // which brings its tip from 0.55 to 0.2, the top of the base plate.
    Shift(needle, kUp * (0.2F * Wave(time, 0.3F) - 0.15F));
    // The hop shares the needle's wave setting of 0.3, so the bear bobs in step with the stitches.
    Shift(bear, {0.2F * Wave(time, 2.4F), 0.03F * Wave(time, 0.3F), 0});
    bear.SetLocalRotation(Euler(0, 0, 8 * Wave(time, 0.6F)));
  });
}

/// Gas bottles blow up a rabbit-shaped balloon.
void DesignBalloonPump(MachineModel& model) {
  model.Frame(kYellow, [](MeshBuilder& mesh) {
    mesh.Mirrored([&] {
      mesh.Capsule(0.34F, 1.5F, {.at = {0.9F, 0.65F, 0.8F}, .color = kIndigo, .sides = 12});
      mesh.Cylinder(0.35F, 0.2F, {.at = {0.9F, 0.75F, 0.8F}, .color = kCream, .sides = 12});
      mesh.Cylinder(0.16F, 0.1F, {.at = {0.9F, 1.45F, 0.8F}, .color = kRed});
      mesh.Tube({{0.9F, 0.25F, 0.5F}, {0.85F, 0.14F, -0.1F}, {0.3F, 0.14F, -0.2F}}, 0.09F,
                {.color = kSlate, .sides = 5});
    });
    mesh.Taper(0.48F, 0.12F, 0.5F, {.at = {0, 0.25F, -0.15F}, .color = kSteel});
    mesh.Group({.at = {0.75F, 0.22F, -0.85F}, .turn = {-40, 0, 0}}, [&] {
      mesh.Cylinder(0.32F, 0.2F, {.color = kSlate});
      mesh.Disc(0.26F, {.at = {0, 0.11F, 0}, .turn = kFacingUp, .color = kCream, .glow = 1});
    });
  });
  // Placed about 0.13 along the tilted dial's axis from its centre, so the hand floats just above
  // the face, which lies at 0.11.
  GameObject& pointer = model.Mover("pointer", {0.75F, 0.32F, -0.93F}, [](MeshBuilder& mesh) {
    mesh.Box({0.06F, 0.02F, 0.26F}, {.at = {0, 0, 0.09F}, .color = kRed});
  });
  // Tilts the resting hand with the dial; the pose starts from this rotation.
  pointer.SetLocalRotation(Euler(-40, 0, 0));
  // The pivot is the nozzle's mouth, 0.5 up, so the balloon grows out of it.
  GameObject& balloon = model.Mover("balloon", {0, 0.5F, -0.15F}, [](MeshBuilder& mesh) {
    constexpr Vec3 kHead{0, 0.55F, 0};
    mesh.Sphere(0.55F, {.at = kHead, .color = kRed, .sides = 14});
    AddToyEyes(mesh, kHead, 0.55F);
    mesh.Sphere(0.1F, {.at = {0, 0.62F, -0.53F}, .color = kCream, .sides = 6});
    mesh.Mirrored([&] {
      mesh.Sphere(0.17F, {.at = {0.28F, 1.3F, 0.1F},
                          .turn = {15, 0, -14},
                          .scale = {1, 2.3F, 1},
                          .color = kRed,
                          .sides = 8});
    });
  });
  model.Work(WorkStyle::Lever, [&pointer, &balloon](float time) {
    const float pressure = Repeat(time / 3, 1);
    // The balloon swells fast at first and then slows, while the pointer sweeps evenly: 1.5
    // seconds into the 3 the pointer is at 0 degrees, and the scale is already 0.25 + 0.85 * 0.75,
    // about 0.89.
    balloon.SetLocalScale(Lerp(0.25F, 1.1F, Eased(Ease::OutQuad, pressure)));
    balloon.SetLocalRotation(Euler(0, 0, 7 * Wave(time, 0.7F)));
    // The turn goes on the right of the rest rotation, so it is about the dial's own axis. The
    // other way round it would be about the vertical, and the hand would leave the tilted face.
    pointer.SetLocalRotation(pointer.localRotation() * Euler(0, Lerp(-110, 110, pressure), 0));
  });
}

}  // namespace clamber
