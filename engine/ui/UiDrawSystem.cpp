#include "engine/ui/UiDrawSystem.h"

#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>
#include <imgui_internal.h>

#include <array>
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/gl/GpuResources.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiDrawList.h"

namespace engine {
namespace {

// Fonts are rasterised at a few sizes; text is drawn from the nearest size at or above the one
// asked for, scaled down, which keeps large titles crisp and small labels sharp.
constexpr std::array<float, 5> kFontSizes = {16, 24, 36, 56, 84};

struct FontSet {
  std::array<ImFont*, kFontSizes.size()> sizes{};
  std::vector<char> file;  // the font's bytes, which the atlas reads without owning them; empty for the built-in font

  ImFont* Pick(float size) const {
    for (size_t i = 0; i < kFontSizes.size(); ++i) {
      if (kFontSizes[i] >= size) return sizes[i];
    }
    return sizes.back();
  }
};

ImU32 ToImColor(Color c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }
ImVec2 Min(const Rect& r) { return {r.x, r.y}; }
ImVec2 Max(const Rect& r) { return {r.xMax(), r.yMax()}; }

// A font file the resource reader refused (missing, too large, damaged) is replaced by the
// built-in font: the atlas asserts on a font it cannot parse.
FontSet LoadFonts(ImFontAtlas& atlas, const std::string& folder, const std::string& file) {
  FontSet set;
  const std::optional<std::string> bytes = Resources::ReadFile(folder + "/" + file, ResourceKind::Font);
  if (bytes) {
    set.file.assign(bytes->begin(), bytes->end());
  } else {
    Log::Warning("gui: font ", file, " cannot be used from ", folder, ", using the built-in font");
  }
  for (size_t i = 0; i < kFontSizes.size(); ++i) {
    ImFontConfig config;
    config.OversampleH = 2;
    config.FontDataOwnedByAtlas = false;
    if (!set.file.empty()) {
      set.sizes[i] =
          atlas.AddFontFromMemoryTTF(set.file.data(), static_cast<int>(set.file.size()), kFontSizes[i], &config);
    }
    if (!set.sizes[i]) {
      config.SizePixels = kFontSizes[i];
      set.sizes[i] = atlas.AddFontDefault(&config);
    }
  }
  return set;
}

// Splits text into lines that fit the width, breaking at spaces (and at '\n').
std::vector<std::string_view> WrapLines(ImFont& font, float size, std::string_view text, float width) {
  std::vector<std::string_view> lines;
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end) {
    const char* wrap = font.CalcWordWrapPositionA(size / font.FontSize, p, end, width);
    if (wrap == p) wrap = p + 1;  // a single glyph wider than the box still moves on
    const char* newline = static_cast<const char*>(memchr(p, '\n', static_cast<size_t>(wrap - p)));
    const char* lineEnd = newline ? newline : wrap;
    lines.emplace_back(p, static_cast<size_t>(lineEnd - p));
    p = newline ? newline + 1 : wrap;
    while (!newline && p < end && *p == ' ') ++p;
  }
  return lines;
}

float AlignOffset(float free, int column) { return column == 0 ? 0 : (column == 1 ? free * 0.5f : free); }

// Half of an anti-aliased edge's fringe along the mean of two edges' normals, as ImGui's own
// filled shapes make it (the mean lengthened where the edges turn, up to a limit).
ImVec2 FringeOffset(ImVec2 n0, ImVec2 n1, float fringe) {
  ImVec2 d((n0.x + n1.x) * 0.5f, (n0.y + n1.y) * 0.5f);
  const float length2 = d.x * d.x + d.y * d.y;
  if (length2 > 0.000001f) {
    const float scale = std::min(1.0f / length2, 100.0f);
    d = ImVec2(d.x * scale, d.y * scale);
  }
  return ImVec2(d.x * fringe * 0.5f, d.y * fringe * 0.5f);
}

// A rounded rectangle filled around a hole inside it: the outline and its anti-aliased fringe as
// ImGui's own fill draws them, the inside only up to the hole's edges. Each corner's arc fans out
// from the hole's nearest corner; between the arcs, the straight sides meet the hole's in quads.
void FillAround(ImDrawList& list, const UiDrawCommand& c) {
  const ImVec2 a = Min(c.rect), b = Max(c.rect), h0 = Min(c.hole), h1 = Max(c.hole);
  const float r = std::min({c.radius, (b.x - a.x) * 0.5f - 1, (b.y - a.y) * 0.5f - 1});
  const std::array<ImVec2, 4> centres{ImVec2(a.x + r, a.y + r), ImVec2(b.x - r, a.y + r), ImVec2(b.x - r, b.y - r),
                                      ImVec2(a.x + r, b.y - r)};
  const std::array<ImVec2, 4> holeCorners{h0, ImVec2(h1.x, h0.y), h1, ImVec2(h0.x, h1.y)};
  constexpr std::array<std::array<int, 2>, 4> kArcs{{{6, 9}, {9, 12}, {0, 3}, {3, 6}}};  // twelfths of a turn
  std::array<int, 5> firstOf{};
  list.PathClear();
  for (size_t k = 0; k < 4; ++k) {
    firstOf[k] = list._Path.Size;
    list.PathArcToFast(centres[k], r, kArcs[k][0], kArcs[k][1]);
  }
  firstOf[4] = list._Path.Size;
  const int n = list._Path.Size;
  const ImVec2* p = list._Path.Data;
  const bool feathered = (list.Flags & ImDrawListFlags_AntiAliasedFill) != 0;
  const ImU32 col = ToImColor(c.color), clear = col & ~IM_COL32_A_MASK;
  const ImVec2 uv = list._Data->TexUvWhitePixel;

  std::vector<ImVec2> normals(static_cast<size_t>(n));
  for (int i0 = n - 1, i1 = 0; i1 < n; i0 = i1++) {
    float dx = p[i1].x - p[i0].x, dy = p[i1].y - p[i0].y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length > 0) dx /= length, dy /= length;
    normals[static_cast<size_t>(i0)] = ImVec2(dy, -dx);
  }
  // Vertices: each outline point inset and outset by half the fringe, then the hole's corners.
  list.PrimReserve((n - 4 + 8) * 3 + (feathered ? n * 6 : 0), n * 2 + 4);
  const auto base = static_cast<ImDrawIdx>(list._VtxCurrentIdx);
  const auto inner = [&](int i) { return static_cast<ImDrawIdx>(base + 2 * i); };
  const auto outer = [&](int i) { return static_cast<ImDrawIdx>(base + 2 * i + 1); };
  const auto hole = [&](size_t k) { return static_cast<ImDrawIdx>(base + 2 * n + static_cast<int>(k)); };
  const auto triangle = [&](ImDrawIdx i, ImDrawIdx j, ImDrawIdx k) {
    list.PrimWriteIdx(i);
    list.PrimWriteIdx(j);
    list.PrimWriteIdx(k);
  };
  for (int i0 = n - 1, i1 = 0; i1 < n; i0 = i1++) {
    const ImVec2 d = feathered ? FringeOffset(normals[static_cast<size_t>(i0)], normals[static_cast<size_t>(i1)], list._FringeScale)
                               : ImVec2(0, 0);
    list.PrimWriteVtx(ImVec2(p[i1].x - d.x, p[i1].y - d.y), uv, col);
    list.PrimWriteVtx(ImVec2(p[i1].x + d.x, p[i1].y + d.y), uv, clear);
    if (!feathered) continue;
    triangle(inner(i1), inner(i0), outer(i0));
    triangle(outer(i0), outer(i1), inner(i1));
  }
  for (const ImVec2& corner : holeCorners) list.PrimWriteVtx(corner, uv, col);
  for (size_t k = 0; k < 4; ++k) {
    for (int i = firstOf[k]; i + 1 < firstOf[k + 1]; ++i) triangle(hole(k), inner(i), inner(i + 1));
    const int last = firstOf[k + 1] - 1, next = firstOf[(k + 1) % 4];
    triangle(inner(last), inner(next), hole((k + 1) % 4));
    triangle(inner(last), hole((k + 1) % 4), hole(k));
  }
  list.PathClear();
}

