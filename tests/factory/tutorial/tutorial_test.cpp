/*
 * Checks the tutorial's saved progress, the announcement of its next stage, and the placing of the
 * arrow that points at targets off screen. Progress is loaded from a hand-written file and fitted
 * to three stages. The controller test runs on the same data and depends on the delay passed with
 * each completion, while the pointer test is plain geometry.
 */
#include <fmt/core.h>

#include "factory/tutorial/tutorial_controller.h"
#include "factory/tutorial/tutorial_pointer.h"
#include "support/app_test.h"

namespace clamber::meta {
namespace {

class TutorialTest : public AppTest {
 protected:
  static TutorialData& LoadThreeStages() {
    return Assets::Add<TutorialData>("Tutorial", {.initData = {std::vector<TutorialStage>(3)}});
  }
};

TEST_F(TutorialTest, TheSavedListIsFittedToTheStagesThatExist) {
  // Missing entries are filled in as not done and surplus ones are dropped. An index of -1 means
  // that no stage is left to do.
  const std::pair<std::string, int> cases[] = {
      {"", 0},
      {R"({"Completed": true})", 1},
      {R"({"Completed": true}, {"Completed": true}, {"Completed": true}, {})", -1}};
  for (const auto& [stages, current] : cases) {
    dataFolder.Write("data/Meta.Tutorial.TutorialData+DataMetaTutorial.0.json",
                     fmt::format(R"({{"MetaTutorial.0": {{"Stages": [{}]}}}})", stages));
    Restart();
    TutorialData& data = LoadThreeStages();
    EXPECT_EQ(data.GetCurrentStageIndex(), current) << stages;
    data.CompleteStage(2);
    EXPECT_EQ(data.IsStageCompleted(2), true);
    // Index 3 lies past the three stages, even where the file listed four, so there is no answer
    // rather than false.
    EXPECT_EQ(data.IsStageCompleted(3), std::nullopt);
  }
}

TEST_F(TutorialTest, TheStageAnnouncedNextIsTheFirstNotDone) {
  Container container;
  container.Bind<TutorialData>(LoadThreeStages());
  auto& controller = CreateObject("Tutorial").Add<TutorialController>();
  controller.Construct(container);
  std::vector<int> announced;
  controller.onStartStage.Listen(controller, [&](int stage) { announced.push_back(stage); });

  // Stage 1 is completed without an announcement. Completing stage 0 then announces, after 1 s,
  // the first stage not done, which is 2 because 1 is already behind.
  controller.CompleteStage(1, false, 0);
  RunFrames(2);
  controller.CompleteStage(0, true, 1);
  RunSeconds(0.9F);
  EXPECT_TRUE(announced.empty());
  RunSeconds(0.2F);
  // With this the last stage is done, so there is nothing left to announce and the list keeps its
  // single entry.
  controller.CompleteStage(2, true, 0);
  RunFrames(2);
  EXPECT_THAT(announced, testing::ElementsAre(2));
}

TEST_F(TutorialTest, TheEdgeArrowRidesItsRectangleForEveryTarget) {
  TutorialPointer pointer;
  pointer.config.screenBoundOffset = 0.5F;
  struct Case {
    Vec3 target;
    Vec2 arrow;
    float degrees;
  };
  // The arrow's rectangle is centred on (270, 480) and reaches 135 sideways and 240 up and down. A
  // target at (1270, 1480) lies at 45 degrees, so the arrow meets the right side at (405, 615). A
  // negative z puts the target behind the camera, and the arrow then goes to the bottom edge.
  for (const Case& c :
       {Case{{270, 5000, 1}, {270, 720}, 90}, Case{{-900, 480, 1}, {135, 480}, 180},
        Case{{1270, 1480, 1}, {405, 615}, 45}, Case{{270, 5000, -1}, {270, 240}, -90},
        Case{{270, 480, -1}, {270, 240}, -90}}) {
    EXPECT_FALSE(TutorialPointer::IsTargetVisible(c.target));
    const auto indicator = pointer.GetIndicatorPositionAndAngle(c.target);
    EXPECT_LT(Distance(indicator.position, c.arrow), 0.01F) << c.degrees;
    EXPECT_NEAR(indicator.angle * kRadToDeg, c.degrees, 0.01F);
  }
}

}  // namespace
}  // namespace clamber::meta
