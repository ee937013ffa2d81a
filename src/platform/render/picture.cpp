/*
 * Draws a model into pixels on the CPU. PictureOf wraps the work in a painter for the texture,
 * which turns the model, rasterises it and resolves each pixel. Raster first finds the nearest
 * triangle at each sample, and only then does Resolve shade, so hidden surfaces cost no shading.
 * Raster keeps a reference to its mesh, which must outlive it.
 */
#include "platform/render/picture.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/render/mesh_builder.h"
#include "platform/render/shading.h"

namespace clamber {
namespace {

/// Samples along each side of a pixel.
constexpr int kOversampling = 2;

/// A square of samples, each remembering the nearest triangle that covers it.
class Raster {
 public:
  // Fits the larger of width and height between the margins. With 512 samples and a margin of
  // 0.04, an extent of 1 becomes 235.52 samples, which leaves 20.48 on either side.
  Raster(const Mesh& mesh, int size, float margin)
      : _mesh(mesh), _size(size), _samples(static_cast<std::size_t>(size) * size) {
    const Bounds& bounds = mesh.bounds();
    const float half = static_cast<float>(size) / 2;
    const float scale = half * (1 - 2 * margin) / std::max(bounds.extents.x, bounds.extents.y);
    for (const Vertex& vertex : mesh.vertices()) {
      // Y is flipped because rows run downwards. Depth keeps its own scale, as only its order
      // matters.
      _points.push_back((vertex.position - bounds.center) * Vec3(scale, -scale, 1) +
                        Vec3(half, half, 0));
    }
    // Needs all the points in place, since Fill looks corners up in them.
    for (int triangle = 0; triangle < mesh.triangleCount(); ++triangle) Fill(triangle);
  }

  [[nodiscard]] std::optional<Vertex> SurfaceAt(int x, int y) const {
    const Sample& sample = _samples[y * _size + x];
    if (sample.triangle < 0) return std::nullopt;
    Vertex point = _mesh.vertices()[Corner(sample.triangle, 0)];
    const Vec3 weights = Weights(sample.triangle, x, y);
    // Only the normal is blended; everything else comes from the first corner, so colour is flat
    // across a triangle. The weights are not divided by the area, so the normal has the right
    // direction but not unit length.
    point.normal = {};
    for (int corner = 0; corner < 3; ++corner) {
      point.normal += _mesh.vertices()[Corner(sample.triangle, corner)].normal * weights[corner];
    }
    return point;
  }

 private:
  struct Sample {
    float depth = std::numeric_limits<float>::max();
    int triangle = -1;
  };

  // Twice the signed area of the three points; the sign tells on which side of the edge the point
  // lies.
  static float Edge(Vec3 from, Vec3 to, Vec3 point) {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
  }

  [[nodiscard]] Mesh::Index Corner(int triangle, int corner) const {
    return _mesh.indices()[triangle * 3 + corner];
  }

  /// The share of each corner at a sample, times twice the area.
  [[nodiscard]] Vec3 Weights(int triangle, int x, int y) const {
    const Vec3 point = Vec3(x, y, 0) + 0.5F;
    const Vec3 a = _points[Corner(triangle, 0)];
    const Vec3 b = _points[Corner(triangle, 1)];
    const Vec3 c = _points[Corner(triangle, 2)];
    // Each corner is weighed by the edge opposite it. For (0,0), (4,0), (0,4) and the sample at
    // (0.5,0.5) this gives 12, 2 and 2, which add up to the area term of 16.
    return {Edge(b, c, point), Edge(c, a, point), Edge(a, b, point)};
  }

  void Fill(int triangle) {
    const Vec3 a = _points[Corner(triangle, 0)];
    const Vec3 b = _points[Corner(triangle, 1)];
    const Vec3 c = _points[Corner(triangle, 2)];
    const float area = Edge(a, b, c);
    // Drops triangles that face away or have no area, and also those whose area is not a number.
    if (!(area > 0)) return;
    // Clamping the box to the raster keeps the sample index below in range.
    const Vec2Int low = glm::max(Vec2Int(glm::min(a, glm::min(b, c))), 0);
    const Vec2Int high = glm::min(Vec2Int(glm::max(a, glm::max(b, c))), _size - 1);
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) {
        const Vec3 weights = Weights(triangle, x, y);
        // A weight of 0 counts as inside, so neighbours leave no gap along a shared edge.
        if (weights.x < 0 || weights.y < 0 || weights.z < 0) continue;
        const float depth = Dot(weights, {a.z, b.z, c.z}) / area;
        Sample& sample = _samples[y * _size + x];
        if (depth < sample.depth) sample = {depth, triangle};
      }
    }
  }

  const Mesh& _mesh;
  int _size;
  std::vector<Vec3> _points;  ///< In samples from the top left, and depth.
  std::vector<Sample> _samples;
};

Pixel Resolve(const Raster& raster, Vec2Int pixel, const Shading& shading,
              const PictureSettings& settings) {
  constexpr int kSamples = kOversampling * kOversampling;
  Vec4 sum;
  for (int i = 0; i < kSamples; ++i) {
    const Vec2Int at = pixel * kOversampling + Vec2Int(i % kOversampling, i / kOversampling);
    const std::optional<Vertex> point = raster.SurfaceAt(at.x, at.y);
    if (!point) continue;
    const Color color =
        settings.silhouette ? *settings.silhouette : shading.Shade(*point, settings.gloss);
    sum += Vec4(color.r, color.g, color.b, 1);
  }
  // Clear pixels are filtered into the outline too, so they must not be black.
  if (sum.w == 0) return Pixel::From(settings.silhouette.value_or(shading.shade).WithAlpha(0));
  // Colour is averaged over the covered samples alone and coverage goes to alpha, so edges do not
  // darken: three of four samples give an alpha of 0.75.
  return Pixel::From({sum.x / sum.w, sum.y / sum.w, sum.z / sum.w, sum.w / kSamples});
}

}  // namespace

TexturePtr PictureOf(std::function<MeshPtr()> model, const PictureSettings& settings) {
  // Captures by value, because the painter outlives this call.
  auto painter = [model = std::move(model), settings](std::span<Pixel> pixels) {
    MeshBuilder builder;
    builder.Append(*model(), {.turn = settings.turn});
    const MeshPtr turned = builder.Build();
    const Raster raster(*turned, settings.size * kOversampling, settings.margin);
    const Shading shading({}, -kForward);
    for (int y = 0; y < settings.size; ++y) {
      for (int x = 0; x < settings.size; ++x) {
        pixels[y * settings.size + x] = Resolve(raster, {x, y}, shading, settings);
      }
    }
  };
  return std::make_shared<Texture>(Vec2Int(settings.size), TextureWrap::Clamp, std::move(painter));
}

}  // namespace clamber
