// An event whose subscribers are objects that implement the listener interface `T`. One that
// subscribes during a broadcast is reached by that same broadcast.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/core/ref.h"

namespace clamber {

template <class T>
class InterfaceEvent {
 public:
  /// A listener that subscribes twice is called twice.
  void Subscribe(Ref<T> listener) { _subscribers.emplace_back(Required(listener)); }

  void Unsubscribe(Ref<T> listener) {
    const auto found = std::find(_subscribers.begin(), _subscribers.end(), Required(listener));
    if (found != _subscribers.end()) found->reset();
    CloseGaps();
  }

  void UnsubscribeAll() { _subscribers.clear(); }

  /// Forgets the listeners that were destroyed without unsubscribing.
  void CleanNulls() {
    for (auto& subscriber : _subscribers) {
      if (subscriber && !*subscriber) subscriber.reset();
    }
    CloseGaps();
  }

  /// Destroyed listeners included.
  [[nodiscard]] int count() const {
    return static_cast<int>(std::count_if(_subscribers.begin(), _subscribers.end(),
                                          [](const auto& entry) { return entry.has_value(); }));
  }

  /// Calls `action(T&)` for each living listener. An error ends the broadcast.
  template <class Action>
  void Invoke(Action action) {
    const Broadcast broadcast(*this);
    for (std::size_t i = 0; i < _subscribers.size(); ++i) {
      if (const Ref<T> listener = _subscribers[i].value_or(nullptr)) action(*listener);
    }
  }

 private:
  struct Broadcast {
    explicit Broadcast(InterfaceEvent& source) : event(source) { ++event._broadcasts; }
    ~Broadcast() {
      --event._broadcasts;
      event.CloseGaps();
    }
    InterfaceEvent& event;
  };

  static Ref<T> Required(Ref<T> listener) {
    if (!listener) throw ArgumentNullError("The listener is missing");
    return listener;
  }

  void CloseGaps() {
    if (_broadcasts == 0) std::erase(_subscribers, std::nullopt);
  }

  /// One that leaves during a broadcast leaves a gap, so that its neighbour is not skipped.
  std::vector<std::optional<Ref<T>>> _subscribers;
  int _broadcasts = 0;
};

}  // namespace clamber
