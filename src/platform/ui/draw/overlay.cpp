/*
 * Collects what the canvases show into a draw list, uploads it and draws it batch by batch with
 * blending and a scissor. World canvases come first, then those on the screen, each group by sort
 * order. Graphics only fill the list, and GL is touched after that. Collecting also adds new
 * glyphs to the atlas, so it has to come before the atlas is uploaded.
 */
#include "platform/ui/draw/overlay.h"

#include <algorithm>
#include <cstddef>
#include <tuple>

#include "platform/core/environment.h"
#include "platform/core/run.h"
#include "platform/render/gl/device.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/draw/draw_list.h"
#include "platform/ui/draw/glyph_atlas.h"
#include "platform/ui/graphic.h"

namespace clamber {
namespace {

// Colours are premultiplied from here on.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aShape;
layout(location = 3) in vec2 aFade;
layout(location = 4) in vec4 aColor;
layout(location = 5) in vec4 aEdgeColor;
uniform vec2 uScreen;
out vec2 vUv;
flat out vec4 vShape;
out vec2 vFade;
out vec4 vColor;
out vec4 vEdgeColor;
void main() {
  gl_Position = vec4(aPosition.xy / uScreen * 2.0 - aPosition.z, 0.0, aPosition.z);
  vUv = aUv;
  vShape = aShape;
  vFade = aFade;
  vColor = vec4(aColor.rgb * aColor.a, aColor.a);
  vEdgeColor = vec4(aEdgeColor.rgb * aEdgeColor.a, aEdgeColor.a);
})";

// Reads neither field nor cut, so it suits only the inside of an uncut sheet.
constexpr std::string_view kPlainShader = R"(
in vec4 vColor;
out vec4 oColor;
void main() { oColor = vColor; })";

// Works with the distance outside the shape in pixels, negative inside. For a box it comes from
// the offset to the centre, for a glyph from the atlas, moved outwards by the outline's width. So
// a border of 3 lies within the box's edge, but an outline of 3 lies around the letter. Blur
// widens the fade: at 9 it runs from 5 pixels inside to 5 outside, which the quad's margin covers.
constexpr std::string_view kFieldShader = R"(
uniform sampler2D uTexture;
in vec2 vUv;
flat in vec4 vShape;
in vec2 vFade;
in vec4 vColor;
in vec4 vEdgeColor;
out vec4 oColor;
void main() {
  vec2 corner = abs(vUv) - vShape.xy + vShape.z;
  float toBox = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - vShape.z;
  float toGlyph = (0.5 - textureLod(uTexture, vUv, 0.0).r) * vShape.z - vShape.w;
  float outside = vShape.x < 0.0 ? toGlyph : toBox;

  float soft = clamp(0.5 - outside / (vFade.x + 1.0), 0.0, 1.0);
  float cover = vFade.x > 0.0 ? soft * soft * (3.0 - 2.0 * soft) : soft;
  float fill = clamp(0.5 - outside - vShape.w, 0.0, 1.0);
  oColor = mix(vEdgeColor, vColor, fill) * (cover * clamp(vFade.y + 0.5, 0.0, 1.0));
})";

// The vertex colour is already premultiplied but the texel is not, so the texel's alpha scales the
// whole product.
constexpr std::string_view kTexturedShader = R"(
uniform sampler2D uTexture;
in vec2 vUv;
in vec2 vFade;
in vec4 vColor;
out vec4 oColor;
void main() {
  vec4 texel = texture(uTexture, vUv);
  oColor = vec4(texel.rgb, 1.0) * vColor * (texel.a * clamp(vFade.y + 0.5, 0.0, 1.0));
})";

// Compared from left to right, and false sorts before true, so world canvases are painted under
// the screen's. The last part differs for each canvas, which settles ties the same way every time.
struct CanvasTurn {
  /// On the screen or not, sort order, nearness to the camera, place among the live canvases.
  std::tuple<bool, int, float, std::size_t> order;
  const Canvas* canvas;
};

/// The list is kept from frame to frame, so that drawing does not allocate.
const std::vector<CanvasTurn>& CanvasesFromTheBack() {
  auto& turns = PerRun<std::vector<CanvasTurn>>();
  turns.clear();
  for (const Canvas* canvas : Canvas::all()) {
    const bool onScreen = canvas->config.space == CanvasSpace::Screen;
    // The third component is the homogeneous depth at the canvas's origin. Negated, a depth of 10
    // sorts before one of 4, so the farther canvas is painted first.
    const float nearness = onScreen ? 0 : -PlacementOf(canvas->gameObject()).toScreen[2].z;
    turns.push_back({{onScreen, canvas->config.sortOrder, nearness, turns.size()}, canvas});
  }
  std::sort(turns.begin(), turns.end(),
            [](const CanvasTurn& a, const CanvasTurn& b) { return a.order < b.order; });
  return turns;
}

