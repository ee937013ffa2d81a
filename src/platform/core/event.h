// A broadcast to any number of handlers, in the order they were added. Handlers may subscribe,
// unsubscribe or destroy the event during a broadcast; one added then is first called by the next.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/core/callback.h"

namespace clamber {

/// Keeps a handler subscribed until it is destroyed, reset or assigned another subscription.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::weak_ptr<bool> subscribed) : _subscribed(std::move(subscribed)) {}
  Subscription(Subscription&&) noexcept = default;
  Subscription& operator=(Subscription&& other) noexcept {
    Reset();
    _subscribed = std::move(other._subscribed);
    return *this;
  }
  ~Subscription() { Reset(); }

  void Reset() {
    if (const auto subscribed = _subscribed.lock()) *subscribed = false;
    _subscribed.reset();
  }

 private:
  std::weak_ptr<bool> _subscribed;
};

template <class... Args>
class Event {
 public:
  using Handler = typename Callback<Args...>::Function;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event() { Clear(); }

  /// Calls `handler` for as long as the subscription is kept and `owner` exists.
  Subscription Subscribe(const Object& owner, Handler handler) {
    return Subscription(Add(Callback<Args...>(owner, std::move(handler))));
  }

  /// The same for a subscriber that is not an Object.
  Subscription Subscribe(Handler handler) {
    return Subscription(Add(Callback<Args...>(std::move(handler))));
  }

  /// Calls `handler` for the rest of `owner`'s life.
  void Listen(const Object& owner, Handler handler) {
    Add(Callback<Args...>(owner, std::move(handler)));
  }

  void Invoke(Args... args) const {
    const std::shared_ptr<const Entries> entries = _entries;
    if (!entries) return;
    for (const auto& entry : *entries) {
      if (entry->subscribed) entry->callback(args...);
    }
  }

  void Clear() {
    if (!_entries) return;
    for (const auto& entry : *_entries) entry->subscribed = false;
    _entries.reset();
  }

 private:
  struct Entry {
    Callback<Args...> callback;
    bool subscribed = true;
  };
  using Entries = std::vector<std::shared_ptr<Entry>>;

  // The list is replaced rather than changed, so that a broadcast can walk the one it started with.
  std::weak_ptr<bool> Add(Callback<Args...> callback) {
    auto entries = std::make_shared<Entries>();
    if (_entries) {
      for (const auto& entry : *_entries) {
        if (entry->subscribed && entry->callback) entries->push_back(entry);
      }
    }
    const auto added = std::make_shared<Entry>();
    added->callback = std::move(callback);
    entries->push_back(added);
    _entries = std::move(entries);
    return std::shared_ptr<bool>(added, &added->subscribed);
  }

  std::shared_ptr<const Entries> _entries;
};

}  // namespace clamber
