#include "platform/storage/save_writer.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <iterator>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/run.h"
#include "platform/storage/folder_lock.h"
#include "platform/storage/save_file.h"
#include "platform/storage/save_problems.h"

namespace clamber {
namespace {

/// How long a failed save waits for another try, when no newer save comes to try it sooner.
constexpr float kRetrySeconds = 3;
/// Far more than a game saves in a few minutes. Beyond it, only the newest text of each file waits.
constexpr std::size_t kMostWaitingBytes = std::size_t{8} << 20;

/// Not a thread_local: a lone one-byte thread_local has met a linker fault that left whole test
/// programs unable to start.
std::atomic<std::thread::id> writerThread;

SaveFailure Classify(const std::error_code& code) {
  switch (code.value()) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return SaveFailure::DiskFull;
    case EROFS:
    case EACCES:
    case EPERM:
      return SaveFailure::ReadOnly;
    case EISDIR:
    case ENOTDIR:
    case ENOTEMPTY:
    case EEXIST:
    case ELOOP:
      return SaveFailure::InTheWay;
    default:
      return SaveFailure::DiskError;
  }
}

struct Pending {
  std::string path;
  std::string text;  ///< For a file to be set aside, what is wrong with it.
  OldText old;
  /// The InOrder that it was made in; 0 for none.
  std::uint64_t order = 0;
  bool isBeingWritten = false;
  bool isSetAside = false;
  /// Its last try failed, with this problem.
  bool isStuck = false;
  std::string problem;
  /// The try after which it failed: it is not tried again until another is allowed.
  std::uint64_t failedAfter = 0;
};

/// A damaged file that the writer has set aside, for the game's thread to log.
struct SetAsideFile {
  std::string path;
  std::string problem;
  std::string aside;
};

/// What the writer has to tell the game's thread.
struct News {
  enum class Kind { Failing, Landing, CopyLeft };
  Kind kind;
  std::string path;
  SaveFailure failure = SaveFailure::None;
  std::string problem;
};

std::string FolderOf(const std::string& path) {
  return std::filesystem::absolute(path).parent_path().string();
}

}  // namespace

struct SaveWriter::State {
  std::mutex mutex;
  std::condition_variable wake;  ///< For the writer: there is something to do.
  std::condition_variable idle;  ///< For those who wait: it is done, or stuck.
  std::thread thread;

  // Guarded by the mutex.
  std::deque<Pending> waiting;
  std::size_t waitingBytes = 0;
  bool isStopping = false;
  /// Counts the moments at which failed saves may be tried again.
  std::uint64_t tries = 0;
  SaveFailure lastFailure = SaveFailure::None;
  std::vector<News> news;
  /// Whose copy was told to be left as it is.
  std::set<std::string> copiesLeft;
  std::vector<FolderLock::Replacement> replaced;
  std::vector<SetAsideFile> setAside;

  // The writer's own.
  std::set<std::string> foldersCleared;
  FolderWatch folders;

  // The game thread's own.
  SaveFailure told = SaveFailure::None;
  float sinceTry = 0;
  std::uint64_t order = 0;  ///< The InOrder that is open, if any.
  std::uint64_t lastOrder = 0;

  [[nodiscard]] bool isFailing() const { return std::ranges::any_of(waiting, &Pending::isStuck); }

  /// Whether `later` has to wait for `earlier`, which is before it in line.
  static bool Waits(const Pending& later, const Pending& earlier) {
    return later.path == earlier.path || (later.order != 0 && later.order == earlier.order);
  }

  /// The first save that may be written now: it has not failed since the last try, and waits for
  /// none before it.
  std::deque<Pending>::iterator Next() {
    for (auto save = waiting.begin(); save != waiting.end(); ++save) {
      if (save->isBeingWritten || (save->isStuck && save->failedAfter == tries)) continue;
      if (std::none_of(waiting.begin(), save,
                       [&](const Pending& earlier) { return Waits(*save, earlier); })) {
        return save;
      }
    }
    return waiting.end();
  }

  [[nodiscard]] bool isIdle() {
    return std::ranges::none_of(waiting, &Pending::isBeingWritten) && Next() == waiting.end();
  }

