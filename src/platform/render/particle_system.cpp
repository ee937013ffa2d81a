/*
 * Simulates particles in a routine that runs only while some are in the air or due. Play, Emit and
 * SetRate change what is due and then call Wake, which starts the routine if needed. Each frame
 * Advance moves and ages the particles, drops those that are over, and then emits at the rate.
 * Submit derives size, angle and colour from a particle's age, so none of these is stored back.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/run.h"
#include "platform/core/time.h"
#include "platform/render/render_queue.h"
#include "platform/scene/scene.h"

namespace clamber {
namespace {

/// The first share of its life, over which a particle swells from nothing.
constexpr float kSwellShare = 0.08F;
constexpr float kFlutterPerSpin = 1.7F;
constexpr float kScrapAspect = 0.6F;

struct Seeds {
  std::uint64_t next = 1;
};

}  // namespace

void ParticleSystem::OnCreate() { _random = RandomGenerator(PerRun<Seeds>().next++); }

void ParticleSystem::OnEnable() {
  Drawable::OnEnable();
  // A Play from before it was enabled is not restarted. Wake then picks up its particles, since it
  // does nothing while the system is not live.
  if (config.playOnEnable && !_playing) Play();
  Wake();
}

void ParticleSystem::OnDisable() {
  Drawable::OnDisable();
  _simulation.Stop();
  Stop();
  Clear();
}

void ParticleSystem::Play() {
  // A pure burst does not count as playing. With no burst, rate or duration it does, so that a
  // later SetRate can start the flow.
  _playing = config.burst == 0 || config.rate > 0 || config.duration > 0;
  _playTime = 0;
  Emit(config.burst);
}

void ParticleSystem::Emit(int count) {
  // What exceeds the limit is dropped, not put off: with 250 of 256 in the air, 10 become 6.
  count = std::min(count, config.maxParticles - particleCount());
  for (int i = 0; i < count; ++i) _particles.push_back(MakeParticle());
  Wake();
}

void ParticleSystem::SetRate(float perSecond) {
  config.rate = perSecond;
  Wake();
}

bool ParticleSystem::busy() const {
  return !_particles.empty() || (_playing && (config.rate > 0 || config.duration > 0));
}

void ParticleSystem::Wake() {
  if (isLive() && busy() && !_simulation.running()) _simulation = StartRoutine(SimulateRoutine());
}

Routine ParticleSystem::SimulateRoutine() {
  while (busy()) {
    co_await NextFrame();
    Advance(Time::delta());
  }
  // A system that still plays at rate 0 also gets here, and is kept.
  if (config.destroyWhenDone && !_playing) Destroy(gameObject());
}

void ParticleSystem::Advance(float seconds) {
  // Exponential decay makes drag independent of the frame rate: two half steps keep as much speed
  // as one whole step.
  const float kept = std::exp(-config.drag * seconds);
  for (Particle& particle : _particles) {
    particle.velocity = (particle.velocity + config.acceleration * seconds) * kept;
    particle.position += particle.velocity * seconds;
    particle.age += seconds;
  }
  std::erase_if(_particles, [this](const Particle& particle) { return IsOver(particle); });

  if (!_playing) return;
  // Fractions carry over: a rate of 30 earns half a particle in 1/60 s, so one comes every second
  // frame. At the limit the debt is still paid off, which prevents a flood once there is room.
  for (_owed += config.rate * seconds; _owed >= 1; --_owed) {
    if (particleCount() < config.maxParticles) _particles.push_back(MakeParticle());
  }
  _playTime += seconds;
  if (config.duration > 0 && _playTime >= config.duration) Stop();
}

ParticleSystem::Particle ParticleSystem::MakeParticle() {
  const auto draw = [this](FloatRange range) { return _random.Range(range.min, range.max); };

  Vec3 start = _random.InsideUnitSphere() * config.radius;
  for (int axis = 0; axis < 3; ++axis) start[axis] += config.box[axis] * draw({-0.5F, 0.5F});

  // Evenly over the cap of the sphere that the spread allows.
  const float along = draw({std::cos(config.spread * kDegToRad), 1});
  const float around = draw({0, 2 * kPi});
  // `along` is the cosine of the angle to the direction, so this is the matching sine: 0.6 along
  // leaves 0.8 aside.
  const Vec2 aside = Vec2(std::cos(around), std::sin(around)) * std::sqrt(1 - along * along);
  const Vec3 heading =
      gameObject().rotation() * LookRotation(config.direction) * Vec3(aside, along);

  const int colorCount = static_cast<int>(config.colors.size());
  return {.position = gameObject().TransformPoint(start),
          .velocity = heading * draw(config.speed),
          .color = colorCount == 0 ? kWhite : config.colors[_random.Range(0, colorCount)],
          .size = draw(config.size),
          .angle = config.spin > 0 ? draw({0, 360}) : 0,
          .spin = draw({-config.spin, config.spin}),
          .lifetime = draw(config.lifetime)};
}

bool ParticleSystem::IsOver(const Particle& particle) const {
  const auto holds = [&](const Bounds& volume) { return volume.Contains(particle.position); };
  return particle.age >= particle.lifetime ||
         (!_volumes.empty() && std::none_of(_volumes.begin(), _volumes.end(), holds));
}

void ParticleSystem::Submit(RenderQueue& queue) {
  for (const Particle& particle : _particles) {
    const float life = InverseLerp(0, particle.lifetime, particle.age);
    const float angle = particle.angle + particle.spin * particle.age;
    Vec2 size(particle.size * Lerp(1, config.endSize, life) * SmoothStep(life / kSwellShare));
    if (config.flutter) {
      // The height needs a spin to show: at a constant angle of 0 the sine, and so the height,
      // stays 0.
      size.y *= kScrapAspect * std::abs(std::sin(angle * kFlutterPerSpin * kDegToRad));
    }
    Color color = particle.color * Lerp(kWhite, config.endTint, life);
    // With a fade of 0.3 the alpha is whole until 0.7 of the life and halved at 0.85.
    if (config.fadeOut > 0) color.a *= Clamp01((1 - life) / config.fadeOut);
    queue.AddSprite(config.sprite, particle.position, size, angle, color);
  }
}

}  // namespace clamber
