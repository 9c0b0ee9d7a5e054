#pragma once
// A horizontal slider: a rounded track filled up to the value and a round handle, dragged with a
// pointer. onValueChanged runs on every change made by a pointer or by SetValue.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Slider : public Selectable {
 public:
  float minValue = 0;
  float maxValue = 1;
  UiEvent onValueChanged;
  Color trackColor = Color(0, 0, 0, 0.35f);
  Color fillColor = Color(0.25f, 0.78f, 0.36f, 1);
  Color handleColor = Color::White();

  float value() const { return value_; }
  /// Sets the value, clamped to minValue..maxValue; runs onValueChanged when it changed.
  void SetValue(float value);
  /// Sets the value, clamped, without running onValueChanged (scene set-up, stored settings).
  void SetValueWithoutNotify(float value);
  /// The value as a fraction 0..1 of the range.
  float normalizedValue() const;

  void Paint(UiPainter& painter, const Rect& rect) override;
  void OnPointerDown(Vector2 point, const Rect& rect) override { OnDrag(point, rect); }
  void OnDrag(Vector2 point, const Rect& rect) override;
  bool YieldsToScroll() const override { return false; }

 private:
  float Clamped(float v) const;
  float value_ = 0;
};

}  // namespace engine
