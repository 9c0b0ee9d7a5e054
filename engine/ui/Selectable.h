#pragma once
// The base of UI controls a pointer can press: the interactable switch and the pressed and
// dimmed looks that its object and children are painted with.
#include "engine/ui/UiElement.h"

namespace engine {

class Selectable : public UiElement {
 public:
  /// Off: the control is dimmed and ignores pointers and clicks by name.
  bool interactable = true;

  /// Interactable, enabled and its object active in the hierarchy.
  bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
  /// True while a pointer holds the control down over it.
  bool pressed() const { return pressed_; }
  void SetPressed(bool pressed) { pressed_ = pressed; }

  /// Colour multiplier for its object and children: darker pressed, faded when not interactable.
  Color LookTint() const;
  /// Size multiplier: slightly smaller while pressed.
  float LookScale() const;

  // ---- Pointer handling, called by the UI system (points and rects in pixels, origin bottom-left)
  virtual void OnPointerDown(Vector2 /*point*/, const Rect& /*rect*/) {}
  virtual void OnDrag(Vector2 /*point*/, const Rect& /*rect*/) {}
  /// A press and a release over the control.
  virtual void OnClick() {}
  /// Whether a drag inside a scroll view turns into scrolling (buttons do, sliders keep the drag).
  virtual bool YieldsToScroll() const { return true; }

 private:
  bool pressed_ = false;
};

}  // namespace engine
