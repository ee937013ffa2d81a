/*
 * Compares the skins' locked icons only by which pixels are covered, so two skins that differ just
 * in colour would count as one shape. Each icon must also cover more than a fifth of its pixels.
 */
#include "content/creature/skins.h"

#include <algorithm>
#include <set>

#include "support/app_test.h"

namespace clamber {
namespace {

using SkinsTest = AppTest;

TEST_F(SkinsTest, EverySkinHasAShapeOfItsOwn) {
  std::set<std::vector<bool>> silhouettes;
  for (const std::string_view name : SkinModelNames()) {
    const TexturePtr icon = FindSkinArt(name).value().iconLocked;
    std::vector<bool> covered;
    for (const Pixel pixel : icon->pixels()) covered.push_back(pixel.a > 0);
    EXPECT_GT(std::count(covered.begin(), covered.end(), true), covered.size() / 5) << name;
    silhouettes.insert(covered);
  }
  EXPECT_EQ(silhouettes.size(), 14U);
  EXPECT_FALSE(FindSkinArt("nobody"));
}

}  // namespace
}  // namespace clamber
