/*
 * Joins the save reports and the writer's present failure into one text, and keeps its notice in a
 * clear spot. OnUpdate takes the waiting reports, sets the unreadable files apart, times the rest,
 * and derives text and visibility from three states: speaking, unsaved and failing. OnLateUpdate
 * then places the notice if it is active. Dismiss silences all three states, and fresh news of a
 * kind wakes that kind again.
 */
#include "shell/notices/save_notice.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include <fmt/core.h>

#include "apps/startup/privacy_canvas.h"
#include "common/player_data.h"
#include "common/ui/fade_screen.h"
#include "platform/core/time.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace clamber {
namespace {

const SavedThing kUnknown{.words = "saved progress"};

const SavedThing& ThingIn(const std::string& path, const std::vector<SavedThing>& things) {
  const std::string name = std::filesystem::path(path).filename().string();
  // The first match wins, so an entry whose name begins another's must come after it: with "level"
  // ahead of "level_best", a file level_best.dat would be taken for the first.
  const auto found = std::ranges::find_if(
      things, [&name](const SavedThing& thing) { return name.starts_with(thing.fileName); });
  // The reference points into `things` or at kUnknown, so the caller has to keep `things` alive
  // while it uses the result.
  return found == things.end() ? kUnknown : *found;
}

/// "a", "a and b", "a, b and c".
std::string List(const std::vector<std::string>& words) {
  std::string list;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) list += i + 1 == words.size() ? " and " : ", ";
    list += words[i];
  }
  return list;
}

std::string Sentence(SaveProblem problem, const std::string& what, bool isPlural) {
  const char* const it = isPlural ? "they" : "it";
  switch (problem) {
    case SaveProblem::Restored:
      return fmt::format("Your {} could not be read, so {} {} restored from {} last save.", what,
                         it, isPlural ? "were" : "was", isPlural ? "their" : "its");
    case SaveProblem::Missing:
      return fmt::format("Your {} {} missing, so {} {} restored from {} last save.", what,
                         isPlural ? "were" : "was", it, isPlural ? "were" : "was",
                         isPlural ? "their" : "its");
    case SaveProblem::Reset:
      return fmt::format("Your {} could not be read, so {} {} afresh.", what, it,
                         isPlural ? "start" : "starts");
    case SaveProblem::Unreadable:
      return fmt::format(
          "Your {} cannot be read, so {} will not be saved until {} can be read and the game is "
          "started again.",
          what, it, isPlural ? "their files" : "its file");
    case SaveProblem::CopyLeft:
      return fmt::format("Your {} {} saved, but {} can't be replaced, so {} left as {}.", what,
                         isPlural ? "are" : "is", isPlural ? "their backups" : "its backup",
                         isPlural ? "they are" : "it is", isPlural ? "they were" : "it was");
    case SaveProblem::Unlinked:
      return fmt::format("Your {} came through a link, so {} {} now saved in {} own.", what, it,
                         isPlural ? "are" : "is", isPlural ? "files of their" : "a file of its");
    case SaveProblem::FolderReplaced:
      return "Your save folder was deleted or moved while you played, so all your progress was "
             "saved in it again.";
  }
  return {};
}

}  // namespace

std::string SaveNotice::Words(const std::vector<SaveProblemReport>& reports,
                              const std::vector<SavedThing>& things) {
  std::string notice;
  // This list fixes the order of the sentences, whatever order the reports came in. A kind left
  // out of it would go untold.
  for (const SaveProblem problem :
       {SaveProblem::FolderReplaced, SaveProblem::Restored, SaveProblem::Missing,
        SaveProblem::Reset, SaveProblem::Unreadable, SaveProblem::CopyLeft,
        SaveProblem::Unlinked}) {
    std::vector<std::string> words;
    bool isPlural = false;
    for (const SaveProblemReport& report : reports) {
      if (report.problem != problem) continue;
      const SavedThing& thing = ThingIn(report.path, things);
      if (std::ranges::find(words, thing.words) != words.end()) continue;
      words.push_back(thing.words);
      // Two things are plural together; a single one goes by its own flag, which a repeat can't
      // change because it was skipped above.
      isPlural = words.size() > 1 || thing.isPlural;
    }
    if (words.empty()) continue;
    if (!notice.empty()) notice += ' ';
    notice += Sentence(problem, List(words), isPlural);
  }
  return notice;
}

std::string SaveNotice::Words(SaveFailure failure) {
  switch (failure) {
    case SaveFailure::None:
      return {};
    case SaveFailure::DiskFull:
      return "Your progress can't be saved: the disk is full.";
    case SaveFailure::ReadOnly:
      return "Your progress can't be saved: its folder can't be written to.";
    case SaveFailure::InTheWay:
      return "Your progress can't be saved: something is in the way of its files.";
    case SaveFailure::DiskError:
      return "Your progress can't be saved: the disk reports an error.";
  }
  return {};
}

