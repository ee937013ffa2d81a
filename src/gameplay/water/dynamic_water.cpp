/*
 * Simulates a water surface as a row of columns on springs and draws it with two meshes, a front
 * and a top. Splashes change only the velocities of columns; UpdatePhysics turns those into
 * heights on the next step, and UpdateMeshes copies the heights to the vertices. Column positions
 * are relative to the water's object, so world positions are converted on the way in and out.
 */
#include "gameplay/water/dynamic_water.h"

#include "platform/core/time.h"
#include "platform/physics/contact.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"

namespace clamber {
namespace {

/// A column that sinks below this height is put back at this share of the rest height.
constexpr float kFloor = 0.1F;
// The share of each neighbour in a smoothed velocity; the column itself keeps 0.925.
constexpr float kNeighbourWeight = 0.0375F;
constexpr int kSplashRings = 4;

/// A band between two rows of `count` vertices, given the (y, z) of each: the far or upper first.
std::shared_ptr<Mesh> MakeBand(int count, float width, Vec2 firstRow, Vec2 secondRow) {
  std::vector<Vertex> vertices;
  for (int i = 0; i < 2 * count; ++i) {
    const auto column = static_cast<float>(i % count);
    // Needs a count of at least 2, which OnStart ensures, or this would divide by zero. Five
    // vertices over a width of 8 stand 2 apart.
    const float x = width * column / static_cast<float>(count - 1);
    const bool first = i < count;
    vertices.push_back({.position = {x, first ? firstRow : secondRow}, .uv = {column, first}});
  }
  std::vector<Mesh::Index> indices;
  const auto n = static_cast<Mesh::Index>(count);
  for (Mesh::Index k = 0; k + 1 < n; ++k) {
    // Two triangles for each gap between columns. With n = 3 and k = 0 they are (3, 0, 4) and (0,
    // 1, 4), where 3 and 4 lie in the second row.
    indices.insert(indices.end(), {n + k, k, n + k + 1, k, k + 1, n + k + 1});
  }
  auto mesh = std::make_shared<Mesh>(std::move(vertices), std::move(indices));
  mesh->RecalculateNormals();
  return mesh;
}

void Show(MeshRenderer& renderer, MeshPtr mesh, const MaterialPtr& material) {
  renderer.config.mesh = std::move(mesh);
  if (material) renderer.config.material = material;
}

/// Null for what makes no splash.
const RigidBody* SplashingBody(const Collider& collider) {
  const auto* body = collider.gameObject().Find<RigidBody>();
  // Planted limbs are kinematic, so they make no splash.
  return body != nullptr && !body->isKinematic() && !collider.isTrigger() ? body : nullptr;
}

}  // namespace

// A point exactly on the edge is outside, so a radius of 0 holds nothing.
bool DynamicWater::PointInsideCircle(Vec2 point, Vec2 center, float radius) {
  return SqrLength(point - center) < radius * radius;
}

// Gives the world height of the nearest column at or to the left of posX, without blending: with
// columns at 0, 2 and 4, a point at 3 gets the one at 2. Beyond the right end the last column
// answers; left of the first, the result is a plain 0.
float DynamicWater::GetVerticeY(float posX) const {
  const Vec3 origin = gameObject().position();
  for (auto column = _columns.rbegin(); column != _columns.rend(); ++column) {
    if (column->top.x <= posX - origin.x) return column->top.y + origin.y;
  }
  return 0;
}

void DynamicWater::OnStart() {
  if (config.quality < 2) throw ArgumentOutOfRangeError("Water needs at least two columns");
  const float y = config.sizeY;
  const float z = config.offsetZ;
  _front = MakeBand(config.quality, config.sizeX, {y, z}, {0, z});
  // The near row shares its height and z with the front's upper row, so the two meshes meet along
  // that edge.
  _top = MakeBand(config.quality, config.sizeX, {y, -z}, {y, z});
  Show(*config.meshRendererFront, _front, config.frontMaterial);
  Show(*config.meshRendererTop, _top, config.topMaterial);
  for (int i = 0; i < config.quality; ++i) {
    // The first row of the front is the upper one, so every column starts at the rest height.
    _columns.push_back({.top = Vec2(_front->vertices()[i].position)});
  }
}

void DynamicWater::OnStep() {
  if (_columns.empty()) return;
  _timer -= Time::step();
  UpdatePhysics();
  // The index comes from config.quality, which must therefore stay as it was when OnStart built
  // the columns.
  if (_timer < 0) RandomSplash(_columns[_random.Range(0, config.quality)].top, config.forceWaves);
  Bezie();
  UpdateMeshes();
}

void DynamicWater::OnTriggerEnter(const Contact& contact) {
  const RigidBody* body = SplashingBody(contact.other);
  if (body == nullptr || body->velocity().y >= 0) return;
  if (config.bubbleTrailGO) AttachBubbles(contact.other, *body);
  Splash(contact.other, *body);
}

// The reverse of entering: only a rising body splashes here, and its upward velocity lifts the
// columns.
void DynamicWater::OnTriggerExit(const Contact& contact) {
  const RigidBody* body = SplashingBody(contact.other);
  if (body != nullptr && body->velocity().y > 0) Splash(contact.other, *body);
}

// Works per step, without Time::step(), so the constants depend on the physics rate. Height moves
// by the old velocity before the new acceleration counts: a level surface at 2.5, at rest, with
// sizeY 2 and springconstant 0.02 stays at 2.5 for one step, then drops to 2.49.
void DynamicWater::UpdatePhysics() {
  for (Column& column : _columns) {
    const float acceleration =
        -(config.springconstant * (column.top.y - config.sizeY) + column.velocity * config.damping);
    column.top.y += column.velocity;
    if (column.top.y < kFloor) column.top.y = config.sizeY * kFloor;
    column.velocity += acceleration;
  }
  for (std::size_t i = 1; i < _columns.size(); ++i) {
    // What one column gains its neighbour loses. With spread 0.1 and heights 2 and 2.5, the left
    // gains 0.05 and the right loses 0.05.
    const float delta = config.spread * (_columns[i].top.y - _columns[i - 1].top.y);
    _columns[i - 1].velocity += delta;
    _columns[i].velocity -= delta;
  }
}

void DynamicWater::Bezie() {
  for (std::size_t i = 1; i + 1 < _columns.size(); ++i) {
    // Works in place from left to right, so the left neighbour is already smoothed: velocities 0,
    // 1, 0, 0 become 0, 0.925, about 0.035, 0. The end columns lack a neighbour and are left
    // alone.
    _columns[i].velocity = (1 - 2 * kNeighbourWeight) * _columns[i].velocity +
                           kNeighbourWeight * (_columns[i - 1].velocity + _columns[i + 1].velocity);
  }
}

void DynamicWater::UpdateMeshes() {
  const std::span<Vertex> front = _front->EditVertices();
  const std::span<Vertex> top = _top->EditVertices();
  const std::size_t count = _columns.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Both rows of the top follow the columns, but only the upper row of the front, whose lower
    // row stays at 0.
    front[i].position.y = top[i].position.y = top[count + i].position.y = _columns[i].top.y;
  }
}

