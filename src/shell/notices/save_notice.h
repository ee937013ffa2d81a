// The line that tells the player that a save could not be read, and what became of it, that the
// game changed the folder (a link that gave way to a file, a folder taken away and saved again), or
// that saves cannot be written at present. It waits until consent is given and no cover is up, then
// shows what has been reported since it last spoke, in one notice, for a few seconds or until it is
// tapped; that saves fail, it says for as long as they do, unless it is tapped. It takes only the
// touches on itself, so that play goes on around it. The first instance outlasts scene loads, since
// a save may be read for the first time deep into a run.
#pragma once

#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "platform/storage/save_problems.h"
#include "platform/storage/save_writer.h"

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
  void Dismiss();

  static inline Ref<SaveNotice> _first;

  Subscription _click;
  bool _isSpeaking = false;                  ///< Shown, but for the cover.
  float _shownFor = 0;                       ///< Seconds without the cover.
  std::string _spoken;                       ///< What was reported, while it speaks.
  SaveFailure _failure = SaveFailure::None;  ///< The one told, until saves land again.
  bool _isFailureDismissed = false;
};

}  // namespace clamber