void Fill(ImDrawList& list, const UiDrawCommand& c) {
  if (c.hole.width > 0 && c.hole.height > 0 && c.radius >= 1) {
    FillAround(list, c);
    return;
  }
  list.AddRectFilled(Min(c.rect), Max(c.rect), ToImColor(c.color), c.radius);
}

}  // namespace

struct UiDrawSystem::ImGuiState {
  FontSet regular;
  FontSet bold;

  void DrawText(ImDrawList& list, const UiDrawCommand& c) const {
    const float size = c.style.fontSize;
    ImFont& font = *(c.style.bold ? bold : regular).Pick(size);
    const auto lines = WrapLines(font, size, c.text, c.rect.width);
    const auto anchor = static_cast<int>(c.style.alignment);
    const int column = anchor % 3, row = anchor / 3;
    const float lineHeight = size * 1.15f;
    float y = c.rect.y + AlignOffset(c.rect.height - lineHeight * static_cast<float>(lines.size()), row);
    for (std::string_view line : lines) {
      const float w = font.CalcTextSizeA(size, FLT_MAX, 0, line.data(), line.data() + line.size()).x;
      const float x = c.rect.x + AlignOffset(c.rect.width - w, column);
      list.AddText(&font, size, ImVec2(x, y + (lineHeight - size) * 0.5f), ToImColor(c.color), line.data(),
                   line.data() + line.size());
      y += lineHeight;
    }
  }