bool SaveNotice::isShowing() const { return config.notice->activeSelf(); }

void SaveNotice::OnCreate() {
  // A later instance, such as one from a reloaded scene, switches itself off before it subscribes,
  // so that one notice takes the reports.
  if (_first) {
    gameObject().SetActive(false);
    return;
  }
  _first = this;
  KeepAcrossLoads(gameObject());
  config.notice->SetActive(false);
  _click = config.button->onClick.Subscribe(*this, [this] { Dismiss(); });
}

// A notice would run out unseen under the cover, so it waits there, and consent comes first.
void SaveNotice::OnUpdate() {
  const bool isCovered = PlayerData::fadeScreen && PlayerData::fadeScreen->isCovering();
  const bool isConsenting = config.consent && !config.consent->isFinished();
  // Reports that arrive during a notice wait until it ends, so its timed text does not change
  // under the player.
  if (!_isSpeaking && SaveProblems::AnyWaiting() && !isCovered && !isConsenting) {
    std::vector<SaveProblemReport> reports = SaveProblems::Take();
    // What cannot be read stays unsaved until the next start, and that is said for as long.
    for (const SaveProblemReport& report : reports) {
      if (report.problem != SaveProblem::Unreadable) continue;
      _unsaved.push_back(report);
      // One more such file brings back the whole list, dismissed ones included, since _unsaved is
      // not emptied.
      _isUnsavedDismissed = false;
    }
    // Left in, these would be told twice, once in the timed text and once in the standing one.
    std::erase_if(reports, [](const SaveProblemReport& report) {
      return report.problem == SaveProblem::Unreadable;
    });
    _spoken = Words(reports, config.things);
    _isSpeaking = !_spoken.empty();
    _shownFor = 0;
  }
  if (_isSpeaking && !isCovered) {
    _shownFor += Time::realDelta();
    _isSpeaking = _shownFor < config.seconds;
  }
  // A new reason is told even if the last was dismissed.
  if (const SaveFailure failure = SaveWriter::failure(); failure != _failure) {
    // A return to None passes through here too, so the same failure is told again if it comes back
    // after saves have worked.
    _failure = failure;
    _isFailureDismissed = false;
  }
  const bool isFailing = _failure != SaveFailure::None && !_isFailureDismissed && !isConsenting;
  const bool isUnsaved = !_unsaved.empty() && !_isUnsavedDismissed;
  std::string text = _isSpeaking ? _spoken : std::string();
  const auto add = [&text](const std::string& sentence) {
    text += (text.empty() ? "" : " ") + sentence;
  };
  if (isUnsaved) add(Words(_unsaved, config.things));
  if (isFailing) add(Words(_failure));
  // Compared first, so that the label is set on a change and not on every frame.
  if (text != config.text->text()) config.text->SetText(std::move(text));
  config.notice->SetActive((_isSpeaking || isUnsaved || isFailing) && !isCovered);
}

// It leaves a place at once when that hides a button or a title, as when a panel opens over it, but
// waits a moment before it moves to a better one, since what opens and closes under it takes a few
// frames to settle.
void SaveNotice::OnLateUpdate() {
  // Recorded before the early return, so that a hidden frame counts: the first frame after it
  // places the notice without the settling wait.
  const bool wasShown = std::exchange(_isShown, config.notice->activeSelf());
  if (!_isShown || config.place.sizes.empty()) return;
  auto& layout = config.notice->Get<RectTransform>();
  const Rect now = layout.screenRect();
  const ClearPlace place = FindClearPlace(*config.notice, config.place, now, _size);
  if (place.rect == now) {
    _betterFor = 0;
    return;
  }
  _betterFor += Time::realDelta();
  // With 0.25 s to settle and frames of 0.1 s, the notice holds for two frames and moves on the
  // third, at 0.3 s.
  if (wasShown && !place.mustMove && _betterFor < config.settleSeconds) return;
  _betterFor = 0;
  _size = place.size;
  // Its canvas covers the whole screen, so its units are the screen's pixels, scaled.
  const float scale = Canvas::screenScale();
  // At a scale of 2, a place 600 pixels wide becomes 300 units.
  layout.config =
      Anchored(anchor::kBottomLeft, place.rect.center() / scale, place.rect.size() / scale);
}

// The causes are kept in _unsaved and _failure, so those standing lines return only with another
// unreadable file or a changed failure.
void SaveNotice::Dismiss() {
  _isSpeaking = false;
  _isUnsavedDismissed = true;
  _isFailureDismissed = true;
  config.notice->SetActive(false);
}

}  // namespace clamber
