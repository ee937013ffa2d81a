/*
 * Checks pictures drawn from a model: how it is framed, that drawing waits for the first read, and
 * how saving reports failure.
 */
#include "platform/render/picture.h"

#include "platform/render/mesh_builder.h"
#include "support/app_test.h"

namespace clamber {
namespace {

using PictureTest = AppTest;

constexpr Color kRed = Color::Hex(0xFF0000);
constexpr Color kBlue = Color::Hex(0x0000FF);

/// A red square in front of the top of a tall blue one.
MeshPtr Flag() {
  MeshBuilder mesh;
  mesh.Quad({5, 5}, {.at = {30, 2.5F, -1}, .color = kRed, .glow = 1});
  mesh.Quad({5, 10}, {.at = {30, 0, 0}, .color = kBlue, .glow = 1});
  return mesh.Build();
}

TEST_F(PictureTest, FitsTheModelUprightWithTheNearestSurfaceOnTop) {
  const TexturePtr picture = PictureOf(Flag, {.size = 16, .margin = 0});
  // Ten units of height fill the 16 pixels, so the width of 5 takes the middle 8 columns. Row 0 is
  // the top, where red covers blue, and column 2 is left transparent.
  EXPECT_EQ(picture->At(8, 0), Pixel::From(kRed));
  EXPECT_EQ(picture->At(8, 15), Pixel::From(kBlue));
  EXPECT_EQ(picture->At(2, 8).a, 0);
  EXPECT_EQ(PictureOf(Flag, {.size = 16, .silhouette = kBlack})->At(8, 4), Pixel::From(kBlack));
}

TEST_F(PictureTest, IsDrawnOnceAndOnlyWhenNeeded) {
  int draws = 0;
  const TexturePtr picture = PictureOf(
      [&draws] {
        ++draws;
        return Flag();
      },
      {.size = 8});
  EXPECT_EQ(draws, 0);
  EXPECT_EQ(picture->At(0, 0), picture->At(7, 0));
  EXPECT_EQ(draws, 1);
}

TEST_F(PictureTest, SavesAsPngAndReportsAFailedWrite) {
  const TexturePtr picture = PictureOf(Flag, {.size = 8});
  picture->SavePng(dataFolder.path() + "/flag.png");
  EXPECT_THAT(dataFolder.Read("flag.png"), testing::StartsWith("\x89PNG"));
  EXPECT_THROW(picture->SavePng(dataFolder.path() + "/missing/flag.png"), std::runtime_error);
  // This Linux device opens normally but fails on writing, so checking the opening alone would
  // miss it.
  EXPECT_THROW(picture->SavePng("/dev/full"), std::runtime_error);
}

}  // namespace
}  // namespace clamber
