#include "shell/notices/save_notice.h"

#include <algorithm>
#include <filesystem>

#include <fmt/core.h>

#include "apps/startup/privacy_canvas.h"
#include "common/player_data.h"
#include "common/ui/fade_screen.h"
#include "platform/core/time.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace clamber {
namespace {

const SavedThing kUnknown{.words = "saved progress"};

const SavedThing& ThingIn(const std::string& path, const std::vector<SavedThing>& things) {
  const std::string name = std::filesystem::path(path).filename().string();
  const auto found = std::ranges::find_if(
      things, [&name](const SavedThing& thing) { return name.starts_with(thing.fileName); });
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
      return fmt::format("Your {} cannot be read, so {} will not be saved until {} can be read.",
                         what, it, isPlural ? "their files" : "its file");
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
  for (const SaveProblem problem :
       {SaveProblem::FolderReplaced, SaveProblem::Restored, SaveProblem::Missing,
        SaveProblem::Reset, SaveProblem::Unreadable, SaveProblem::Unlinked}) {
    std::vector<std::string> words;
    bool isPlural = false;
    for (const SaveProblemReport& report : reports) {
      if (report.problem != problem) continue;
      const SavedThing& thing = ThingIn(report.path, things);
      if (std::ranges::find(words, thing.words) != words.end()) continue;
      words.push_back(thing.words);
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
  if (!_isSpeaking && SaveProblems::AnyWaiting() && !isCovered && !isConsenting) {
    _spoken = Words(SaveProblems::Take(), config.things);
    _isSpeaking = true;
    _shownFor = 0;
  }
  if (_isSpeaking && !isCovered) {
    _shownFor += Time::realDelta();
    _isSpeaking = _shownFor < config.seconds;
  }
  // A new reason is told even if the last was dismissed.
  if (const SaveFailure failure = SaveWriter::failure(); failure != _failure) {
    _failure = failure;
    _isFailureDismissed = false;
  }
  const bool isFailing = _failure != SaveFailure::None && !_isFailureDismissed && !isConsenting;
  std::string text = _isSpeaking ? _spoken : std::string();
  if (isFailing) text += (text.empty() ? "" : " ") + Words(_failure);
  if (text != config.text->text()) config.text->SetText(std::move(text));
  config.notice->SetActive((_isSpeaking || isFailing) && !isCovered);
}

void SaveNotice::Dismiss() {
  _isSpeaking = false;
  _isFailureDismissed = true;
  config.notice->SetActive(false);
}

}  // namespace clamber
