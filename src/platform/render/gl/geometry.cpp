/*
 * Puts a render queue's vertices, indices and instances into GPU buffers and draws its batches
 * from them. Upload() must come first in a frame, since it fills the merged geometry and the
 * instances that Draw() reads. A mesh with a batch of its own is uploaded only when Draw() meets
 * it and its copy is missing or out of date.
 */
#include "platform/render/gl/geometry.h"

#include <cstddef>

namespace clamber::gl {
namespace {

// These are the locations in kShaderInputs, so the two must change together. The matrix takes four
// locations, 5 to 8, which puts the tint at 9.
enum Attribute : GLuint { Position, Normal, Uv, VertexColor, Glow, FirstOfInstance };

/// An instance arrives as the four columns of its matrix and its colour.
constexpr GLuint kInstanceVectors = sizeof(Instance) / sizeof(Vec4);

}  // namespace

const char* const Geometry::kShaderInputs = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in float glow;
layout(location = 5) in mat4 model;
layout(location = 9) in vec4 tint;
)";

Geometry::Buffers::Buffers() {
  // The array comes first, because it records the index buffer and the attribute pointers that are
  // set while it is bound.
  array.Bind();
  vertices.Bind();
  indices.Bind();
  VertexArray::SetAttribute(Position, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  VertexArray::SetAttribute(Normal, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
  VertexArray::SetAttribute(Uv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
  VertexArray::SetAttribute(VertexColor, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, color));
  VertexArray::SetAttribute(Glow, 1, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, glow));
  // Advances these once per instance instead of once per vertex. Their pointers are left to
  // Draw(), as they differ from batch to batch.
  for (GLuint i = 0; i < kInstanceVectors; ++i) glVertexAttribDivisor(FirstOfInstance + i, 1);
}

void Geometry::Buffers::Fill(const std::vector<Vertex>& vertexData,
                             const std::vector<Mesh::Index>& indexData, GLenum usage) {
  // Uploading indices binds their buffer, which would otherwise replace the index buffer of
  // whichever array was bound.
  array.Bind();
  vertices.Upload(vertexData, usage);
  indices.Upload(indexData, usage);
}

void Geometry::Upload(const RenderQueue& queue) {
  _meshes.DropUnused();
  _merged.Fill(queue.mergedVertices(), queue.mergedIndices(), GL_STREAM_DRAW);
  _instances.Upload(queue.instances());
}

void Geometry::Draw(Device& device, const Batch& batch) {
  const auto fill = [&batch](Buffers& copy) {
    copy.Fill(batch.mesh->vertices(), batch.mesh->indices(), GL_STATIC_DRAW);
  };
  (batch.mesh != nullptr ? _meshes.Get(*batch.mesh, fill) : _merged).array.Bind();

  // OpenGL ES 3.0 cannot start a draw at an instance other than the first.
  _instances.Bind();
  // The pointers start at the batch's own instances instead. With instances of 80 bytes, the
  // colour (i = 4) of a batch starting at instance 3 is at 3 * 80 + 4 * 16 = 304. The instance
  // buffer is bound after the mesh, whose upload binds another vertex buffer.
  for (GLuint i = 0; i < kInstanceVectors; ++i) {
    VertexArray::SetAttribute(FirstOfInstance + i, 4, GL_FLOAT, sizeof(Instance),
                              batch.firstInstance * sizeof(Instance) + i * sizeof(Vec4));
  }
  device.DrawTriangles(batch.firstIndex, batch.indexCount, batch.instanceCount);
}

}  // namespace clamber::gl
