#include "engine/ui/UiDrawList.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {
namespace {

struct FrameList {
  unsigned long long frame = 0;
  std::vector<UiDrawCommand> commands;
  bool inLayerOrder = true;
};

// The list belongs to one frame: the first touch in a new frame starts it empty. The serial,
// unlike the frame count, is not reset by a new run, so a new engine never sees an old list.
FrameList& Current() {
  static FrameList list;
  if (list.frame != Time::frameSerial) {
    list.frame = Time::frameSerial;
    list.commands.clear();
    list.inLayerOrder = true;
  }
  return list;
}

}  // namespace

void UiDrawList::Add(UiDrawCommand command) {
  FrameList& list = Current();
  if (!list.commands.empty() && command.layer < list.commands.back().layer) list.inLayerOrder = false;
  list.commands.push_back(std::move(command));
}

void UiDrawList::AddFill(UiLayer layer, const Rect& rect, Color color, float radius, const Rect& hole) {
  UiDrawCommand c{UiDrawKind::Fill, rect, color};
  c.layer = layer;
  c.radius = radius;
  c.hole = hole;
  Add(std::move(c));
}

void UiDrawList::AddOutline(UiLayer layer, const Rect& rect, Color color, float radius, float thickness) {
  UiDrawCommand c{UiDrawKind::Outline, rect, color};
  c.layer = layer;
  c.radius = radius;
  c.thickness = thickness;
  Add(std::move(c));
}

void UiDrawList::AddTexture(UiLayer layer, const Rect& rect, uint32_t textureId, bool bottomRowFirst, Color tint,
                            float radius) {
  UiDrawCommand c{UiDrawKind::Texture, rect, tint};
  c.layer = layer;
  c.radius = radius;
  c.textureId = textureId;
  c.bottomRowFirst = bottomRowFirst;
  Add(std::move(c));
}

void UiDrawList::AddText(UiLayer layer, const Rect& rect, std::string text, const GUIStyle& style, Color color) {
  UiDrawCommand c{UiDrawKind::Text, rect, color};
  c.layer = layer;
  c.text = std::move(text);
  c.style = style;
  Add(std::move(c));
}

void UiDrawList::PushClip(UiLayer layer, const Rect& rect) {
  UiDrawCommand c{UiDrawKind::PushClip, rect};
  c.layer = layer;
  Add(std::move(c));
}

void UiDrawList::PopClip(UiLayer layer) {
  UiDrawCommand c{UiDrawKind::PopClip};
  c.layer = layer;
  Add(std::move(c));
}

const std::vector<UiDrawCommand>& UiDrawList::Commands() {
  FrameList& list = Current();
  if (!list.inLayerOrder) {
    // Stable, so each layer keeps its own order and its clips stay paired.
    std::stable_sort(list.commands.begin(), list.commands.end(),
                     [](const UiDrawCommand& a, const UiDrawCommand& b) { return a.layer < b.layer; });
    list.inLayerOrder = true;
  }
  return list.commands;
}

}  // namespace engine
