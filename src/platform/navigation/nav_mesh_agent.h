// A character that finds its own way over the scene's NavMeshSurface, stepping round other agents,
// and turns to face where it goes. It moves its object; move it by Warp, or while it is stopped.
#pragma once

#include "platform/scene/game_object.h"

namespace clamber {

class Crowd;
class NavMeshSurface;

class NavMeshAgent final : public Component {
 public:
  struct Config {
    float radius = 0.35F;
    float speed = 3.5F;             ///< Units a second.
    float acceleration = 16;        ///< Units a second, each second.
    float angularSpeed = 540;       ///< Degrees a second.
    float stoppingDistance = 0.1F;  ///< It has arrived when it is this near.
  } config;

  /// Puts it on the nearest ground to `position`, standing and with no destination.
  void Warp(Vec3 position);

  /// Its own position until one is set. One that cannot be reached is got as near to as possible.
  [[nodiscard]] Vec3 destination() const { return _destination; }
  void SetDestination(Vec3 destination);

  /// From SetDestination until it has arrived.
  [[nodiscard]] bool hasPath() const { return _hasPath; }
  /// Along the path; 0 without one.
  [[nodiscard]] float remainingDistance() const;
  /// Exactly zero when it has no path or is stopped.
  [[nodiscard]] Vec3 velocity() const { return _velocity; }

  /// A stopped agent keeps its destination, leaves its object alone and is in nobody's way. It
  /// resumes from the nearest ground to wherever its object is by then.
  void SetStopped(bool stopped);

 private:
  friend class NavMeshSurface;

  void OnEnable() override;
  void OnDisable() override;

  [[nodiscard]] Crowd* crowd() const;
  void Join();
  void Leave();
  void RequestPath();
  void FollowCrowd();

  Ref<NavMeshSurface> _surface;  ///< Set while it is in the crowd.
  int _slot = 0;
  Vec3 _destination;
  Vec3 _velocity;
  bool _hasPath = false;
  bool _stopped = false;
};

}  // namespace clamber