void DynamicWater::RandomSplash(Vec2 point, float force) {
  _timer = config.periodWaves;
  PushColumns(point, config.sizeWaves, force);
}

void DynamicWater::Splash(const Collider& collider, const RigidBody& body) {
  const Bounds bounds = collider.bounds();
  // The radius is the full width of the collider, so the push reaches half a width past each side.
  // A velocity of -4 with factor 0.01 and mass 2 gives a force of -0.08, which pushes down.
  PushColumns({bounds.center.x - gameObject().position().x, config.sizeY}, bounds.size().x,
              body.velocity().y * config.collisionVelocityFactor * body.mass());
}

// Each ring that holds the column's top adds a quarter of the force, so the push fades outwards.
// With radius 2 the rings are 2, 1.5, 1 and 0.5; a top 1.2 away lies in two and gets half.
void DynamicWater::PushColumns(Vec2 point, float radius, float force) {
  for (Column& column : _columns) {
    for (int ring = kSplashRings; ring > 0; --ring) {
      const float ringRadius = radius * static_cast<float>(ring) / kSplashRings;
      // Rings shrink from here on, so no later one can hold the column either.
      if (!PointInsideCircle(column.top, point, ringRadius)) break;
      column.velocity += force / kSplashRings;
    }
  }
}

void DynamicWater::AttachBubbles(const Collider& collider, const RigidBody& body) {
  const Vec3 underside = body.position() - kUp * collider.bounds().extents.y;
  // Made a child of the body, so that the trail travels with it.
  auto& bubbles =
      Instantiate(config.bubbleTrailGO, underside, {}, &body.gameObject()).Get<ParticleSystem>();
  for (const Ref<Collider>& volume : config.boxColliders) bubbles.AddVolume(volume->bounds());
}

}  // namespace clamber
