/*
 * Gives the shell's tests a scene built by hand. ShellTest hangs its objects below one root,
 * registers a FakeLevels as the source of level data and hands blank panels to the
 * MainCanvasManager. A test acts on `canvas` and can then read what came of it in `levels`,
 * `cover` and `reloads`.
 */
#pragma once

#include "common/levels/levels_data.h"
#include "common/player_data.h"
#include "common/ui/fade_screen.h"
#include "engine/coins/coins.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/canvas/main_canvas_manager.h"
#include "support/app_test.h"

namespace clamber {

class FakeLevels final : public Component, public ILevelsData, public IMakeStarted {
 public:
  int level = 1;
  bool started = false;

 private:
  [[nodiscard]] int playerLevel() const override { return level; }
  [[nodiscard]] int idLevel() const override { return 0; }
  [[nodiscard]] bool isTestingMode() const override { return false; }
  [[nodiscard]] int indexTestLevel() const override { return 0; }
  void LevelFailed() override {}
  // The calls for a failed and a previous level do nothing, so of the three only this one moves
  // the number: from 1, two completions give 3.
  void LevelCompleted() override { ++level; }
  void LoadPreviousLevel() override {}
  void MakeStarted() override { started = true; }
};

/// A bare "Main": a canvas with blank panels, a cover, a coin balance and a level record. Loading
/// the scene again only counts.
class ShellTest : public AppTest {
 protected:
  ShellTest() {
    Scenes::Register("Main", [this] { ++reloads; });
    Scenes::Load("Main");
    RunFrames();
    // The load above goes through the same callback, so the count starts over and holds just the
    // loads that a test causes.
    reloads = 0;

    DIContainer::RegisterAsSingle<ILevelsData>(levels);
    DIContainer::RegisterAsSingle<IMakeStarted>(levels);
    Assets::Add<CoinsData>("Coins").Inject();
    root.Add<FadeScreen>(
        {.fadeImage = cover, .progress = NewObject(), .progressFill = NewObject().Add<Image>()});
    canvas = root.Add<MainCanvasManager>({.menuPanel = NewPanel(),
                                          .playPanel = NewPanel(),
                                          .losePanel = NewPanel(),
                                          .winPanel = NewPanel(),
                                          .shopPanel = NewPanel(),
                                          .ratePanel = NewPanel(),
                                          .handTutorialGO = NewObject()});
  }

  GameObject& NewObject() { return root.AddChild("Part"); }
  Label& NewLabel() { return NewObject().Add<Label>(); }
  Panel& NewPanel() { return NewObject().Add<Panel>(); }

  // Has to stay above `levels` and `cover`, whose initializers already use it.
  GameObject& root = KeptObject();
  FakeLevels& levels = root.Add<FakeLevels>();
  Image& cover = NewObject().Add<Image>();
  Ref<MainCanvasManager> canvas;
  int reloads = 0;

 private:
  // The object must outlive a load, because the constructor loads "Main" after `levels` and
  // `cover` have been added to it.
  static GameObject& KeptObject() {
    GameObject& object = CreateObject("Root");
    KeepAcrossLoads(object);
    return object;
  }
};

}  // namespace clamber
