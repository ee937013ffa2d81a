// Statics that belong to one run of the application. They end when it quits, so that a test can
// quit and start again in one process and find nothing left over.
#pragma once

#include <functional>

namespace clamber {

/// Ends the present run: destroys every PerRun instance, newest first, and resets the statics.
void EndRun();

namespace detail {
void AtEndOfThisRun(void (*cleanUp)());
void AtEndOfEveryRun(std::function<void()> reset);
}  // namespace detail

/// This run's one instance of `T`, made on first use.
template <class T>
T& PerRun() {
  static T* instance = nullptr;
  if (instance == nullptr) {
    instance = new T();
    detail::AtEndOfThisRun([] {
      delete instance;
      instance = nullptr;
    });
  }
  return *instance;
}

/// Gives plain statics their initial values back after each run. Declare it after them:
///
///     static inline bool isStarted = false;
///     static inline const ResetEachRun kReset{isStarted};
///
/// A static Ref needs none, since it turns false with its object.
struct ResetEachRun {
  template <class... Ts>
  explicit ResetEachRun(Ts&... statics) {
    (detail::AtEndOfEveryRun([&statics, initial = statics] { statics = initial; }), ...);
  }
};

}  // namespace clamber
