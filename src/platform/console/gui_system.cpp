/*
 * Runs ImGui as a single widget on a canvas of its own. The first GuiComponent to be enabled
 * creates it, and it is switched off while the list of components is empty. In each late update it
 * feeds ImGui the input, lets the components draw and renders the result to ImGui's draw data;
 * Draw later converts that to the renderer's triangles. Components register touch areas during the
 * pass, and Covers answers from them until the next one. ImGui counts y from the top, so positions
 * are flipped on the way in and out.
 */
#include "platform/console/gui_system.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

#include <imgui.h>

#include "platform/core/environment.h"
#include "platform/core/guarded.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/render/texture.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"

namespace clamber {
namespace {

constexpr int kSortOrder = 1000;
constexpr float kShortestPass = 1e-4F;  // ImGui insists that time moves.

// Pairs ImGui's keys with the platform's. OnCreate registers our key codes as indices into ImGui's
// key table, and FeedInput fills the table at those same indices.
constexpr std::array<std::pair<ImGuiKey, Key>, 8> kEditingKeys{{
    {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Delete, Key::Delete},
    {ImGuiKey_Enter, Key::Enter},
    {ImGuiKey_Escape, Key::Escape},
    {ImGuiKey_LeftArrow, Key::Left},
    {ImGuiKey_RightArrow, Key::Right},
    {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},
}};

/// ImGui counts y from the top, and screen points from the bottom.
Vec2 Flipped(float x, float y) { return {x, static_cast<float>(Screen::size().y) - y}; }

// Flipping swaps top and bottom, so the lower left corner comes from the bottom edge. On a screen
// 1000 high, top 0 and bottom 200 become y from 800 to 1000.
Rect ScreenRect(float left, float top, float right, float bottom) {
  return {Flipped(left, bottom), Flipped(right, top)};
}

std::shared_ptr<const Texture> BakeFont(ImFontAtlas& atlas) {
  ImFontConfig settings;
  settings.OversampleH = 1;
  atlas.TexGlyphPadding = 4;  // Room for the smaller sizes to be sampled without bleeding.
  atlas.AddFontFromFileTTF((Folders::fonts() + "/text.ttf").c_str(), GuiSystem::kFontSize,
                           &settings);
  unsigned char* pixels = nullptr;
  Vec2Int size;
  atlas.GetTexDataAsRGBA32(&pixels, &size.x, &size.y);
  auto texture = std::make_shared<Texture>(size);
  const std::span<Pixel> target = texture->EditPixels();
  // The length is taken from the texture, so a Pixel has to be four bytes in RGBA order, as the
  // atlas delivers them.
  std::memcpy(static_cast<void*>(target.data()), pixels, target.size_bytes());
  // Frees ImGui's own copy of the pixels; the glyph measures needed for laying out text remain.
  atlas.ClearTexData();
  return texture;
}

ScreenVertex ToScreenVertex(const ImDrawVert& vertex) {
  // The shift brings the wanted channel to the lowest byte, and the cast drops the rest.
  const auto channel = [&](int shift) { return static_cast<std::uint8_t>(vertex.col >> shift); };
  return {Flipped(vertex.pos.x, vertex.pos.y),
          {vertex.uv.x, vertex.uv.y},
          {channel(IM_COL32_R_SHIFT), channel(IM_COL32_G_SHIFT), channel(IM_COL32_B_SHIFT),
           channel(IM_COL32_A_SHIFT)}};
}

}  // namespace

void GuiSystem::Add(GuiComponent& component) {
  if (!_instance) {
    GameObject& object = CreateObject("Gui");
    KeepAcrossLoads(object);
    object.Add<Canvas>({.sortOrder = kSortOrder, .aboveInset = false});
    _instance = object.AddChild("Picture").Add<GuiSystem>();
  }
  _instance->_components.emplace_back(component);
  // Undoes the switching off that Remove does when the last component leaves.
  _instance->SetEnabled(true);
}

void GuiSystem::Remove(const GuiComponent& component) {
  // The system may be gone before the last component is disabled, and then there is no list to
  // leave.
  if (!_instance) return;
  std::erase_if(_instance->_components, [&](const auto& live) { return live.get() == &component; });
  if (_instance->_components.empty()) _instance->SetEnabled(false);
}

// Takes ImGui's coordinates and stores screen points. The instance is used unchecked, so this may
// be called only while a system exists, as it does during OnGui.
void GuiSystem::TakeTouches(GuiRect rect) {
  _instance->_touchAreas.push_back(
      ScreenRect(rect.x, rect.y, rect.x + rect.width, rect.y + rect.height));
}

GuiSystem::~GuiSystem() {
  if (_context != nullptr) ImGui::DestroyContext(_context);
}

// The highest order puts the GUI pass after the other late updates, so overlays show what those
// have settled.
int GuiSystem::executionOrder() const { return std::numeric_limits<int>::max(); }

void GuiSystem::OnCreate() {
  _context = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  // Without a file name ImGui neither loads nor saves window settings on disk.
  io.IniFilename = nullptr;
  for (const auto& [theirs, ours] : kEditingKeys) io.KeyMap[theirs] = static_cast<int>(ours);
  // Baked lines blur when the atlas is sampled at another size.
  io.Fonts->Flags |= ImFontAtlasFlags_NoBakedLines | ImFontAtlasFlags_NoMouseCursors;
  _font = BakeFont(*io.Fonts);
}

void GuiSystem::FeedInput() {
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = {static_cast<float>(Screen::size().x), static_cast<float>(Screen::size().y)};
  // A frame of no length is passed on as 0.0001 seconds.
  io.DeltaTime = std::max(Time::realDelta(), kShortestPass);

  // A finger that was down before the GUI appeared is not a press on it.
  _pointerDown = Input::pointerPressed() || (_pointerDown && Input::pointerHeld());
  const Vec2 pointer = Flipped(Input::pointerPosition().x, Input::pointerPosition().y);
  io.MousePos = {pointer.x, pointer.y};
  io.MouseDown[0] = _pointerDown;
  io.MouseWheel = Input::wheel();

  // Written for each listed key in every pass, so one that is not pressed in this frame counts as
  // released.
  for (const auto& key : kEditingKeys) {
    io.KeysDown[static_cast<int>(key.second)] = Input::KeyPressed(key.second);
  }
  io.AddInputCharactersUTF8(Input::typedText().c_str());
}

void GuiSystem::OnLateUpdate() {
  // NewFrame works from the input fields, so they have to be filled before it.
  FeedInput();
  // Emptied only now, so that until this pass touches are tested against the areas of the picture
  // last drawn.
  _touchAreas.clear();
  ImGui::NewFrame();

  // Gui's boxes and buttons lie in one invisible window that fills the screen.
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
  ImGui::Begin("Screen", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                   ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollWithMouse |
                   ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoFocusOnAppearing);
  // Begin has already used both values; popping them here leaves windows that components open with
  // their own padding and border.
  ImGui::PopStyleVar(2);
  // A copy, since a click may close or open a view.
  for (const auto& component : std::vector(_components)) {
    // An earlier component in this loop may have destroyed or disabled this one after the copy was
    // made.
    if (!component || !component->isLive()) continue;
    // The address serves as the ID, so equal captions in two components do not clash.
    ImGui::PushID(component.get());
    Guarded(component.get(), [&] { component->OnGui(); });
    ImGui::PopID();
  }
  ImGui::End();

  ImGui::Render();
  // A click in this pass may have closed the last component, whose removal disables this system
  // and clears the flag. Setting it to true regardless would leave the closed view on the screen.
  _hasPicture = isLive();
}

// Leaves no invisible area that still takes touches, and makes a finger held across the gap count
// as no press when the GUI returns.
void GuiSystem::OnDisable() {
  _touchAreas.clear();
  _pointerDown = false;
  _hasPicture = false;
}

void GuiSystem::Draw(DrawList& list, const Placement&) const {
  if (!_hasPicture) return;
  // The draw data stays valid until the next NewFrame, so the picture can be drawn after the pass
  // has ended.
  const ImDrawData& picture = *ImGui::GetDrawData();
  for (const ImDrawList* layer : std::span(picture.CmdLists, picture.CmdListsCount)) {
    // The buffer is kept between calls to save allocations, and converted once per layer since its
    // commands share the vertices.
    _vertices.resize(layer->VtxBuffer.size());
    std::transform(layer->VtxBuffer.begin(), layer->VtxBuffer.end(), _vertices.begin(),
                   ToScreenVertex);
    for (const ImDrawCmd& command : layer->CmdBuffer) {
      const ImVec4& clip = command.ClipRect;
      // Each command draws its own run of the layer's indices. They count from the layer's first
      // vertex, because ImGui uses vertex offsets only if a backend declares support, which
      // OnCreate does not.
      list.AddTriangles(_vertices, {layer->IdxBuffer.Data + command.IdxOffset, command.ElemCount},
                        *_font, ScreenRect(clip.x, clip.y, clip.z, clip.w));
    }
  }
}

// Only the registered areas count, not the placement, so touches elsewhere pass through although
// the GUI's window fills the screen.
bool GuiSystem::Covers(const Placement&, Vec2 screenPoint) const {
  return std::any_of(_touchAreas.begin(), _touchAreas.end(),
                     [screenPoint](const Rect& area) { return area.Contains(screenPoint); });
}

}  // namespace clamber
