/*
 * Checks when handlers stop being called: on the reset of a subscription, the death of an owner,
 * and changes made in the middle of a broadcast.
 */
#include "platform/core/event.h"

#include "support/app_test.h"

namespace clamber {
namespace {

using EventTest = AppTest;

TEST_F(EventTest, AHandlerEndsWithItsSubscriptionOrItsOwner) {
  Event<int> event;
  int sum = 0;
  auto owner = std::make_unique<Object>();
  event.Listen(*owner, [&](int value) { sum += value; });
  Subscription subscription = event.Subscribe([&](int value) { sum += 10 * value; });

  event.Invoke(1);
  subscription.Reset();
  event.Invoke(1);
  owner.reset();
  event.Invoke(1);

  // The first broadcast adds 1 + 10 = 11, the second only the owner's 1, the third nothing: 12.
  EXPECT_EQ(sum, 12);
}

TEST_F(EventTest, ToleratesChangesAndFailuresDuringABroadcast) {
  auto event = std::make_unique<Event<>>();
  std::string calls;
  Subscription removed;
  Subscription added;
  const Subscription first = event->Subscribe([&] {
    removed.Reset();
    added = event->Subscribe([&] { calls += "added "; });
    throw InvalidOperationError("handler failed");
  });
  removed = event->Subscribe([&] { calls += "removed "; });
  const Subscription destroyer = event->Subscribe([&] {
    calls += "destroyer ";
    // Takes the event away under its own broadcast: neither `late` nor `added` may run, and the
    // subscriptions outlive their event.
    event.reset();
  });
  const Subscription late = event->Subscribe([&] { calls += "late "; });

  event->Invoke();

  EXPECT_EQ(calls, "destroyer ");
  ExpectError("handler failed");
}

}  // namespace
}  // namespace clamber
