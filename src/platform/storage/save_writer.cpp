#include "platform/storage/save_writer.h"

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <deque>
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
  bool isBeingWritten = false;
  bool isSetAside = false;
};

/// A damaged file that the writer has set aside, for the game's thread to log.
struct SetAsideFile {
  std::string path;
  std::string problem;
  std::string aside;
};

/// What the writer has to tell the game's thread.
struct News {
  std::string path;
  SaveFailure failure;  ///< None: saves land again.
  std::string problem;
};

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
  bool isFailing = false;
  bool mayTryAgain = false;  ///< Lets a failed save be tried once more.
  SaveFailure lastFailure = SaveFailure::None;
  std::string lastProblem;
  std::vector<News> news;
  std::vector<FolderLock::Replacement> replaced;
  std::vector<SetAsideFile> setAside;

  // The writer thread's own.
  FolderWatch folders;

  // The game thread's own.
  SaveFailure told = SaveFailure::None;
  float sinceTry = 0;

  [[nodiscard]] bool isIdle() const {
    return waiting.empty() || (isFailing && !mayTryAgain && !waiting.front().isBeingWritten);
  }

  void Run() {
    writerThread = std::this_thread::get_id();
    std::unique_lock lock(mutex);
    for (;;) {
      wake.wait(lock, [this] { return isStopping || !isIdle(); });
      if (isIdle()) {
        writerThread = std::thread::id();
        return;
      }
      mayTryAgain = false;
      // A copy: while it is written, newer saves may come, and too many of them may compact the
      // line. The first save stays first all the same.
      waiting.front().isBeingWritten = true;
      const Pending first = waiting.front();
      lock.unlock();
      std::optional<FolderLock::Replacement> replacement = folders.FindReplaced(first.path);
      std::optional<std::system_error> error;
      std::optional<std::string> aside;
      try {
        if (first.isSetAside) {
          aside = SetFileAside(first.path);
        } else {
          ReplaceFile(first.path, first.text, first.old);
        }
        folders.Saw(first.path);
      } catch (const InTheWayError& failed) {
        error = std::system_error(failed.code(), "the folder " + failed.path() + " is in the way");
      } catch (const std::system_error& failed) {
        error = failed;
      } catch (const std::exception& failed) {
        error = std::system_error(EIO, std::generic_category(), failed.what());
      }
      // Whatever took a damaged file away has done the job.
      if (first.isSetAside && error && error->code() == std::errc::no_such_file_or_directory) {
        error.reset();
      }
      lock.lock();
      if (replacement) replaced.push_back(*std::move(replacement));
      if (aside) setAside.push_back({first.path, first.text, *std::move(aside)});
      waiting.front().isBeingWritten = false;
      if (error) {
        const SaveFailure failure = Classify(error->code());
        if (!isFailing || failure != lastFailure) {
          news.push_back({first.path, failure, error->what()});
        }
        isFailing = true;
        lastFailure = failure;
        lastProblem = error->what();
      } else {
        waitingBytes -= first.text.size();
        waiting.pop_front();
        if (std::exchange(isFailing, false)) news.push_back({first.path, SaveFailure::None, {}});
      }
      idle.notify_all();
    }
  }

  /// Keeps the newest text of each file, where it stands in line. The save being written stays.
  void Compact() {
    std::set<std::string> seen;
    std::deque<Pending> kept;
    for (auto save = waiting.rbegin(); save != waiting.rend(); ++save) {
      if (!save->isSetAside && !seen.insert(save->path).second && !save->isBeingWritten) continue;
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
        !last->isSetAside) {
      waitingBytes -= last->text.size();
      last->text = std::move(text);
    } else {
      waiting.push_back({std::move(path), std::move(text), old, false, isSetAside});
    }
    if (waitingBytes > kMostWaitingBytes) Compact();
    // A new save is the moment to try a failed one again.
    mayTryAgain = true;
    sinceTry = 0;
    if (!thread.joinable()) thread = std::thread([this] { Run(); });
    wake.notify_one();
  }

  void Finish() {
    {
      const std::scoped_lock lock(mutex);
      if (!thread.joinable()) return;
      isStopping = true;
      mayTryAgain = true;
      wake.notify_one();
    }
    thread.join();
    // A folder replaced meanwhile is saved again, by the thread once more.
    while (TellReplaced()) {
      if (thread.joinable()) thread.join();
    }
    // What is lost is told once, below.
    if (!waiting.empty())
      std::erase_if(news, [](const News& each) { return each.failure != SaveFailure::None; });
    Update(0);
    const std::scoped_lock lock(mutex);
    if (!waiting.empty()) {
      Log::Error("{} could not be saved before quitting ({}), and is lost with {} saves after it.",
                 waiting.front().path, lastProblem, waiting.size() - 1);
    }
    waiting.clear();
    waitingBytes = 0;
    isStopping = isFailing = mayTryAgain = false;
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
      told = isFailing ? lastFailure : SaveFailure::None;
      sinceTry += realSeconds;
      if (isFailing && sinceTry >= kRetrySeconds) {
        sinceTry = 0;
        mayTryAgain = true;
        wake.notify_one();
      }
    }
    for (const SetAsideFile& each : setAsideNow) {
      Log::Warning("{} is damaged ({}). It is kept as {}.", each.path, each.problem, each.aside);
    }
    for (const News& each : taken) {
      if (each.failure == SaveFailure::None) {
        Log::Info("{} is saved again, and so is all that waited for it.", each.path);
      } else {
        Log::Error("{} could not be saved ({}). It is kept, and saved as soon as the disk lets it.",
                   each.path, each.problem);
      }
    }
  }
};

SaveWriter::SaveWriter() : _state(std::make_unique<State>()) {}

SaveWriter::~SaveWriter() { _state->Finish(); }

void SaveWriter::Write(std::string path, std::string text, OldText old) {
  PerRun<SaveWriter>()._state->Write(std::move(path), std::move(text), old);
}

void SaveWriter::WaitUntilIdle() {
  State& state = *PerRun<SaveWriter>()._state;
  std::unique_lock lock(state.mutex);
  state.idle.wait(lock, [&state] { return state.isIdle(); });
}

void SaveWriter::Finish() { PerRun<SaveWriter>()._state->Finish(); }

void SaveWriter::Update(float realSeconds) { PerRun<SaveWriter>()._state->Update(realSeconds); }

void SaveWriter::SetAside(std::string path, std::string problem) {
  PerRun<SaveWriter>()._state->Write(std::move(path), std::move(problem), OldText::Drop, true);
}

SaveFailure SaveWriter::failure() { return PerRun<SaveWriter>()._state->told; }

bool SaveWriter::IsWriterThread() { return writerThread.load() == std::this_thread::get_id(); }

}  // namespace clamber