  void Run() {
    writerThread = std::this_thread::get_id();
    std::unique_lock lock(mutex);
    for (;;) {
      wake.wait(lock, [this] { return isStopping || !isIdle(); });
      const auto next = Next();
      if (next == waiting.end()) {
        writerThread = std::thread::id();
        return;
      }
      // A copy: while it is written, newer saves may come, and too many of them may compact the
      // line. The save being written stays all the same, the first of its file.
      next->isBeingWritten = true;
      const Pending save = *next;
      const std::uint64_t tried = tries;
      lock.unlock();
      std::optional<FolderLock::Replacement> replacement = folders.FindReplaced(save.path);
      std::optional<std::string> copyLeft;
      std::optional<std::string> aside;
      std::optional<std::system_error> error;
      try {
        // Whatever a kill in an earlier run left half written goes before the first save there.
        if (foldersCleared.insert(FolderOf(save.path)).second) {
          ClearLeftoverTemporaries(FolderOf(save.path));
        }
        if (save.isSetAside) {
          aside = SetFileAside(save.path);
        } else {
          copyLeft = ReplaceFile(save.path, save.text, save.old);
        }
        folders.Saw(save.path);
      } catch (const InTheWayError& failed) {
        error = std::system_error(failed.code(), "the folder " + failed.path() + " is in the way");
      } catch (const std::system_error& failed) {
        error = failed;
      } catch (const std::exception& failed) {
        error = std::system_error(EIO, std::generic_category(), failed.what());
      }
      // Whatever took a damaged file away has done the job.
      if (save.isSetAside && error && error->code() == std::errc::no_such_file_or_directory) {
        error.reset();
      }
      lock.lock();
      if (replacement) replaced.push_back(*std::move(replacement));
      if (aside) setAside.push_back({save.path, save.text, *std::move(aside)});
      const auto written = std::ranges::find(waiting, save.path, &Pending::path);
      written->isBeingWritten = false;
      if (error) {
        const SaveFailure failure = Classify(error->code());
        if (!isFailing() || failure != lastFailure) {
          news.push_back({News::Kind::Failing, save.path, failure, error->what()});
        }
        written->isStuck = true;
        written->problem = error->what();
        written->failedAfter = tried;
        lastFailure = failure;
      } else {
        const bool wasStuck = written->isStuck;
        waitingBytes -= written->text.size();
        waiting.erase(written);
        if (wasStuck && !isFailing()) news.push_back({News::Kind::Landing, save.path});
        if (copyLeft && copiesLeft.insert(save.path).second) {
          news.push_back({News::Kind::CopyLeft, save.path, SaveFailure::None, *copyLeft});
        }
      }
      idle.notify_all();
    }
  }

  /// Keeps the newest text of each file, where it stands in line. The save being written stays,
  /// and so does each save made InOrder, which others may wait for, and each file set aside.
  void Compact() {
    std::set<std::string> seen;
    std::deque<Pending> kept;
    for (auto save = waiting.rbegin(); save != waiting.rend(); ++save) {
      if (!save->isSetAside) {
        const bool isNewest = seen.insert(save->path).second;
        if (!isNewest && !save->isBeingWritten && save->order == 0) continue;
      }
      kept.push_front(std::move(*save));
    }
    waiting = std::move(kept);
    waitingBytes = 0;
    for (const Pending& save : waiting) waitingBytes += save.text.size();
    Log::Warning("So many saves wait that only the newest of each file is kept.");
  }

  void Write(std::string path, std::string text, OldText old, bool isSetAside = false) {
    const std::scoped_lock lock(mutex);
    waitingBytes += text.size();
    Pending* last = waiting.empty() ? nullptr : &waiting.back();
    if (!isSetAside && last != nullptr && last->path == path && !last->isBeingWritten &&
        !last->isSetAside && (order == 0 || order == last->order)) {
      waitingBytes -= last->text.size();
      last->text = std::move(text);
    } else {
      waiting.push_back({.path = std::move(path),
                         .text = std::move(text),
                         .old = old,
                         .order = order,
                         .isSetAside = isSetAside});
    }
    if (waitingBytes > kMostWaitingBytes) Compact();
    // A new save is the moment to try a failed one again.
    ++tries;
    sinceTry = 0;
    if (!thread.joinable()) thread = std::thread([this] { Run(); });
    wake.notify_one();
  }

