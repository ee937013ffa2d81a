/*
 * Checks what the menu shows at a given level, and when it starts the game or pays for a video.
 * ShowMenuAt sets the level and builds a new menu with its own strip and buttons. StripOf and
 * ButtonsOf turn what is visible into short strings for the tests to compare. The progress bar is
 * shared by the menus of a test, so it shows the fill of the last one.
 */
#include "shell/panels/panel_menu.h"

#include "shell/hud/levels_progress.h"
#include "support/fake_ads.h"
#include "support/shell_test.h"

namespace clamber {
namespace {

class PanelMenuTest : public ShellTest {
 protected:
  PanelMenu& ShowMenuAt(int level) {
    levels.level = level;
    // Builds one cell of the strip: a number, and the marks < for passed and * for current. Both
    // marks start hidden, so one that is visible later was switched on by the strip.
    const auto cell = [](GameObject& object) {
      GameObject& passed = object.AddChild("<");
      GameObject& current = object.AddChild("*");
      passed.SetActive(false);
      current.SetActive(false);
      object.Add<LevelInfoUI>({object.Add<Label>(), current.Add<Label>(), passed, current});
    };
    auto& strip = NewObject().Add<LevelsProgress>(
        {.levelsImagesPrefab = cell, .contents = NewObject(), .progressImage = bar});
    auto& menu = NewObject().Add<PanelMenu>({.mainCanvasManager = canvas,
                                             .levelsProgress = strip,
                                             .factoryGO = root.AddChild("factory"),
                                             .factoryTutorialGO = root.AddChild("highlight"),
                                             .factoryDisabledGO = root.AddChild("locked"),
                                             .shopButtonGO = root.AddChild("shop")});
    menu.Show();
    return menu;
  }

  static std::string ButtonsOf(const PanelMenu& menu) {
    std::string names;
    // The names come out in this order, whatever the order of the objects in the scene.
    for (const auto& button : {menu.config.shopButtonGO, menu.config.factoryDisabledGO,
                               menu.config.factoryGO, menu.config.factoryTutorialGO}) {
      if (button->activeSelf()) names += button->name() + " ";
    }
    return names;
  }

  static std::string StripOf(const PanelMenu& menu) {
    std::string cells;
    for (const GameObject* cell : menu.config.levelsProgress->config.contents->children()) {
      cells += cell->Get<Label>().text();
      // The marks are named by their symbols, so at level 7 the strip reads 6< 7* 8 9 10.
      for (const GameObject* mark : cell->children())
        cells += mark->activeSelf() ? mark->name() : "";
      cells += " ";
    }
    return cells;
  }

  Image& bar = NewObject().Add<Image>();
};

TEST_F(PanelMenuTest, TheStripAndTheButtonsFollowThePlayerLevel) {
  // The strip shows levels in fives, so 6 starts a new one. The fill ends in the middle of the
  // current cell: level 7 is the second of five, and 1.5 / 5 = 0.3. The factory is locked at 5 and
  // 6, and highlighted at 7 but no longer at 8.
  const struct {
    int level;
    const char* strip;
    float fill;
    const char* buttons;
  } cases[] = {
      {1, "1* 2 3 4 5 ", 0.1F, ""},
      {5, "1< 2< 3< 4< 5* ", 0.9F, "shop locked "},
      {6, "6* 7 8 9 10 ", 0.1F, "shop locked "},
      {7, "6< 7* 8 9 10 ", 0.3F, "shop factory highlight "},
      {8, "6< 7< 8* 9 10 ", 0.5F, "shop factory "},
  };
  for (const auto& expected : cases) {
    PanelMenu& menu = ShowMenuAt(expected.level);
    // ShowMenuAt has shown the menu already; a second time must not add another five cells.
    menu.Show();
    EXPECT_EQ(StripOf(menu), expected.strip);
    EXPECT_FLOAT_EQ(bar.fillAmount(), expected.fill);
    EXPECT_EQ(ButtonsOf(menu), expected.buttons);
  }

  // Once the tutorial is done, the highlight is gone at 7, and so is the locked button at 5.
  PlayerData::SetFactoryTutorialDone();
  EXPECT_EQ(ButtonsOf(ShowMenuAt(5)), "shop ");
  EXPECT_EQ(ButtonsOf(ShowMenuAt(7)), "shop factory ");
}

TEST_F(PanelMenuTest, AHiddenMenuDoesNotStartTheLevel) {
  PanelMenu& menu = ShowMenuAt(1);
  menu.Hide();
  // The call can still come after the menu is hidden and must then do nothing.
  menu.StartGame();
  EXPECT_FALSE(levels.started);
}

TEST_F(PanelMenuTest, TheCoinsOfAVideoArePaidOnceOnTheNextFrame) {
  FakeAds& ads = FakeAds::Bind();
  ShowMenuAt(1).ButtonPress_GetCoins();
  EXPECT_THAT(ads.shown, testing::ElementsAre("GetCoins"));
  ads.Reward();
  // Nothing is paid inside the ad's callback; the coins wait for a frame.
  EXPECT_EQ(Coins().totalCoins(), 0);
  RunFrames(3);
  // Three frames have run and there are still 10 coins, so the payment is not repeated.
  EXPECT_EQ(Coins().totalCoins(), 10);
}

}  // namespace
}  // namespace clamber
