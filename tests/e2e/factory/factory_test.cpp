/*
 * Brings a test into the hall and takes it through the tutorial, either by completing stages in
 * the data or by walking to what the pointer shows.
 */
#include "e2e/factory/factory_test.h"

#include "content/data/game_data.h"
#include "factory/tutorial/tutorial_data.h"
#include "factory/tutorial/tutorial_pointer.h"

namespace clamber::playtest {

void FactoryTest::Arrive(int dolls) {
  if (dolls > 0) GameData::dolls().AddCoins(dolls);
  EnterFactory(driver);
}

void FactoryTest::SkipTutorial() {
  while (tutorialStage() != kTutorialOver) {
    FactoryData::Get().tutorial->CompleteStage(tutorialStage());
  }
}

void FactoryTest::FollowTutorialUntil(int stage, Thumb* thumb) {
  const auto& pointer = *FindFirst<meta::TutorialPointer>();
  // `kTutorialOver` is -1, below every stage, so the comparison alone would end the loop at once.
  while (tutorialStage() != kTutorialOver && (stage == kTutorialOver || tutorialStage() < stage)) {
    const int current = tutorialStage();
    const auto done = [current] { return tutorialStage() != current; };
    ASSERT_TRUE(driver.StepUntil([&] { return pointer.target() != nullptr || done(); }))
        << "Nothing is pointed at in stage " << current;
    // A stage may finish before anything is pointed at, which leaves no target to walk to.
    if (done()) continue;

    WalkTo(driver, pointer.target()->position(), thumb);
    if (!done() && Driver::Sees("build-hint")) driver.Tap("build");
    ASSERT_TRUE(driver.StepUntil(done)) << "Stuck in stage " << current;
  }
}

int FactoryTest::tutorialStage() { return FactoryData::Get().tutorial->GetCurrentStageIndex(); }

}  // namespace clamber::playtest
