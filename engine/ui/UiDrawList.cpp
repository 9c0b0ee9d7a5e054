#include "engine/ui/UiDrawList.h"

#include "engine/core/Time.h"

namespace engine {
namespace {

struct FrameList {
  unsigned long long frame = 0;
  std::vector<UiDrawCommand> commands;
};

// The list belongs to one frame: the first touch in a new frame starts it empty. The serial,
// unlike the frame count, is not reset by a new run, so a new engine never sees an old list.
std::vector<UiDrawCommand>& Current() {
  static FrameList list;
  if (list.frame != Time::frameSerial) {
    list.frame = Time::frameSerial;
    list.commands.clear();
  }
  return list.commands;
}

}  // namespace

void UiDrawList::Add(UiDrawCommand command) { Current().push_back(std::move(command)); }

void UiDrawList::AddFill(const Rect& rect, Color color, float radius) {
  UiDrawCommand c{UiDrawKind::Fill, rect, color};
  c.radius = radius;
  Add(std::move(c));
}

void UiDrawList::AddOutline(const Rect& rect, Color color, float radius, float thickness) {
  UiDrawCommand c{UiDrawKind::Outline, rect, color};
  c.radius = radius;
  c.thickness = thickness;
  Add(std::move(c));
}

void UiDrawList::AddTexture(const Rect& rect, uint32_t textureId, bool bottomRowFirst, Color tint, float radius) {
  UiDrawCommand c{UiDrawKind::Texture, rect, tint};
  c.radius = radius;
  c.textureId = textureId;
  c.bottomRowFirst = bottomRowFirst;
  Add(std::move(c));
}

void UiDrawList::AddText(const Rect& rect, std::string text, const GUIStyle& style, Color color) {
  UiDrawCommand c{UiDrawKind::Text, rect, color};
  c.text = std::move(text);
  c.style = style;
  Add(std::move(c));
}

void UiDrawList::PushClip(const Rect& rect) { Add(UiDrawCommand{UiDrawKind::PushClip, rect}); }

void UiDrawList::PopClip() { Add(UiDrawCommand{UiDrawKind::PopClip}); }

const std::vector<UiDrawCommand>& UiDrawList::Commands() { return Current(); }

}  // namespace engine
