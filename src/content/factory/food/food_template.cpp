/*
 * Builds the burger from stacked rings and a squashed dome, and wraps it in a template that
 * dresses an object with a renderer and the food component. The mesh is cached under a fixed key,
 * so the generator's sign can borrow the one that the items use. Its height is exactly
 * kFoodHeight, which the distributor relies on to stack layers without gaps.
 */
#include "content/factory/food/food_template.h"

#include "content/factory/palette.h"
#include "factory/food/food.h"
#include "platform/render/mesh_renderer.h"

namespace clamber {

MeshPtr FoodMesh() {
  return CachedMesh("factory/food", [](MeshBuilder& mesh) {
    constexpr Color kBun = Color::Hex(0xF7A840);
    constexpr float kBunHeight = 0.15F;
    // Only what can be seen from above: there may be dozens on the screen.
    mesh.Lathe({{0.26F, 0}, {0.31F, 0.08F}}, {.color = kBun, .sides = 10});
    mesh.Lathe({{0.32F, 0.08F}, {0.31F, 0.16F}},
               {.color = paint::kBrown.Darker(0.3F), .sides = 10});
    mesh.Lathe({{0.36F, 0.15F}, {0.25F, 0.2F}}, {.color = paint::kGreen, .sides = 7});
    mesh.Dome(0.3F, {.at = {0, kFoodHeight - kBunHeight, 0},
                     .scale = {1, kBunHeight / 0.3F, 1},
                     .color = kBun,
                     .sides = 10});
    // The dome is about 0.328 high at this distance from the axis, so seeds at 0.33 lie just clear
    // of it.
    for (const float degrees : {20.0F, 140.0F, 260.0F}) {
      mesh.Quad({0.07F, 0.04F}, {.at = Euler(0, degrees, 0) * Vec3(0.12F, kFoodHeight - 0.01F, 0),
                                 .turn = {90, degrees, 0},
                                 .color = paint::kCream});
    }
  });
}

Template FoodTemplate() {
  return [](GameObject& root) {
    root.SetName("Food");
    root.Add<meta::Food>({
        .renderer = root.Add<MeshRenderer>({.mesh = FoodMesh(), .shadows = Shadows::None}),
        .flyHeightOffset = 1.4F,
    });
  };
}

}  // namespace clamber
