/*
 * Runs the whole game inside a test fixture and checks what it draws. Launch, Restart and TearDown
 * first look at the error log of the run that is about to end. The data folder belongs to the
 * fixture and not to the driver, so saves carry over from one launch to the next until Reinstall
 * empties it. The modal check rebuilds the drawing order from the canvases and judges both dimming
 * and presses by it.
 */
#include "e2e/game_test.h"

#include <filesystem>

#include "content/ui/modal_shade.h"
#include "platform/core/environment.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/joystick.h"
#include "platform/ui/placement.h"
#include "platform/ui/raycast.h"

namespace clamber {

playtest::Driver& GameTest::Launch(playtest::DriverSettings settings) {
  ExpectNoErrors();
  settings.dataFolder = dataFolder.path();
  if (_assets) settings.assetsFolder = _assets->path();
  return game.emplace(std::move(settings));
}

void GameTest::Restart() {
  ExpectNoErrors();
  game->Restart();
}

void GameTest::Reinstall() {
  // The game goes first, so that nothing runs on the files while they are removed. The folder
  // itself stays for the next Launch, but a level file that a test has written there is lost too.
  game.reset();
  for (const auto& entry : std::filesystem::directory_iterator(dataFolder.path())) {
    std::filesystem::remove_all(entry.path());
  }
}

void GameTest::TearDown() {
  // Has to come before the reset, because without a game the check returns at once.
  ExpectNoErrors();
  game.reset();
}

void GameTest::EditAsset(const std::string& file, std::string_view from, std::string_view to) {
  // The first edit makes the copy and later ones change the same copy, so edits add up.
  if (!_assets) {
    std::filesystem::copy(Folders::assets() + "/", _assets.emplace().path(),
                          std::filesystem::copy_options::recursive);
  }
  std::string text = _assets->Read(file);
  const std::size_t place = text.find(from);
  // A failed ASSERT leaves this function alone: the file stays unedited and the calling test goes
  // on.
  ASSERT_NE(place, std::string::npos) << file << " does not contain " << from;
  _assets->Write(file, text.replace(place, from.size(), to));
}

namespace {

struct Drawn {
  const GameObject* object;
  Rect rect;  ///< On the screen.
};

/// Every object that draws something, from the back.
std::vector<Drawn> DrawingOrder() {
  const Rect screen{{}, Vec2(Screen::size())};
  std::vector<Drawn> drawn;
  for (const Canvas* canvas : Canvas::all()) {
    VisitWidgets(*canvas, [&](const GameObject& object, const Placement& placement) {
      // Cut to what can be seen: on a screen 540 wide, a widget from 500 to 600 counts as 500 to
      // 540, and a shade need not reach further.
      const Rect rect = placement.screenRect().Intersection(placement.clip).Intersection(screen);
      if (placement.alpha <= 0 || rect.empty()) return;
      for (const auto& component : object.components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (graphic != nullptr && graphic->isLive()) {
          drawn.push_back({&object, rect});
          // One entry is enough for an object, however many graphics it has.
          return;
        }
      }
    });
  }
  return drawn;
}

bool IsWithin(const GameObject* object, const GameObject& root) {
  return object != nullptr && object->IsWithin(root);
}

/// The shade and what its panel shows over it: the later children of the shade's parent.
bool IsOwnBy(const GameObject* object, const GameObject& shade) {
  bool later = false;
  for (const GameObject* sibling : shade.parent()->children()) {
    // Stays true once the shade is met, so siblings before it are passed over, and the shade and
    // those after it count.
    later = later || sibling == &shade;
    if (later && IsWithin(object, *sibling)) return true;
  }
  return false;
}

bool Covers(const Rect& outer, const Rect& inner) {
  const Rect grown = outer.Grown(0.5F);
  return grown.Contains(inner.min) && grown.Contains(inner.max - 0.01F);
}

}  // namespace

void ExpectAModalOverAll() {
  const auto shades = FindAll<ModalShade>();
  ASSERT_EQ(shades.size(), 1U) << "modal panels shown";
  const GameObject& shade = shades[0]->gameObject();
  const bool letsTouchesThrough = !shade.Get<Image>().config.raycastTarget;

  const std::vector<Drawn> drawn = DrawingOrder();
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const GameObject* object = drawn[i].object;
    if (IsOwnBy(object, shade)) continue;
    // Later entries are drawn in front, so the search for entry 3 begins at 4. One image of the
    // shade has to cover the whole rectangle; two halves would not do.
    const bool covered = std::any_of(
        drawn.begin() + static_cast<std::ptrdiff_t>(i) + 1, drawn.end(), [&](const Drawn& over) {
          return IsWithin(over.object, shade) && over.object->Find<Image>() != nullptr &&
                 Covers(over.rect, drawn[i].rect);
        });
    EXPECT_TRUE(covered) << object->name() << " is not dimmed by " << shade.name();
    if (LiveHandlerOn(*object) == nullptr) continue;
    // The joystick is excused from the press check alone; it must still be dimmed.
    if (letsTouchesThrough && object->Find<Joystick>() != nullptr) continue;
    EXPECT_FALSE(IsWithin(PressTargetAt(drawn[i].rect.center()), *object))
        << object->name() << " takes presses behind " << shade.name();
  }
}

void GameTest::ExpectNoErrors() const {
  if (!game) return;
  EXPECT_EQ(Log::errorCount(), 0) << "Errors were logged; see above";
}

}  // namespace clamber
