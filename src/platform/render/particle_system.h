// Small sprites that are thrown out, fly and fade. Particles live in world space and are only for
// show: they touch nothing and never draw on the game's random sequence. A system with none in the
// air and none to emit takes no time.
#pragma once

#include <vector>

#include "platform/core/color.h"
#include "platform/core/random.h"
#include "platform/render/drawable.h"

namespace clamber {

enum class ParticleSprite { Disc, Puff, Square, Star, Ring, Plus, Bubble };

/// Each particle draws its own value between the two.
struct FloatRange {
  float min = 0;
  float max = 0;
};

class ParticleSystem final : public Drawable {
 public:
  struct Config {
    bool playOnEnable = true;
    int burst = 0;                 ///< Emitted at once by Play.
    float rate = 0;                ///< Emitted each second while playing.
    float duration = 0;            ///< Seconds until it stops by itself; 0 for never.
    bool destroyWhenDone = false;  ///< Its object goes when it has stopped and the air is clear.

    // Where particles start and head, in the object's space.
    Vec3 box;          ///< The size of a box to start in,
    float radius = 0;  ///< and a ball around that.
    Vec3 direction = kUp;
    float spread = 180;  ///< The most that a heading differs from `direction`.
    FloatRange speed{1, 2};

    FloatRange lifetime{0.5F, 1};
    Vec3 acceleration;  ///< In the world: gravity, or lift.
    float drag = 0;     ///< Per second.

    ParticleSprite sprite = ParticleSprite::Disc;
    FloatRange size{0.2F, 0.3F};  ///< Width at birth.
    float endSize = 1;            ///< As a factor of that.
    float spin = 0;               ///< The most degrees a second, either way.
    bool flutter = false;         ///< Tumbles like a scrap of paper.
    std::vector<Color> colors;    ///< Each particle takes one; white if there are none.
    Color endTint;                ///< What its colour is multiplied by at the end of its life.
    float fadeOut = 0.3F;         ///< The last share of its life, over which it fades.

    int maxParticles = 256;
  } config;

  /// Emits the burst and goes on at the rate. A system with no rate and no duration then stops.
  void Play();
  /// Stops emitting. The particles in the air live on.
  void Stop() { _playing = false; }
  void Clear() { _particles.clear(); }
  /// Whether playing or not.
  void Emit(int count);
  void SetRate(float perSecond);

  [[nodiscard]] bool isPlaying() const { return _playing; }
  [[nodiscard]] int particleCount() const { return static_cast<int>(_particles.size()); }

  /// Once any world volume is listed, a particle that is in none of them ends.
  void AddVolume(const Bounds& volume) { _volumes.push_back(volume); }

  void Submit(RenderQueue& queue) override;

 private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    Color color;
    float size;
    float angle;
    float spin;
    float lifetime;
    float age = 0;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  [[nodiscard]] bool busy() const;
  void Wake();
  Routine SimulateRoutine();
  void Advance(float seconds);
  Particle MakeParticle();
  [[nodiscard]] bool IsOver(const Particle& particle) const;

  std::vector<Particle> _particles;
  std::vector<Bounds> _volumes;
  RandomGenerator _random;
  RoutineHandle _simulation;
  bool _playing = false;
  float _playTime = 0;
  float _owed = 0;  ///< The fraction of a particle that the rate has earned so far.
};

}  // namespace clamber
