#include <algorithm>

#include "e2e/game_test.h"
#include "factory/employees/employee.h"
#include "factory/employees/employee_checkpoint.h"
#include "factory/production/production_factory.h"
#include "platform/core/time.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "playtest/factory_journeys.h"
#include "playtest/full_factory.h"

namespace clamber::meta {
namespace {

constexpr float kSoakSeconds = 30 * 60;

/// Looks over the staff once a second and keeps the worst that it has seen, in seconds.
class Foreman final : public Component {
 public:
  int longestWalk = 0;
  int longestGatePassage = 0;
  int longestIdleMachine = 0;
  std::size_t mostStaff = 0;

 private:
  template <class T>
  struct Spell {
    Ref<T> who;
    int seconds = 0;
  };

  /// Counts a second for each of `now`, forgets all others, and answers the longest spell.
  template <class T>
  static int Count(std::vector<Spell<T>>& spells, const std::vector<Ref<T>>& now) {
    std::vector<Spell<T>> going;
    int longest = 0;
    for (const Ref<T>& who : now) {
      const auto before = std::ranges::find(spells, who, &Spell<T>::who);
      going.push_back({who, before == spells.end() ? 1 : before->seconds + 1});
      longest = std::max(longest, going.back().seconds);
    }
    spells = std::move(going);
    return longest;
  }

  void OnStart() override { StartRoutine(Watch()); }

  Routine Watch() {
    const auto machines = FindAll<ProductionFactory>();
    const Ref<EmployeeCheckpoint> gate = FindFirst<EmployeeCheckpoint>();
    for (;;) {
      auto walking = FindAll<Employee>();
      mostStaff = std::max(mostStaff, walking.size());
      // Whoever has worked is on the way home until it is gone, even while it stands.
      std::erase_if(walking, [](const auto& employee) {
        return !employee->config.agent->hasPath() && !employee->finishedWork();
      });
      longestWalk = std::max(longestWalk, Count(_walks, walking));

      std::vector passing{gate->passingEmployee()};
      std::erase(passing, nullptr);
      longestGatePassage = std::max(longestGatePassage, Count(_passages, passing));

      auto idle = machines;
      std::erase_if(idle, [](const auto& machine) { return machine->isWorking(); });
      longestIdleMachine = std::max(longestIdleMachine, Count(_pauses, idle));
      co_await Seconds(1);
    }
  }

  std::vector<Spell<Employee>> _walks;
  std::vector<Spell<Employee>> _passages;
  std::vector<Spell<ProductionFactory>> _pauses;
};

using FactorySoakTest = GameTest;

TEST_F(FactorySoakTest, TwelveMachinesRunForHalfAnHourWithNobodyStuck) {
  playtest::BuildFullFactory(Launch({.fps = 30}));
  // After a long absence all jobs end at once, so the half hour starts with a rush on the gate.
  playtest::KeepSupplied(*game, 60);
  playtest::LeaveFactory(*game);
  game->MoveClock(3600);
  playtest::EnterFactory(*game);
  ASSERT_EQ(FindAll<ProductionFactory>().size(), 12);
  const auto& foreman = CreateObject("Foreman").Add<Foreman>();
  int jobs = 0;
  ProductionFactory::onSpawnMoney().Listen(foreman, [&jobs](DroppedMoney&) { ++jobs; });

  playtest::KeepSupplied(*game, kSoakSeconds);

  EXPECT_LT(foreman.longestWalk, 40) << "The longest road takes 15 s, and that rush adds 10";
  EXPECT_LT(foreman.longestGatePassage, 10);
  EXPECT_LT(foreman.longestIdleMachine, 240) << "Free machines are served at random";
  EXPECT_LT(foreman.mostStaff, 25);
  EXPECT_GT(jobs, 250);
}

}  // namespace
}  // namespace clamber::meta
