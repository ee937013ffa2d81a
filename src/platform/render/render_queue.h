// What one frame shows, boiled down to few draws. Whatever cannot be seen, nor its shadow, is left
// out; a mesh that appears often becomes instances; and the odd small ones that look alike are
// merged into one mesh. It needs no graphics context, and allocates nothing once it has grown.
#pragma once

#include <array>
#include <vector>

#include "platform/render/lighting.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"

namespace clamber {

class Camera;

/// All of a material that two things must share to be drawn together.
struct Surface {
  Shadows shadows = Shadows::None;
  bool transparent = false;
  bool lit = true;
  float gloss = 0;
  float hollow = 0;
  const Texture* texture = nullptr;
  Vec4 uvTransform{1, 1, 0, 0};  ///< Scale, then offset.
  bool mask = false;
  bool masked = false;

  bool operator==(const Surface&) const = default;
};

struct Instance {
  Mat4 matrix{1};
  Color color;
};

/// One draw: a range of indices, for each of a range of instances.
struct Batch {
  Surface surface;
  const Mesh* mesh = nullptr;  ///< Null for the queue's merged geometry.
  std::size_t firstIndex = 0;
  std::size_t indexCount = 0;
  std::size_t firstInstance = 0;
  std::size_t instanceCount = 1;
};

class RenderQueue {
 public:
  RenderQueue();

  /// Replaces the contents with what `camera` sees of the live drawables.
  void Collect(const Camera& camera, const Lighting::Config& lighting);

  // For Drawable::Submit. The mesh has to last until the frame is drawn.
  void AddMesh(const Mesh& mesh, const Mat4& matrix, const Material* material, Color color,
               Shadows shadows);
  void AddSprite(ParticleSprite sprite, Vec3 position, Vec2 size, float degrees, Color color);

  /// In drawing order.
  [[nodiscard]] const std::vector<Batch>& batches() const { return _batches; }
  [[nodiscard]] const std::vector<Instance>& instances() const { return _instances; }
  /// In world space, and drawn with the first instance, which changes nothing.
  [[nodiscard]] const std::vector<Vertex>& mergedVertices() const { return _vertices; }
  [[nodiscard]] const std::vector<Mesh::Index>& mergedIndices() const { return _indices; }

 private:
  enum class Stage {
    Solid,
    Ground,       ///< By its underside, top layer first: it fills the screen and is dear to shade.
    Transparent,  ///< From far to near.
  };

  struct Item {
    const Mesh* mesh;
    Instance instance;
    std::size_t surface;  ///< In _surfaces.
    Stage stage = Stage::Solid;
    float turn = 0;  ///< The order within the stage.
  };

  [[nodiscard]] bool Sees(const Bounds& bounds) const;
  [[nodiscard]] bool DrawsBefore(std::size_t a, std::size_t b) const;
  std::size_t IndexOf(const Surface& surface);
  void BatchItems();
  void AddInstances(std::span<const std::size_t> run);
  void Merge(const Item& item);

  std::array<Vec4, 6> _frustum;  ///< Planes that face inwards.
  Mat4 _ontoShadowPlane{1};
  Vec3 _planeNormal;
  Pose _eye;
  TexturePtr _spriteAtlas;

  std::vector<Surface> _surfaces;
  std::vector<Item> _items;
  std::vector<std::size_t> _order;
  std::vector<std::size_t> _loners;  ///< Items waiting to be merged.

  std::vector<Batch> _batches;
  std::vector<Instance> _instances;
  std::vector<Vertex> _vertices;
  std::vector<Mesh::Index> _indices;
};

}  // namespace clamber
