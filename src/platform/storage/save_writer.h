// The one thread that puts saves on the disk, so that no frame waits for a write, a sync or a
// rename; it also sets damaged files aside, in line with the saves. A save is the whole new text of
// a file, and saves land in the order in which they were made, so that a kill may lose the last of
// them but never an earlier one without a later one.
//
// A newer text of a file replaces its older one only while that is the last save waiting: it then
// lands just where the older would have. Behind a save of another file it waits its turn, since
// that save may depend on the older text (a price taken after the purchase that it pays for), and
// the newer text may be what a later save depends on. Only when far more are waiting than a game
// makes in minutes (a disk that stays full) does each file keep its newest text alone, but for the
// saves made InOrder; a kill while those land may then leave files that disagree.
//
// A save that fails holds back only the later saves of its file, and those made InOrder after it:
// the others land past it. It is tried again with the next save, and every few seconds, until it
// lands. The game's thread hears of failures from Update, which never waits for the writer; each
// cause is logged once, not at each try.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/storage/durable_file.h"

namespace clamber {

/// Why saves cannot be written at present, in terms that a player can act on.
enum class SaveFailure {
  None,
  DiskFull,
  ReadOnly,  ///< The folder or the file may not be written to.
  InTheWay,  ///< Something that is not a file has the name of a file that a save needs.
  DiskError,
};

class SaveWriter {
 public:
  /// While one lives, each save made on the game's thread lands only after those made before it
  /// in the same InOrder, even while one of them cannot: for a price, which may not be taken unless
  /// what it buys is saved. Those inside another are the outer one's.
  class InOrder {
   public:
    InOrder();
    InOrder(const InOrder&) = delete;
    InOrder& operator=(const InOrder&) = delete;
    ~InOrder();

   private:
    bool _isOutermost;
  };

  /// Hands the whole new text of `path` to the writer. `old` is what becomes of the text that is on
  /// the disk when this lands.
  static void Write(std::string path, std::string text, OldText old);

  /// Renames the damaged file at `path` to a new name beside it (see SetFileAside), in line with
  /// the saves, so that none made later can replace it first. `problem` says what is wrong with it;
  /// the game's thread logs where it went.
  static void SetAside(std::string path, std::string problem);

  /// Waits until every save made so far has landed, or failed since the last try, or waits for
  /// one that has.
  static void WaitUntilIdle();

  /// Waits until every save has landed, trying each failed one once more, and stops the thread.
  /// What still fails then is lost, and logged, with what waited for it.
  static void Finish();

  /// For the game's thread, once a frame: logs what the writer found, and every few seconds of
  /// `realSeconds` lets it try a failed save again.
  static void Update(float realSeconds);

  /// Why saves fail, as of the last Update; None while they land.
  [[nodiscard]] static SaveFailure failure();

  /// The writer's thread, for the checks that a frame never touches the disk.
  [[nodiscard]] static bool IsWriterThread();

  SaveWriter();
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;
  ~SaveWriter();

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace clamber
