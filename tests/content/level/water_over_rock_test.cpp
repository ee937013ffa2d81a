// Water or lava that overlaps the rock round it, as a level's water may, is kept off the rock when
// drawn.
#include <algorithm>
#include <string>
#include <vector>

#include "content/level/level_depths.h"
#include "content/level/level_loader.h"
#include "gameplay/water/dynamic_water.h"
#include "platform/assets/data_node.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "support/app_test.h"

namespace clamber {
namespace {

using WaterOverRockTest = AppTest;

bool Overlaps(const Bounds& a, const Bounds& b) {
  return glm::all(glm::lessThan(Vec2(a.min()), Vec2(b.max()))) &&
         glm::all(glm::lessThan(Vec2(b.min()), Vec2(a.max())));
}

// The rock masks what it shows, and every see-through part of a liquid that is drawn over it is
// masked: those lie in front of the creature, or level with the rock's face, so that their depth
// alone would let them show on the rock. Solid lava lies behind the rock's face.
TEST_F(WaterOverRockTest, WhatTheWaterDrawsOverTheRockIsMasked) {
  int overRock = 0;
  for (const DataNode& file : DataNode::Load("levels.json")["levels"].Items()) {
    const std::string path = Folders::assets() + "/levels/" + file.AsString();
    SCOPED_TRACE(path);
    GameObject& root = CreateObject("Level");
    LoadLevel(path)(root);

    std::vector<Bounds> rock;
    for (const Ref<MeshRenderer>& wall :
         root.FindChild("Walls")->FindAllInChildren<MeshRenderer>()) {
      ASSERT_TRUE(wall->config.material && wall->config.material->mask);
      rock.push_back(wall->bounds());
    }
    for (const Ref<DynamicWater>& water : root.FindAllInChildren<DynamicWater>()) {
      const GameObject& piece = *water->gameObject().parent();
      for (const Ref<MeshRenderer>& part : piece.FindAllInChildren<MeshRenderer>()) {
        const Material& material = *part->config.material;
        if (std::none_of(rock.begin(), rock.end(),
                         [&part](const Bounds& wall) { return Overlaps(part->bounds(), wall); }))
          continue;
        ++overRock;
        if (material.transparent) {
          EXPECT_TRUE(material.masked) << part->gameObject().name();
        } else {
          EXPECT_GT(part->bounds().min().z, kWallFront) << part->gameObject().name();
        }
      }
    }
    DestroyImmediately(root);
  }
  EXPECT_GT(overRock, 0);
}

}  // namespace
}  // namespace clamber
