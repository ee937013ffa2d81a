// A scene singleton that is in one status at a time.
#pragma once

#include "engine/injection/mono_singleton.h"
#include "engine/status/game_statue.h"

namespace clamber {

template <class T>
class StatueManager : public MonoSingleton<T> {
 public:
  [[nodiscard]] int executionOrder() const override { return kExecutionOrder; }

 protected:
  /// Null before the first switch.
  [[nodiscard]] IGameStatue* gameStatue() const { return _gameStatue; }

  /// Ends the present status and starts `statue`, even if they are the same. The subclass owns it.
  void SwitchToStatue(IGameStatue& statue) {
    if (_gameStatue != nullptr) _gameStatue->End();
    _gameStatue = &statue;
    statue.Start();
  }

 private:
  static constexpr int kExecutionOrder = -200;

  IGameStatue* _gameStatue = nullptr;
};

}  // namespace clamber
