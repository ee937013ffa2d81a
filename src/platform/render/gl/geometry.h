// The GPU's side of a render queue: its meshes, its merged geometry and its instances.
#pragma once

#include "platform/render/gl/device.h"
#include "platform/render/render_queue.h"

namespace clamber::gl {

class Geometry {
 public:
  /// What a vertex shader declares to receive a Vertex and an Instance.
  static const char* const kShaderInputs;

  /// Takes the queue of a new frame, and frees the copies of meshes that are gone.
  void Upload(const RenderQueue& queue);

  /// With the program in use.
  void Draw(Device& device, const Batch& batch);

 private:
  struct Buffers {
    Buffers();
    void Fill(const std::vector<Vertex>& vertexData, const std::vector<Mesh::Index>& indexData,
              GLenum usage);

    VertexArray array;
    Buffer vertices{GL_ARRAY_BUFFER};
    Buffer indices{GL_ELEMENT_ARRAY_BUFFER};
  };

  ResourceCache<Buffers> _meshes;
  Buffers _merged;
  Buffer _instances{GL_ARRAY_BUFFER};
};

}  // namespace clamber::gl
