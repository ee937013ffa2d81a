/*
 * Turns the live drawables into a short list of draws. Collect first sets up the view, then lets
 * each drawable call back into AddMesh or AddSprite, which use that view to cull and place. Meshes
 * wait as items, which BatchItems sorts and either instances or merges; sprites go straight into
 * the merged geometry. Batches point into the shared arrays by range, and the next Collect
 * replaces them all.
 */
#include "platform/render/render_queue.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>

#include "platform/core/guarded.h"
#include "platform/render/camera.h"
#include "platform/render/placement.h"
#include "platform/render/shadow_plane.h"
#include "platform/render/sprite_atlas.h"
#include "platform/scene/game_object.h"

namespace clamber {
namespace {

/// Copying up to this many vertices is cheaper than a draw of their own.
constexpr std::size_t kMostMergedVertices = 900;

// Normalises what has no effect, such as gloss on an unlit material, so that surfaces that look
// alike compare equal and can share a draw.
Surface SurfaceOf(const Material& material, Shadows shadows) {
  Surface surface{
      .shadows = material.transparent && shadows == Shadows::Cast ? Shadows::None : shadows,
      .transparent = material.transparent,
      .lit = material.lit,
      .gloss = material.lit ? material.gloss : 0,
      .hollow = material.hollow,
      .texture = material.texture.get(),
      .mask = material.mask && !material.transparent,
      .masked = material.masked && material.transparent};
  // Without a texture the default transform stays, so a differing tile size does not split a
  // batch.
  if (material.texture) surface.uvTransform = {1.0F / material.tileSize, material.textureOffset};
  return surface;
}

}  // namespace

RenderQueue::RenderQueue() : _spriteAtlas(MakeSpriteAtlas()) {}

void RenderQueue::Collect(const Camera& camera, const Lighting::Config& lighting) {
  // A point is in view when each clip coordinate lies between -w and w, so each plane is the w row
  // plus or minus another row. GLM stores columns, hence the transpose.
  const Mat4 rows = glm::transpose(camera.viewProjection());
  _frustum = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
  _ontoShadowPlane = OntoShadowPlane(lighting);
  _planeNormal = lighting.planeNormal;
  _eye = camera.gameObject().pose();

  _surfaces.clear();
  _items.clear();
  _batches.clear();
  // Instance 0 is the identity that merged geometry is drawn with, so real instances start at 1.
  _instances.assign(1, Instance());
  _vertices.clear();
  _indices.clear();
  for (Drawable* drawable : Drawable::all()) {
    Guarded(drawable, [&] { drawable->Submit(*this); });
  }

  // So far the merged geometry holds only sprites. They go over everything else.
  const Batch sprites{.surface = {.transparent = true, .lit = false, .texture = _spriteAtlas.get()},
                      .indexCount = _indices.size()};
  // Comes after the sprite indices are counted, as merging appends to the same array. The sprites'
  // range thus starts at 0, though their batch is drawn last.
  BatchItems();
  if (sprites.indexCount > 0) _batches.push_back(sprites);
}

void RenderQueue::AddMesh(const Mesh& mesh, const Mat4& matrix, const Material* material,
                          Color color, Shadows shadows) {
  static const Material kPlastic;
  if (material == nullptr) material = &kPlastic;
  color = color * material->color;
  // Alpha hides a mesh only if its material is transparent; a solid one is queued even at alpha 0.
  if (mesh.indices().empty() || (material->transparent && color.a <= 0)) return;

  const Surface surface = SurfaceOf(*material, shadows);
  const Bounds bounds = Transformed(mesh.bounds(), matrix);
  const bool casts = surface.shadows == Shadows::Cast;
  // Skips what is scaled to nothing. A flat mesh still has some extent and stays.
  if (bounds.extents == Vec3()) return;
  // A caster out of view is kept if its shadow's box on the plane is in view.
  if (!Sees(bounds) && !(casts && Sees(Transformed(bounds, _ontoShadowPlane)))) return;

  Item item{&mesh, {matrix, color}, IndexOf(surface)};
  if (surface.transparent) {
    item.stage = Stage::Transparent;
    // Negated distance along the view: something 10 away gets -10 and is drawn before something 5
    // away.
    item.turn = -Dot(bounds.center - _eye.position, _eye.rotation * kForward);
  } else if (surface.shadows == Shadows::Receive) {
    item.stage = Stage::Ground;
    // The negated height of the underside: a centre at 2.5 with an extent of 0.5 gives -2, which
    // sorts before a floor at 0.
    item.turn = Dot(bounds.extents, glm::abs(_planeNormal)) - Dot(bounds.center, _planeNormal);
  }
  _items.push_back(item);
}

void RenderQueue::AddSprite(ParticleSprite sprite, Vec3 position, Vec2 size, float degrees,
                            Color color) {
  // Extents are half sizes, so this box reaches a full width each way. A square's corner is only
  // 0.71 widths out, so it fits at any angle.
  if (!Sees({position, Vec3(size.x)})) return;
  const Quat facing = _eye.rotation * AngleAxis(degrees, kForward);
  const auto first = static_cast<Mesh::Index>(_vertices.size());
  for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
    _vertices.push_back({.position = position + facing * Vec3(corner * size / 2.0F, 0),
                         .uv = SpriteUv(sprite, corner),
                         .color = color});
  }
  _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

// Written so that a box that is not a number is never seen.
bool RenderQueue::Sees(const Bounds& bounds) const {
  return std::all_of(_frustum.begin(), _frustum.end(), [&bounds](Vec4 plane) {
    const Vec3 normal(plane);
    // Tests the box's furthest point along the inward normal, so a box is rejected only if it lies
    // wholly outside one plane. Only the sign counts, so the planes need no unit normals.
    return Dot(normal, bounds.center) + Dot(glm::abs(normal), bounds.extents) + plane.w >= 0;
  });
}

std::size_t RenderQueue::IndexOf(const Surface& surface) {
  const auto found = std::find(_surfaces.begin(), _surfaces.end(), surface);
  if (found != _surfaces.end()) return found - _surfaces.begin();
  _surfaces.push_back(surface);
  return _surfaces.size() - 1;
}

bool RenderQueue::DrawsBefore(std::size_t a, std::size_t b) const {
  const auto key = [this](std::size_t index) {
    const Item& item = _items[index];
    // Solid items all have turn 0, so they group by surface and then mesh, which forms the runs.
    // The index settles ties, since std::sort does not keep equal items in order.
    return std::tuple(item.stage, item.turn, item.surface, item.mesh->serial(), index);
  };
  return key(a) < key(b);
}

void RenderQueue::BatchItems() {
  _order.resize(_items.size());
  std::iota(_order.begin(), _order.end(), 0);
  std::sort(_order.begin(), _order.end(), [this](auto a, auto b) { return DrawsBefore(a, b); });

  for (auto from = _order.begin(); from != _order.end();) {
    const Item& first = _items[*from];
    const auto to = std::find_if(from, _order.end(), [&](std::size_t index) {
      return _items[index].surface != first.surface || _items[index].mesh != first.mesh;
    });
    const std::span<const std::size_t> run(from, to);
    const auto mirrored = [this](std::size_t i) { return Mirrors(_items[i].instance.matrix); };
    // Thirty copies of 30 vertices make 900 and are merged; 31 copies are instanced. A mirrored
    // item forces its whole run to merge, because only PlaceGeometry turns its triangles back to
    // face outwards.
    if (run.size() * first.mesh->vertices().size() <= kMostMergedVertices ||
        std::any_of(from, to, mirrored)) {
      _loners.insert(_loners.end(), from, to);
    } else {
      AddInstances(run);
    }

    // Solid loners wait for the rest of their surface; the others must keep their turn.
    from = to;
    if (to == _order.end() || _items[*to].surface != first.surface || first.stage != Stage::Solid) {
      // Solid loners held back past instanced runs end up next to each other, so Merge can put
      // them in one batch.
      for (const std::size_t index : _loners) Merge(_items[index]);
      _loners.clear();
    }
  }
}

void RenderQueue::AddInstances(std::span<const std::size_t> run) {
  const Item& first = _items[run.front()];
  // The first instance is noted before the run is appended, so the range starts at the run's own
  // matrices.
  _batches.push_back({.surface = _surfaces[first.surface],
                      .mesh = first.mesh,
                      .indexCount = first.mesh->indices().size(),
                      .firstInstance = _instances.size(),
                      .instanceCount = run.size()});
  for (const std::size_t index : run) _instances.push_back(_items[index].instance);
}

void RenderQueue::Merge(const Item& item) {
  const Surface& surface = _surfaces[item.surface];
  const std::size_t firstVertex = _vertices.size();
  const std::size_t firstIndex = _indices.size();
  // The last batch can grow only if it is merged geometry of the same surface; its indices then
  // end where the new ones begin.
  if (_batches.empty() || _batches.back().mesh != nullptr || _batches.back().surface != surface) {
    _batches.push_back({.surface = surface, .firstIndex = firstIndex});
  }
  _batches.back().indexCount += item.mesh->indices().size();

  _vertices.insert(_vertices.end(), item.mesh->vertices().begin(), item.mesh->vertices().end());
  for (const Mesh::Index index : item.mesh->indices()) {
    // The mesh counts its vertices from 0, so its indices shift by those already merged.
    _indices.push_back(static_cast<Mesh::Index>(firstVertex) + index);
  }
  // Only the part just appended is placed; earlier vertices are already in world space.
  PlaceGeometry(std::span(_vertices).subspan(firstVertex), std::span(_indices).subspan(firstIndex),
                item.instance.matrix, item.instance.color);
}

}  // namespace clamber