  void Finish() {
    {
      const std::scoped_lock lock(mutex);
      if (!thread.joinable()) return;
      isStopping = true;
      ++tries;
      wake.notify_one();
    }
    thread.join();
    // A folder replaced meanwhile is saved again, by the thread once more.
    while (TellReplaced()) {
      if (thread.joinable()) thread.join();
    }
    // What is lost is told once, below.
    if (!waiting.empty()) {
      std::erase_if(news, [](const News& each) { return each.kind == News::Kind::Failing; });
    }
    Update(0);
    const std::scoped_lock lock(mutex);
    for (auto stuck = waiting.begin(); stuck != waiting.end(); ++stuck) {
      if (!stuck->isStuck) continue;
      const auto held = std::count_if(std::next(stuck), waiting.end(), [&](const Pending& later) {
        return !later.isStuck && Waits(later, *stuck);
      });
      Log::Error("{} could not be saved before quitting ({}), and is lost{}.", stuck->path,
                 stuck->problem,
                 held == 0   ? ""
                 : held == 1 ? " with 1 save that waited for it"
                             : fmt::format(" with {} saves that waited for it", held));
    }
    waiting.clear();
    waitingBytes = 0;
    isStopping = false;
    lastFailure = told = SaveFailure::None;
    sinceTry = 0;
  }

  /// Answers whether any folder was replaced since the last call.
  bool TellReplaced() {
    std::vector<FolderLock::Replacement> taken;
    {
      const std::scoped_lock lock(mutex);
      taken = std::exchange(replaced, {});
    }
    for (const FolderLock::Replacement& each : taken) {
      Log::Warning("{} was deleted or moved while the game ran. All that it held is saved again.",
                   each.folder);
      if (!each.isLocked) {
        Log::Warning("{} is in use by another game now: the two may save over each other.",
                     each.folder);
      }
      SaveProblems::Report(each.folder, SaveProblem::FolderReplaced);
    }
    if (taken.empty()) return false;
    SaveFile::SaveEverythingAgain();
    return true;
  }

  void Update(float realSeconds) {
    TellReplaced();
    std::vector<News> taken;
    std::vector<SetAsideFile> setAsideNow;
    {
      const std::scoped_lock lock(mutex);
      taken = std::exchange(news, {});
      setAsideNow = std::exchange(setAside, {});
      const bool failing = isFailing();
      told = failing ? lastFailure : SaveFailure::None;
      sinceTry += realSeconds;
      if (failing && sinceTry >= kRetrySeconds) {
        sinceTry = 0;
        ++tries;
        wake.notify_one();
      }
    }
    for (const SetAsideFile& each : setAsideNow) {
      Log::Warning("{} is damaged ({}). It is kept as {}.", each.path, each.problem, each.aside);
    }
    for (const News& each : taken) {
      switch (each.kind) {
        case News::Kind::Failing:
          Log::Error(
              "{} could not be saved ({}). It is kept, and saved as soon as the disk lets it.",
              each.path, each.problem);
          break;
        case News::Kind::Landing:
          Log::Info("{} is saved again, and so is all that waited for it.", each.path);
          break;
        case News::Kind::CopyLeft:
          Log::Warning("{} is saved, but its copy {} cannot be renewed ({}), and is left as it is.",
                       each.path, CopyPath(each.path), each.problem);
          SaveProblems::Report(each.path, SaveProblem::CopyLeft);
          break;
      }
    }
  }
};

SaveWriter::InOrder::InOrder() {
  State& state = *PerRun<SaveWriter>()._state;
  _isOutermost = state.order == 0;
  if (_isOutermost) state.order = ++state.lastOrder;
}

SaveWriter::InOrder::~InOrder() {
  if (_isOutermost) PerRun<SaveWriter>()._state->order = 0;
}

SaveWriter::SaveWriter() : _state(std::make_unique<State>()) {}

SaveWriter::~SaveWriter() { _state->Finish(); }

void SaveWriter::Write(std::string path, std::string text, OldText old) {
  PerRun<SaveWriter>()._state->Write(std::move(path), std::move(text), old);
}

void SaveWriter::SetAside(std::string path, std::string problem) {
  PerRun<SaveWriter>()._state->Write(std::move(path), std::move(problem), OldText::Drop, true);
}

void SaveWriter::WaitUntilIdle() {
  State& state = *PerRun<SaveWriter>()._state;
  std::unique_lock lock(state.mutex);
  state.idle.wait(lock, [&state] { return state.isIdle(); });
}

void SaveWriter::Finish() { PerRun<SaveWriter>()._state->Finish(); }

void SaveWriter::Update(float realSeconds) { PerRun<SaveWriter>()._state->Update(realSeconds); }

SaveFailure SaveWriter::failure() { return PerRun<SaveWriter>()._state->told; }

bool SaveWriter::IsWriterThread() { return writerThread.load() == std::this_thread::get_id(); }

}  // namespace clamber
