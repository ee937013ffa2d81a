/*
 * Binds textures through a cache that uploads them on demand, and issues the indexed draws while
 * counting them.
 */
#include "platform/render/gl/device.h"

namespace clamber::gl {

void Device::BeginFrame() {
  _textures.DropUnused();
  _stats = {};
}

void Device::Bind(const Texture& texture, int unit) {
  const auto upload = [&texture](Texture2D& copy) {
    copy.Upload(texture.size(), GL_RGBA, texture.pixels().data());
    const GLint wrap = texture.wrap() == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // Wrapping is a property of the bound texture, so this relies on Upload() having bound the
    // copy.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  };
  // An upload binds at unit 0, so the copy still has to be bound to the unit asked for.
  _textures.Get(texture, upload).Bind(unit);
}

void Device::DrawTriangles(std::size_t firstIndex, std::size_t indexCount, std::size_t instances) {
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                          BufferOffset(firstIndex * sizeof(GLuint)),
                          static_cast<GLsizei>(instances));
  ++_stats.drawCalls;
  // 36 indices in 10 instances count as 36 / 3 * 10 = 120 triangles.
  _stats.triangles += static_cast<int>(indexCount / 3 * instances);
}

}  // namespace clamber::gl