  void Draw(ImDrawList& list, const UiDrawCommand& c) const {
    switch (c.kind) {
      case UiDrawKind::Fill: Fill(list, c); break;
      case UiDrawKind::Outline:
        list.AddRect(Min(c.rect), Max(c.rect), ToImColor(c.color), c.radius, 0, c.thickness);
        break;
      case UiDrawKind::Texture: DrawTexture(list, c); break;
      case UiDrawKind::Text: DrawText(list, c); break;
      case UiDrawKind::PushClip: list.PushClipRect(Min(c.rect), Max(c.rect), true); break;
      case UiDrawKind::PopClip: list.PopClipRect(); break;
    }
  }

  static void DrawTexture(ImDrawList& list, const UiDrawCommand& c) {
    if (c.textureId == 0) return;
    const auto id = reinterpret_cast<ImTextureID>(static_cast<intptr_t>(c.textureId));
    const ImVec2 uv0(0, c.bottomRowFirst ? 1.0f : 0.0f), uv1(1, c.bottomRowFirst ? 0.0f : 1.0f);
    list.AddImageRounded(id, Min(c.rect), Max(c.rect), uv0, uv1, ToImColor(c.color), c.radius);
  }
};

namespace {

// What the GL backend issues for the draw data: one draw call per command with elements.
DrawCounts CountDraws(const ImDrawData& data) {
  DrawCounts counts;
  for (int i = 0; i < data.CmdListsCount; ++i) {
    for (const ImDrawCmd& cmd : data.CmdLists[i]->CmdBuffer) {
      if (cmd.UserCallback || cmd.ElemCount == 0) continue;
      ++counts.drawCalls;
      counts.triangles += cmd.ElemCount / 3;
    }
  }
  return counts;
}

}  // namespace

UiDrawSystem::UiDrawSystem() = default;

UiDrawSystem::UiDrawSystem(SDL_Window* window, void* glContext, const std::string& fontFolder) : imgui_(std::make_unique<ImGuiState>()) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // the game keeps no ImGui window layout
  // Rounded corners and discs within half a pixel of true: a third fewer triangles than the
  // default 0.3 px, still round to the eye (at a whole pixel the sliders' knobs show facets).
  ImGui::GetStyle().CircleTessellationMaxError = 0.5f;
  imgui_->regular = LoadFonts(*io.Fonts, fontFolder, "DejaVuSans.ttf");
  imgui_->bold = LoadFonts(*io.Fonts, fontFolder, "DejaVuSans-Bold.ttf");
  ImGui_ImplSDL2_InitForOpenGL(window, glContext);
  ImGui_ImplOpenGL3_Init(gl::ShaderVersion());
}

UiDrawSystem::~UiDrawSystem() {
  if (!imgui_) return;
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

void UiDrawSystem::GraphicsContextLost() {
  if (imgui_) ImGui_ImplOpenGL3_Shutdown();
}

void UiDrawSystem::GraphicsContextMade() {
  if (imgui_) ImGui_ImplOpenGL3_Init(gl::ShaderVersion());
}

void UiDrawSystem::EndGUI() {
  if (!imgui_) return;
  // One ImGui frame holds the whole 2D layer; it starts here so the order in which the canvas and
  // draw systems were added does not matter.
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  ImDrawList& list = *ImGui::GetForegroundDrawList();
  for (const UiDrawCommand& c : UiDrawList::Commands()) imgui_->Draw(list, c);
  ImGui::Render();
  ImDrawData* data = ImGui::GetDrawData();
  ImGui_ImplOpenGL3_RenderDrawData(data);
  counts_ = CountDraws(*data);
}

}  // namespace engine
