// The line that tells the player that a save could not be read, and what became of it, that the
// game changed the folder (a link that gave way to a file, a folder taken away and saved again), or
// that saves cannot be written at present. It waits until consent is given and no cover is up, then
// shows what has been reported since it last spoke, in one notice, for a few seconds or until it is
// tapped; that saves fail, or that a file which cannot be read goes unsaved until the next start,
// it says for as long as that holds, unless it is tapped. It takes only the
// touches on itself, so that play goes on around it. The first instance outlasts scene loads, since
// a save may be read for the first time deep into a run.
//
// It speaks over whatever screen is up, so it finds its place anew each frame that it shows: clear
// of that screen's buttons and headings (see platform/ui/clear_place.h), where a tap meant for them
// still reaches them.
#pragma once

#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "platform/storage/save_problems.h"
#include "platform/storage/save_writer.h"
#include "platform/ui/clear_place.h"

namespace clamber {

namespace apps {
class PrivacyCanvas;
}

class Button;
class Label;

/// What the player calls what one kind of save file holds.
struct SavedThing {
  std::string fileName;  ///< The start of the file's name, without its folder.
  std::string words;     ///< E.g. "level progress".
  bool isPlural = false;
};

class SaveNotice final : public Component {
 public:
  struct Config {
    Ref<GameObject> notice;  ///< Shown while it speaks; a tap on its button dismisses it.
    Ref<Button> button;
    Ref<Label> text;
    /// Where the notice may lie. Its widget's anchors are set here; its contents stretch with it.
    ClearPlaceRules place;
    /// How long a better place has to stay better before the notice moves there.
    float settleSeconds = 0.25F;
    Ref<apps::PrivacyCanvas> consent;  ///< Gone once its scene is.
    std::vector<SavedThing> things;
    float seconds = 4;
  } config;

  /// The notice for these reports, one sentence for each kind of outcome.
  [[nodiscard]] static std::string Words(const std::vector<SaveProblemReport>& reports,
                                         const std::vector<SavedThing>& things);

  /// What the player is told while saves fail for that reason; empty for None.
  [[nodiscard]] static std::string Words(SaveFailure failure);

  /// On the screen now.
  [[nodiscard]] bool isShowing() const;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  /// After the screens under it have moved for the frame.
  void OnLateUpdate() override;
  [[nodiscard]] int executionOrder() const override { return kExecutionOrder; }
  void Dismiss();

  static constexpr int kExecutionOrder = 2000;

  static inline Ref<SaveNotice> _first;

  Subscription _click;
  bool _isSpeaking = false;                 ///< Shown, but for the cover.
  float _shownFor = 0;                      ///< Seconds without the cover.
  std::string _spoken;                      ///< What was reported, while it speaks.
  std::vector<SaveProblemReport> _unsaved;  ///< The files that cannot be read, in this run.
  bool _isUnsavedDismissed = false;
  SaveFailure _failure = SaveFailure::None;  ///< The one told, until saves land again.
  bool _isFailureDismissed = false;
  std::size_t _size = 0;  ///< Which of the place's sizes it has.
  bool _isShown = false;  ///< At the last late update.
  float _betterFor = 0;   ///< Seconds that another place has been better.
};

}  // namespace clamber
