/*
 * Maps a pointer's x to a value and the value back to the handle's place, with the same
 * half-handle inset both ways so the knob stays under the pointer. Both setters clamp, but only
 * SetValue raises the event.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

namespace engine {

float Slider::Clamped(float v) const {
  // The range may run backwards, such as 10 to 0, so its bounds are ordered before clamping.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  return Clamp(v, lo, hi);
}

void Slider::SetValue(float value) {
  const float v = Clamped(value);
  // Compared after clamping, so dragging on past an end raises no further events.
  if (v == value_) return;
  value_ = v;
  onValueChanged.Invoke(scene());
}

void Slider::SetValueWithoutNotify(float value) { value_ = Clamped(value); }

float Slider::normalizedValue() const {
  return maxValue == minValue ? 0 : Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::OnDrag(Vector2 point, const Rect& rect) {
  // The handle's centre travels between the ends of the track, half a handle in from each side.
  const float handle = rect.height;
  const float travel = rect.width - handle;
  // With a 200 by 20 rectangle, travel is 180, and a point 100 from the left gives (100 - 10) /
  // 180 = 0.5.
  const float t = travel > 0 ? Clamp01((point.x - rect.x - handle * 0.5f) / travel) : 0;
  SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::Paint(UiPainter& painter, const Rect& rect) {
  const float handle = rect.height;
  const float trackHeight = rect.height * 0.36f;
  const Rect track{rect.x, rect.y + (rect.height - trackHeight) * 0.5f, rect.width, trackHeight};
  painter.Fill(track, trackColor, trackHeight * 0.5f);
  const float centreX = rect.x + handle * 0.5f + (rect.width - handle) * normalizedValue();
  painter.Fill({track.x, track.y, centreX - track.x, track.height}, fillColor, trackHeight * 0.5f);
  const Rect knob{centreX - handle * 0.5f, rect.y, handle, handle};
  painter.Shadow(knob, handle * 0.5f, 1.2f);
  painter.Fill(knob, handleColor, handle * 0.5f);
}

}  // namespace engine
