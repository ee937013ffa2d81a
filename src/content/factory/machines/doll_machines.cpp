// The four machines of the doll line: moulding, painting, drying and packing.
#include "content/factory/machines/machine_designs.h"
#include "content/factory/machines/machine_model.h"
#include "content/factory/machines/toys.h"
#include "content/factory/palette.h"
#include "platform/animation/curve.h"
#include "platform/animation/easing.h"

namespace clamber {

using namespace paint;

/// The two halves of a mould clap together and open on a new doll.
void DesignDollMould(MachineModel& model) {
  model.Frame(kRed, [](MeshBuilder& mesh) {
    mesh.BevelBox({2.5F, 0.14F, 0.9F}, 0.05F, {.at = {0, 0.07F, -0.2F}, .color = kSlate});
    mesh.BevelCylinder(0.58F, 1.3F, 0.12F, {.at = {0, 0.65F, 0.8F}, .color = kCream});
    mesh.Cylinder(0.6F, 0.2F, {.at = {0, 0.95F, 0.8F}, .color = kTeal});
    mesh.Disc(0.42F, {.at = {0, 1.31F, 0.8F}, .turn = kFacingUp, .color = kPink, .glow = 0.5F});
    mesh.Mirrored([&] {
      mesh.Tube({{0.5F, 0.7F, 0.8F}, {1.1F, 0.75F, 0.65F}, {1.2F, 0.6F, -0.1F}}, 0.09F,
                {.color = kSteel, .sides = 6});
      mesh.BevelBox({0.24F, 0.8F, 0.6F}, 0.06F, {.at = {1.2F, 0.5F, -0.2F}, .color = kTeal});
    });
  });
  const auto half = [](MeshBuilder& mesh) {
    mesh.BevelBox({0.4F, 1.2F, 0.8F}, 0.1F, {.at = {0.2F, 0.6F, 0}, .color = kYellow});
    mesh.Box({0.06F, 1.1F, 0.7F}, {.at = {0, 0.6F, 0}, .color = kSlate});
  };
  GameObject& right = model.Mover("half", {0.68F, 0.14F, -0.2F}, half);
  GameObject& left = model.Mover("half", {-0.68F, 0.14F, -0.2F}, half);
  // Both halves use one recipe with the slate plate at its origin. Turning this one round makes
  // the plates face each other across the doll.
  left.SetLocalRotation(Euler(0, 180, 0));
  GameObject& doll = model.Mover("doll", {0, 0.14F, -0.2F}, [](MeshBuilder& mesh) {
    AddToyDoll(mesh, kPink, kBrown, {.scale = Vec3(1.1F)});
  });
  // The captured references bind to the game objects, not to locals of this function, so the
  // callback may run after it has returned. The other machines rely on this too.
  model.Work(WorkStyle::Lever, [&right, &left, &doll](float time) {
    const float t = Repeat(time / 2, 1);
    // The factor and the clamp hold the mould shut for a while: `shut` stays at 1 as long as the
    // pulse is above 0.625.
    const float shut = Clamp01(1.6F * Pulse(t / 0.6F));
    // At rest the halves are 0.68 from the middle. Sliding by 0.66 leaves 0.02, less than half a
    // plate's thickness, so the plates touch.
    const Vec3 slide = kRight * (0.66F * shut);
    // The clamp yields exactly 1, so the comparison lets the mould shake just while it is fully
    // shut.
    const Vec3 shudder = kUp * (shut < 1 ? 0 : 0.03F * Wave(time, 0.08F));
    Shift(right, shudder - slide);
    Shift(left, shudder + slide);
    // Shrinks the doll to half size as the mould closes, so that it does not poke out of it, and
    // grows it back as the halves part.
    doll.SetLocalScale(1 - 0.5F * shut);
    // The doll hops between 0.55 and 0.9 of the cycle, as the mould finishes opening at 0.6.
    Shift(doll, kUp * 0.45F * Pulse(InverseLerp(0.55F, 0.9F, t)));
  });
}

/// A robot arm paints a doll on a turntable.
void DesignPaintShop(MachineModel& model) {
  constexpr Vec3 kTable{-0.35F, 0, -0.1F};
  constexpr Vec3 kShoulder{0.95F, 1.15F, 0.25F};
  model.Frame(kSky.Darker(0.1F), [&](MeshBuilder& mesh) {
    // Halving only the height of kShoulder centres the post between floor and shoulder, so the
    // post follows if the shoulder is moved.
    mesh.Taper(0.34F, 0.18F, kShoulder.y, {.at = kShoulder * Vec3(1, 0.5F, 1), .color = kSlate});
    float x = -0.95F;
    for (const Color color : {kRed, kYellow, kGreen}) {
      mesh.Cylinder(0.3F, 0.6F, {.at = {x, 0.3F, 0.95F}, .color = kCream, .sides = 10});
      mesh.Cylinder(0.31F, 0.24F, {.at = {x, 0.28F, 0.95F}, .color = color, .sides = 10});
      mesh.Disc(0.25F, {.at = {x, 0.61F, 0.95F}, .turn = kFacingUp, .color = color});
      // Splashes on the floor, placed from the same `x` as the pots. For -0.95, -0.27 and 0.41
      // they land at x 0.61, 0.78 and 0.95, with the square bending the row a little.
      mesh.Disc(0.15F, {.at = {0.85F + x * 0.25F, 0.02F, -0.75F - x * x * 0.3F},
                        .turn = kFacingUp,
                        .color = color});
      x += 0.68F;
    }
  });
  GameObject& table = model.Mover("table", kTable, [](MeshBuilder& mesh) {
    mesh.BevelCylinder(0.68F, 0.2F, 0.06F, {.at = {0, 0.1F, 0}, .color = kCream});
    AddToyDoll(mesh, kPurple, kYellow, {.at = {0, 0.2F, 0}, .scale = Vec3(1.35F)});
  });
  // Modelled with the shoulder at the origin, so that rotating the mover swings the whole arm
  // about that joint.
  GameObject& arm = model.Mover("arm", kShoulder, [](MeshBuilder& mesh) {
    constexpr Vec3 kElbow{-0.1F, 0.7F, -0.2F};
    constexpr Vec3 kWrist{-0.55F, 0.2F, -0.35F};
    mesh.Sphere(0.26F, {.color = kOrange});
    mesh.Tube({{}, kElbow}, 0.12F, {.color = kOrange});
    mesh.Sphere(0.19F, {.at = kElbow, .color = kSlate, .sides = 8});
    mesh.Tube({kElbow, kWrist}, 0.08F, {.color = kWood});
    mesh.TaperedTube({kWrist, kWrist + Vec3(-0.28F, -0.3F, -0.08F)}, 0.16F, 0.04F,
                     {.color = kPurple});
  });
  model.Work(WorkStyle::Buttons, [&table, &arm](float time) {
    table.SetLocalRotation(Euler(0, 130 * time, 0));
    arm.SetLocalRotation(Euler(0, 10 * Wave(time, 1.9F), 6 + 18 * Wave(time, 0.6F)));
  });
}

/// Painted dolls ride a big wheel until they are dry.
void DesignDryingWheel(MachineModel& model) {
  constexpr Vec3 kAxle{0, 1.35F, 0.45F};
  constexpr float kRadius = 0.85F;
  constexpr int kSeats = 4;
  model.Frame(kMagenta, [&](MeshBuilder& mesh) {
    mesh.Mirrored([&] {
      // The mirrored struts meet on the axle's far side, while the seats hang 0.36 on the near
      // side, so the dolls pass in front of them.
      mesh.Tube({{0.8F, 0, 0.8F}, kAxle + kForward * 0.2F}, 0.1F, {.color = kIndigo});
      mesh.BevelBox({0.5F, 0.16F, 0.6F}, 0.05F, {.at = {0.8F, 0.08F, 0.8F}, .color = kIndigo});
    });
    mesh.BevelBox({1.3F, 0.08F, 0.7F}, 0.03F, {.at = {0, 0.04F, -0.4F}, .color = kSlate});
    for (const float z : {-0.6F, -0.4F, -0.2F}) {
      mesh.Quad({1.1F, 0.1F},
                {.at = {0, 0.09F, z}, .turn = kFacingUp, .color = kOrange, .glow = 1});
    }
  });
  GameObject& wheel = model.Mover("wheel", kAxle, [&](MeshBuilder& mesh) {
    AddWheel(mesh, kRadius, 2 * kSeats, kCream, kYellow);
  });
  std::array<GameObject*, kSeats> seats{};
  for (int i = 0; i < kSeats; ++i) {
    // Seats start at 45 degrees and are 90 apart. The first is at 0.6 right and 0.6 up from the
    // axle.
    const Vec3 at = Euler(0, 0, 45 + 360.0F * static_cast<float>(i) / kSeats) * kRight * kRadius;
    const auto seat = [](MeshBuilder& mesh) {
      mesh.Dome(0.3F, {.at = {0, -0.2F, 0}, .turn = {180, 0, 0}, .color = kYellow, .sides = 8});
      AddToyDoll(mesh, kTeal, kOrange, {.at = {0, -0.22F, 0}, .scale = Vec3(0.68F)});
    };
    // Being a child of the wheel, the seat is placed relative to the axle and carried round with
    // it.
    seats.at(i) = &model.Mover("seat", at - kForward * 0.36F, seat, &wheel);
  }
  // `seats` is a local array and must be captured by value; the pointers in it refer to game
  // objects.
  model.Work(WorkStyle::Crank, [&wheel, seats](float time) {
    const float turn = -60 * time;
    wheel.SetLocalRotation(Euler(0, 0, turn));
    // Taking away the wheel's turn keeps the dolls upright. After one unit of time the wheel is at
    // -60 degrees and the seat at +60, which leaves just the small sway.
    for (GameObject* seat : seats) seat->SetLocalRotation(Euler(0, 0, 8 * Wave(time, 1.3F) - turn));
  });
}

/// A crane lowers the finished doll into a gift box.
void DesignGiftCrane(MachineModel& model) {
  // These three fix where the hook can reach. At 34 degrees, a jib of 1.35 ends 0.75 to the side
  // and 1.12 in front of the mast, at z -0.17. The cream plate and the red box stand at those two
  // spots, so move them when changing any of these.
  constexpr Vec3 kMast{0, 0, 0.95F};
  constexpr float kJib = 1.35F;
  constexpr float kSwing = 34;
  model.Frame(kIndigo, [&](MeshBuilder& mesh) {
    mesh.BevelCylinder(0.38F, 0.3F, 0.06F, {.at = kMast + kUp * 0.15F, .color = kSlate});
    mesh.BevelBox({0.3F, 1.9F, 0.3F}, 0.05F, {.at = kMast + kUp * 0.95F, .color = kYellow});
    mesh.Cylinder(0.42F, 0.1F, {.at = {-0.75F, 0.05F, -0.17F}, .color = kCream});
    const auto gift = [&](Vec3 at, float size, Color paper) {
      mesh.Group({.at = at, .scale = Vec3(size)}, [&] {
        mesh.BevelBox({1, 0.8F, 1}, 0.05F, {.at = {0, 0.4F, 0}, .color = paper});
        mesh.Box({0.2F, 0.81F, 1.03F}, {.at = {0, 0.41F, 0}, .color = kYellow});
        mesh.Box({1.03F, 0.81F, 0.2F}, {.at = {0, 0.41F, 0}, .color = kYellow});
      });
    };
    gift({-0.9F, 0, 0.9F}, 0.62F, kGreen);
    gift({0.9F, 0, 0.95F}, 0.52F, kPink);
    gift({0.75F, 0, -0.17F}, 0.98F, kRed);
    // Lies just above the ribbon, whose top is at about 0.8 after scaling, and so makes the box
    // look open.
    mesh.Quad(Vec2(0.8F),
              {.at = {0.75F, 0.81F, -0.17F}, .turn = kFacingUp, .color = kRed.Darker(0.6F)});
  });
  GameObject& jib = model.Mover("jib", kMast + kUp * 1.95F, [&](MeshBuilder& mesh) {
    mesh.BevelBox({0.22F, 0.2F, 1.9F}, 0.05F, {.at = {0, 0, -0.5F}, .color = kYellow});
    mesh.BevelBox({0.5F, 0.42F, 0.5F}, 0.08F, {.at = {0, 0, 0.15F}, .color = kOrange});
  });
  jib.SetLocalRotation(Euler(0, kSwing, 0));
  const auto line = [](MeshBuilder& mesh) {
    // Exactly 1 long and hanging from its origin, so that the y scale is the cable's length.
    mesh.Box({0.05F, 1, 0.05F}, {.at = {0, -0.5F, 0}, .color = kInk});
  };
  GameObject& cable = model.Mover("cable", {0, 0, -kJib}, line, &jib);
  const auto load = [](MeshBuilder& mesh) {
    // Hung 0.9 below the origin, which is the cable's end. The doll thus shrinks and grows at the
    // hook.
    AddToyDoll(mesh, kBlue, kRed, {.at = {0, -0.9F, 0}, .scale = Vec3(0.9F)});
  };
  GameObject& doll = model.Mover("doll", {0, -0.95F, -kJib}, load, &jib);
  model.Work(WorkStyle::Hammer, [&jib, &cable, &doll](float time) {
    // Lift, swing over, lower into the box, and swing back for the next.
    static const Curve kTurn{{0.15F, 1}, {0.42F, -1}, {0.72F, -1}, {0.92F, 1}};
    // Cable lengths. With the jib at height 1.95, a length of 0.95 sets the doll's base at 0.1, on
    // the plate. At 1.15 the hook is at 0.8, just under the dark square, so the doll is out of
    // sight. The first and last values are equal so that the loop has no jump.
    static const Curve kDrop{{0, 0.95F},    {0.15F, 0.2F}, {0.42F, 0.2F},
                             {0.6F, 1.15F}, {0.72F, 0.3F}, {1, 0.95F}};
    const float t = Repeat(time / 4, 1);
    const float drop = kDrop.Evaluate(t);
    // +1 is over the plate and -1 over the red box. The turn starts at 0.15, when the doll has
    // been lifted clear.
    jib.SetLocalRotation(Euler(0, kSwing * kTurn.Evaluate(t), 0));
    cable.SetLocalScale({1, drop, 1});
    doll.SetLocalPosition({0, -drop, -kJib});
    // The doll keeps its size until it is down in the box at 0.6. After that the scale follows the
    // last tenth of the cycle, in which the next doll pops up at the plate.
    doll.SetLocalScale(t < 0.6F ? 1 : Eased(Ease::OutBack, InverseLerp(0.9F, 1, t)));
  });
}

}  // namespace clamber
