/*
 * Walks agents over a small floor with a wall and checks their paths, their speed and where they
 * come to rest. The fixture builds the floor and the wall before each test, `AgentAt` puts agents
 * on them, and the tests run frames and then look at the objects' positions.
 */
#include "platform/navigation/nav_mesh_agent.h"

#include <cmath>

#include "platform/navigation/nav_mesh_surface.h"
#include "platform/scene/scene.h"
#include "support/app_test.h"

namespace clamber {
namespace {

/// A floor 20 across, with a wall across its middle from x = -4 to 4.
class NavMeshAgentTest : public AppTest {
 protected:
  NavMeshAgentTest() {
    // The quarter turn lays the side of 8 along x, so the wall covers x from -4 to 4 and z from -1
    // to 1.
    CreateObject("Wall", {}, Euler(0, 90, 0)).Add<NavMeshObstacle>({.size = {2, 2, 8}});
    CreateObject("Floor").Add<NavMeshSurface>({.floors = {{{0, -0.5F, 0}, {10, 0.5F, 10}}}});
  }

  static NavMeshAgent& AgentAt(Vec3 position) {
    return CreateObject("Agent", position).Add<NavMeshAgent>();
  }
};

TEST_F(NavMeshAgentTest, WalksRoundAnObstacleFacingItsWayAndComesToRest) {
  NavMeshAgent& agent = AgentAt({0.5F, 0, -5});
  const GameObject& body = agent.gameObject();
  agent.SetDestination({0.5F, 0, 5});
  EXPECT_GT(agent.remainingDistance(), 9) << "It must not seem to have arrived before it plans";

  RunSeconds(0.5F);
  EXPECT_GT(Dot(body.forward(), Normalized(agent.velocity())), 0.99F);
  // Bounded, so that an agent that never arrives fails the checks below and does not hang the
  // test.
  for (int frame = 0; frame < 400 && agent.hasPath(); ++frame) {
    RunFrames();
    // Keeps 0.2 clear of the wall's faces at x = 4 and z = 1.
    ASSERT_TRUE(std::abs(body.position().x) > 4.2F || std::abs(body.position().z) > 1.2F);
    ASSERT_LE(Length(agent.velocity()), agent.config.speed + 0.01F);
  }

  EXPECT_LE(Distance(body.position(), {0.5F, 0, 5}), agent.config.stoppingDistance);
  EXPECT_EQ(agent.velocity(), Vec3());
  EXPECT_EQ(agent.remainingDistance(), 0);
}

TEST_F(NavMeshAgentTest, GetsAsNearAsItCanToADestinationInsideAnObstacle) {
  NavMeshAgent& agent = AgentAt({0, 0, -6});
  agent.SetDestination({0, 0, -0.5F});
  RunSeconds(3);
  EXPECT_FALSE(agent.hasPath());
  // The wall's near face is at z = -1, and the agent stops about half a unit short of it.
  EXPECT_NEAR(agent.gameObject().position().z, -1.5F, 0.2F);
}

TEST_F(NavMeshAgentTest, TwoWalkingHeadOnPassEachOther) {
  NavMeshAgent& left = AgentAt({-6, 0, 6});
  NavMeshAgent& right = AgentAt({6, 0, 6});
  left.SetDestination({6, 0, 6});
  right.SetDestination({-6, 0, 6});
  for (int frame = 0; frame < 360; ++frame) {
    RunFrames();
    ASSERT_GT(Distance(left.gameObject().position(), right.gameObject().position()), 0.6F);
  }
  EXPECT_NEAR(left.gameObject().position().x, 6, 0.2F);
  EXPECT_NEAR(right.gameObject().position().x, -6, 0.2F);
}

TEST_F(NavMeshAgentTest, AStoppedAgentCanBeCarriedOffAndResumesFromThere) {
  NavMeshAgent& agent = AgentAt({-6, 0, -6});
  agent.SetDestination({6, 0, -6});
  agent.SetStopped(true);
  // One unit off the floor and 11 along the way: a stopped agent must neither drop nor walk back.
  agent.gameObject().SetPosition({5, 1, -6});
  RunSeconds(0.2F);
  EXPECT_EQ(agent.gameObject().position(), Vec3(5, 1, -6));

  agent.SetStopped(false);
  RunSeconds(1);
  EXPECT_LT(Distance(agent.gameObject().position(), {6, 0, -6}), 0.2F);
}

TEST_F(NavMeshAgentTest, DestroyedAgentsGiveUpTheirPlaces) {
  // One round more than there are places, so if none were given back the last agent would find
  // none.
  for (int i = 0; i <= NavMeshSurface::Config().maxAgents; ++i) {
    DestroyImmediately(AgentAt({0, 0, 5}).gameObject());
  }
}

}  // namespace
}  // namespace clamber
