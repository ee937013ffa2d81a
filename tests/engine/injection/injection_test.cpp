/*
 * Checks the dependency container, the list that injects into it, broadcasts to listeners, and the
 * manager singleton with its statuses. A service's Inject registers it both as the single
 * instance, where the latest wins, and in the list for its type, where it joins the others. The
 * tests often destroy an object between registering and use, since the containers keep Refs that
 * can turn empty.
 */
#include "engine/injection/di_container.h"
#include "engine/injection/injector_dependencies.h"
#include "engine/status/core_manager.h"
#include "platform/core/time.h"
#include "support/app_test.h"

namespace clamber {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;

class Service final : public Component, public IDependency {
 public:
  void Inject() override {
    DIContainer::RegisterAsSingle<Service>(this);
    DIContainer::Register<Service>(this);
  }
  int calls = 0;
};

class InjectionTest : public AppTest {
 protected:
  static Ref<Service> NewService() { return CreateObject("service").Add<Service>(); }

  const Ref<Service> a = NewService();
  const Ref<Service> b = NewService();
  const Ref<Service> c = NewService();
};

TEST_F(InjectionTest, InjectsLivingDependenciesInOrderAndTheLastSingleWins) {
  // The null and the game object, which is no dependency, are dropped, and the repeated `a` is
  // kept: a, c, a, b make 4, so index 4 is out of range.
  const InjectorDependencies list(std::vector<Ref<Object>>{a, c, nullptr, a->gameObject(), a, b});
  EXPECT_EQ(list.count(), 4);
  EXPECT_THROW(list[4], ArgumentOutOfRangeError);
  DestroyImmediately(c->gameObject());

  list.InjectAll();

  EXPECT_EQ(DIContainer::GetAsSingle<Service>(), b);
  // `a` was injected twice but is listed once, as Register takes no duplicates; `c` died before
  // InjectAll and is skipped.
  EXPECT_THAT(DIContainer::Bind<Service>(), ElementsAre(a, b));
}

TEST_F(InjectionTest, ANullSingleIsRefusedAndTheEarlierOneStays) {
  a->Inject();
  EXPECT_THAT([] { DIContainer::RegisterAsSingle<Service>(nullptr); },
              ThrowsMessage<NullReferenceError>("eventObject has a null value!..."));
  EXPECT_EQ(DIContainer::GetAsSingle<Service>(), a);
  DIContainer::ResetSingleton<Service>();
  EXPECT_FALSE(DIContainer::GetAsSingle<Service>());
}

TEST_F(InjectionTest, ARangeKeepsDuplicatesAndAsSingletonSkipsGaps) {
  // Unlike Register, a range is taken as it is, with its null and its repeat. AsSingleton then
  // returns the first living entry.
  DIContainer::RegisterRange<Service>({nullptr, b, b});
  EXPECT_EQ(DIContainer::Bind<Service>().size(), 3U);
  EXPECT_EQ(DIContainer::AsSingleton(DIContainer::Bind<Service>()), b);
  DIContainer::Clear<Service>();
  EXPECT_FALSE(DIContainer::AsSingleton(DIContainer::Bind<Service>()));
}

TEST_F(InjectionTest, ABroadcastSkipsTheDestroyedUntilTheyAreCleaned) {
  InterfaceEvent<Service> event;
  for (const auto& listener : {a, c, a}) event.Subscribe(listener);
  EXPECT_THROW(event.Subscribe(nullptr), ArgumentNullError);
  DestroyImmediately(c->gameObject());

  event.Invoke([](Service& listener) { ++listener.calls; });

  // `a` subscribed twice and is called twice. The dead `c` still counts until CleanNulls drops it,
  // and Unsubscribe removes one entry of `a`, so the count goes 3, 2, 1.
  EXPECT_EQ(a->calls, 2);
  EXPECT_EQ(event.count(), 3);
  event.CleanNulls();
  event.Unsubscribe(a);
  EXPECT_EQ(event.count(), 1);
}

TEST_F(InjectionTest, ListenersMayComeAndGoDuringABroadcast) {
  InterfaceEvent<Service> event;
  event.Subscribe(a);
  event.Subscribe(b);
  std::vector<Ref<Service>> reached;
  event.Invoke([&](Service& listener) {
    reached.emplace_back(listener);
    if (&listener != a.get()) return;
    // Removing the running listener must not make the broadcast skip `b`, and `c`, added
    // meanwhile, is reached in the same broadcast.
    event.Unsubscribe(a);
    event.Subscribe(c);
  });
  EXPECT_THAT(reached, ElementsAre(a, b, c));
}

class Manager final : public CoreManager<Manager> {
 public:
  using StatueManager::SwitchToStatue;
  float scaleAtSetUp = 0;

 private:
  // Notes the time scale at set-up, which shows whether time was already running again by then.
  void OnInitialize() override { scaleAtSetUp = Time::scale(); }
};

struct Status final : IGameStatue {
  Status(std::string statusName, std::string& log) : name(std::move(statusName)), trace(log) {}
  void Start() override { trace += "+" + name; }
  void End() override { trace += "-" + name; }
  std::string name;
  std::string& trace;
};

using CoreManagerTest = AppTest;

TEST_F(CoreManagerTest, BecomesTheSingletonAndSetsTimeRunning) {
  EXPECT_THAT([] { Manager::instance(); },
              ThrowsMessage<ObjectNotFoundException>("The object is not found..."));
  // Time is stopped first, so a scale of 1 at set-up proves that the manager restarted it.
  Timer::PauseGame();

  GameObject& first = CreateObject("first");
  first.Add<Manager>();
  auto& second = CreateObject("second").Add<Manager>();
  RunFrames();

  EXPECT_EQ(&Manager::instance(), &second);
  EXPECT_EQ(first.Get<Manager>().scaleAtSetUp, 1);
  EXPECT_FLOAT_EQ(Time::step(), 0.02F);
  EXPECT_TRUE(Screen::keepAwake());
  // The later manager had taken over as the instance; once it is destroyed, the earlier one is
  // found again.
  DestroyImmediately(second.gameObject());
  EXPECT_EQ(&Manager::instance().gameObject(), &first);
}

TEST_F(CoreManagerTest, EndsAStatusBeforeStartingTheNextEvenIfItIsTheSame) {
  std::string trace;
  Status a("a", trace);
  Status b("b", trace);
  auto& manager = CreateObject("manager").Add<Manager>();
  // Going from `b` to `b` is a full switch, which gives the closing "-b+b".
  for (Status* status : {&a, &b, &b}) manager.SwitchToStatue(*status);
  EXPECT_EQ(trace, "+a-a+b-b+b");
}

}  // namespace
}  // namespace clamber