void Scissor(const Rect& clip) {
  // Rounds both edges rather than the size, so that clips which share an edge still meet: 10.4 to
  // 20.6 becomes 10 to 21. An inverted clip becomes empty, as GL rejects negative sizes.
  const Vec2Int min = glm::round(clip.min);
  const Vec2Int size = glm::max(Vec2Int(glm::round(clip.max)) - min, 0);
  glScissor(min.x, min.y, size.x, size.y);
}

}  // namespace

void CollectOverlay(DrawList& list) {
  list.Clear();
  const WidgetVisitor draw = [&list](const GameObject& object, const Placement& placement) {
    if (placement.alpha <= 0) return;
    for (const auto& component : object.components()) {
      const auto* graphic = dynamic_cast<const Graphic*>(component.get());
      if (graphic == nullptr || !graphic->isLive()) continue;
      // Placed anew for each graphic, since the one before may have left a cut.
      list.Place(placement);
      graphic->Draw(list, placement);
    }
  };
  for (const CanvasTurn& turn : CanvasesFromTheBack()) VisitWidgets(*turn.canvas, draw);
}

struct Overlay::Resources {
  /// By DrawList::Shading.
  std::array<gl::Program, 3> programs{gl::Program(kVertexShader, kPlainShader),
                                      gl::Program(kVertexShader, kFieldShader),
                                      gl::Program(kVertexShader, kTexturedShader)};
  gl::VertexArray array;
  gl::Buffer vertices{GL_ARRAY_BUFFER};
  gl::Buffer indices{GL_ELEMENT_ARRAY_BUFFER};
  gl::Texture2D atlas;
  std::size_t atlasRevision = 0;
  DrawList list;
};

Overlay::Overlay() : _resources(std::make_unique<Resources>()) {
  using Vertex = DrawList::Vertex;
  // The attributes are recorded in the bound array together with the bound vertex buffer, so both
  // are bound first. Locations count up from 0, so the calls below have to keep the order of the
  // vertex shader's inputs.
  _resources->array.Bind();
  _resources->vertices.Bind();
  auto feed = [location = 0U](int components, GLenum type, std::size_t offset) mutable {
    gl::VertexArray::SetAttribute(location++, components, type, sizeof(Vertex), offset);
  };
  feed(3, GL_FLOAT, offsetof(Vertex, position));
  feed(2, GL_FLOAT, offsetof(Vertex, uv));
  feed(4, GL_FLOAT, offsetof(Vertex, shape));
  feed(2, GL_FLOAT, offsetof(Vertex, fade));
  feed(4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  feed(4, GL_UNSIGNED_BYTE, offsetof(Vertex, edgeColor));
}

Overlay::~Overlay() = default;

void Overlay::Draw(gl::Device& device) {
  Resources& own = *_resources;
  CollectOverlay(own.list);
  if (own.list.batches().empty()) return;

  const GlyphAtlas& atlas = GlyphAtlas::shared();
  // The exchange yields the revision of the last upload, so the picture is sent only when glyphs
  // were added. A frame with no batches returns earlier and leaves the number alone, so nothing is
  // missed.
  if (std::exchange(own.atlasRevision, atlas.revision()) != atlas.revision()) {
    own.atlas.Upload(GlyphAtlas::kSize, GL_RED, atlas.pixels().data());
  }
  // The index buffer's binding belongs to the vertex array, so the array has to be bound before
  // the indices are uploaded.
  own.array.Bind();
  own.vertices.Upload(own.list.vertices());
  own.indices.Upload(own.list.indices());

  glEnable(GL_BLEND);
  // The source factor is one because the shaders have already multiplied colour by alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  for (const DrawList::Batch& batch : own.list.batches()) {
    const gl::Program& program = own.programs[static_cast<int>(batch.shading)];
    program.Use();
    // Uniforms belong to a program, so each one that is used needs the size.
    program.Set("uScreen", Vec2(Screen::size()));
    if (batch.texture != nullptr) {
      device.Bind(*batch.texture);
    } else {
      own.atlas.Bind();
    }
    Scissor(batch.clip);
    device.DrawTriangles(batch.firstIndex, batch.indexCount);
  }
  // A scissor left on would also limit later clears.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
}

}  // namespace clamber
