/*
 * Checks that a scene's installers fill a container and that components get their dependencies
 * from it before their OnCreate. `Receiver` notes what it had at that moment, `ClockInstaller`
 * supplies the bindings, and the first test brings in receivers by three routes. The second uses a
 * container by itself, for the rules on how many bindings a lookup accepts.
 */
#include "platform/injection/scene_context.h"
#include "support/app_test.h"

namespace clamber {
namespace {

struct Clock final : Component {};

struct Receiver final : Component, Injectable {
  [[nodiscard]] int executionOrder() const override { return -200; }
  void Construct(Container& container) override {
    ++constructions;
    clock = container.Get<Clock>();
  }
  // Noted here because a clock injected later would look the same by the time the test checks.
  void OnCreate() override { hadClockWhenCreated = static_cast<bool>(clock); }

  Ref<Clock> clock;
  int constructions = 0;
  bool hadClockWhenCreated = false;
};

struct ClockInstaller final : Installer {
  void InstallBindings(Container& container) override {
    container.Bind<Clock>(gameObject().Get<Clock>());
    container.BindFactory<Receiver>();
  }
};

using ContainerTest = AppTest;

TEST_F(ContainerTest, SceneObjectsAndFactoryProductsAreInjectedBeforeTheyAreCreated) {
  const GameObject& scene = Instantiate([](GameObject& root) {
    root.AddChild("Early").Add<Receiver>();
    root.AddChild("Hidden").Add<Receiver>().gameObject().SetActive(false);
    root.Add<Clock>();
    root.Add<SceneContext>({.installers = {root.Add<ClockInstaller>()}});
  });
  // Inactive until now; its receiver must still have the clock when it is created, and be
  // constructed only once.
  scene.FindChild("Hidden")->SetActive(true);
  const auto& factory = scene.Get<SceneContext>().container().Get<TemplateFactory<Receiver>>();
  factory.Create([](GameObject& root) { root.Add<Receiver>(); });

  const auto receivers = FindAll<Receiver>();
  ASSERT_EQ(receivers.size(), 3);
  for (const auto& receiver : receivers) {
    EXPECT_TRUE(receiver->hadClockWhenCreated) << receiver->Describe();
    EXPECT_EQ(receiver->constructions, 1);
  }
}

TEST_F(ContainerTest, BindingsAccumulateInOrderAndASingleMustBeAlone) {
  Container container;
  EXPECT_THROW((void)container.Get<Clock>(), InvalidOperationError);
  EXPECT_THROW(container.Bind<Clock>(nullptr), InvalidOperationError);

  const Ref<Clock> first = CreateObject("First").Add<Clock>();
  const Ref<Clock> second = CreateObject("Second").Add<Clock>();
  container.BindAll<Clock>({second, first, second});
  // Order and duplicates are kept, and the refused null has left no binding behind.
  EXPECT_THAT(container.GetAll<Clock>(), testing::ElementsAre(second, first, second));

  GameObject& receiver = CreateObject("Receiver");
  receiver.Add<Receiver>();
  // Three bindings are as wrong for `Get` as none, but here the error is reported and not thrown
  // to the caller.
  container.Inject(receiver);
  ExpectError("exactly one binding of Clock");
}

}  // namespace
}  // namespace clamber
