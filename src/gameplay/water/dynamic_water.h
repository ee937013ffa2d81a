// A rectangle of water whose surface is a row of springs. Bodies that fall in or jump out push
// them, small random waves keep them alive, and each passes its motion on to its neighbours. The
// object's origin is the bottom left corner. Swimming is the limbs' business, which know water by
// its tag.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/random.h"
#include "platform/render/material.h"
#include "platform/scene/scene.h"

namespace clamber {

class Collider;
class Mesh;
class MeshRenderer;
class RigidBody;

class DynamicWater final : public Component {
 public:
  /// Speeds and forces are in units per physics step, whatever its length.
  struct Config {
    float sizeX = 1;
    float sizeY = 1;            ///< The height of the surface at rest.
    float offsetZ = 0;          ///< Of the front face. The top strip reaches as far the other way.
    int quality = 2;            ///< The number of columns. At least 2.
    MaterialPtr frontMaterial;  ///< Null leaves the renderer its own.
    MaterialPtr topMaterial;
    Ref<MeshRenderer> meshRendererFront;
    Ref<MeshRenderer> meshRendererTop;
    std::vector<Ref<Collider>> boxColliders;  ///< The volume, outside which bubbles burst.

    float springconstant = 0.02F;
    float damping = 0.1F;
    float spread = 0.1F;  ///< The share of a height difference that a neighbour is given.
    float collisionVelocityFactor = 0.01F;  ///< A splash's force per unit of momentum.
    float periodWaves = 0.1F;               ///< Seconds between random waves.
    float forceWaves = 0.01F;
    float sizeWaves = 1;     ///< The radius of a random wave.
    Template bubbleTrailGO;  ///< Has a ParticleSystem. Empty for no bubbles.
  } config;

  static bool PointInsideCircle(Vec2 point, Vec2 center, float radius);

  /// The world height of the nearest column at or left of the world's `posX`, or 0 if there is
  /// none.
  [[nodiscard]] float GetVerticeY(float posX) const;

 private:
  struct Column {
    Vec2 top;
    float velocity = 0;
  };

  void OnStart() override;
  void OnStep() override;
  void OnTriggerEnter(const Contact& contact) override;
  void OnTriggerExit(const Contact& contact) override;

  void UpdatePhysics();
  /// Smooths each column's speed with those of its neighbours.
  void Bezie();
  void UpdateMeshes();

  void RandomSplash(Vec2 point, float force);
  void Splash(const Collider& collider, const RigidBody& body);
  void PushColumns(Vec2 point, float radius, float force);
  void AttachBubbles(const Collider& collider, const RigidBody& body);

  std::vector<Column> _columns;
  std::shared_ptr<Mesh> _front;
  std::shared_ptr<Mesh> _top;
  float _timer = 0;  ///< Until the next random wave.
  RandomGenerator _random;
};

}  // namespace clamber
