// The three turns of a level. Listen to one with `GameStatue<ILevelFailed>::Subscribe(this)`; ask
// for one with `DIContainer::GetAsSingle<IMakeFailed>()->MakeFailed()`.
#pragma once

namespace clamber {

class ILevelStarted {
 public:
  virtual ~ILevelStarted() = default;
  virtual void LevelStarted() = 0;
};

class ILevelFailed {
 public:
  virtual ~ILevelFailed() = default;
  virtual void LevelFailed() = 0;
};

class ILevelCompleted {
 public:
  virtual ~ILevelCompleted() = default;
  virtual void LevelCompleted() = 0;
};

class IMakeStarted {
 public:
  virtual ~IMakeStarted() = default;
  virtual void MakeStarted() = 0;
};

class IMakeFailed {
 public:
  virtual ~IMakeFailed() = default;
  virtual void MakeFailed() = 0;
};

class IMakeCompleted {
 public:
  virtual ~IMakeCompleted() = default;
  virtual void MakeCompleted() = 0;
};

}  // namespace clamber
