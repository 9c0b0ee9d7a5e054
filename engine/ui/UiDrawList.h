#pragma once
// This frame's 2D drawing: every GUI call and every UI element adds commands here, each to a
// layer. UiDrawSystem turns them into Dear ImGui draw calls, layer by layer; headless runs keep the
// list for tests and draw nothing. Coordinates are screen pixels with the origin at the top-left, y down.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/GUIStyle.h"
#include "engine/ui/Rect.h"

namespace engine {

enum class UiDrawKind { Fill, Outline, Texture, Text, PushClip, PopClip };

/// Where a command lies in the frame's 2D, lowest first. The layer, not the moment a command is
/// added, decides what covers what: the canvases are painted before OnGUI runs.
enum class UiLayer {
  World,      ///< marks that follow things in the 3D picture (bars over players): under every panel and control
  Interface,  ///< the retained UI: panels, texts and controls
  Overlay,    ///< the immediate-mode GUI's own drawing, over the game's interface
  Advert,     ///< an ad network's views (banners, full-screen adverts), over everything the game draws
};

struct UiDrawCommand {
  UiDrawCommand() = default;
  UiDrawCommand(UiDrawKind k, const Rect& r = {}, Color c = Color::White()) : kind(k), rect(r), color(c) {}

  UiDrawKind kind = UiDrawKind::Fill;
  UiLayer layer = UiLayer::Overlay;
  /// Top-left origin, pixels.
  Rect rect;
  /// Fill, outline, tint or text colour.
  Color color = Color::White();
  /// Corner radius in pixels.
  float radius = 0;
  /// Fill commands: a rectangle inside the fill that is left out of it (none without an area).
  Rect hole;
  /// Outline thickness in pixels.
  float thickness = 0;
  /// Texture commands: the OpenGL name, and whether its rows run bottom-up.
  uint32_t textureId = 0;
  bool bottomRowFirst = false;
  /// Text commands: the string and how it is set (its textColor is ignored: color is used).
  std::string text;
  GUIStyle style;
};

class UiDrawList {
 public:
  static void AddFill(UiLayer layer, const Rect& rect, Color color, float radius = 0, const Rect& hole = {});
  static void AddOutline(UiLayer layer, const Rect& rect, Color color, float radius, float thickness);
  static void AddTexture(UiLayer layer, const Rect& rect, uint32_t textureId, bool bottomRowFirst, Color tint,
                         float radius = 0);
  static void AddText(UiLayer layer, const Rect& rect, std::string text, const GUIStyle& style, Color color);
  /// Limits the layer's later commands to the rectangle until the matching PopClip.
  static void PushClip(UiLayer layer, const Rect& rect);
  static void PopClip(UiLayer layer);
  /// This frame's commands in drawing order: layer by layer, each layer in the order its commands
  /// were added. Valid until the next command is added or the frame ends.
  static const std::vector<UiDrawCommand>& Commands();

 private:
  static void Add(UiDrawCommand command);
};

}  // namespace engine
