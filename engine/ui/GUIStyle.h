#pragma once
// How text is set: size, weight, colour and where it sits in its rectangle.
#include "engine/core/Math.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct GUIStyle {
  /// Height of a line of text, in pixels.
  float fontSize = 16;
  bool bold = false;
  Color textColor = Color::White();
  TextAnchor alignment = TextAnchor::UpperLeft;
  /// Fill of GUI::Box; clear draws none.
  Color background = Color(0.08f, 0.1f, 0.16f, 0.85f);
  /// Corner radius of GUI::Box, in pixels.
  float cornerRadius = 8;
};

}  // namespace engine
