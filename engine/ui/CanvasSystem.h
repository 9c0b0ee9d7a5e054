#pragma once
// The retained UI: lays out the scene's canvases every frame, feeds pointers to their controls and paints them
// into the frame's draw list (drawn by UiDrawSystem when there is a window).
//
// Pointers: pixels, origin bottom-left (as the touch-input layer reports them). The topmost
// element under a pointer that catches pointers decides: if it is, or lies inside, an interactable
// control, that control is pressed; otherwise the press is swallowed. A click is a press and a
// release over the same control. Objects switched off are neither painted nor hit.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class GameObject;
class RectTransform;
class ScrollRect;
class Selectable;
class UiElement;
class UiPainter;

class CanvasSystem : public EngineSystem {
 public:
  /// Screen size in pixels; the app keeps it current with SetScreenSize.
  explicit CanvasSystem(int screenWidth = 1280, int screenHeight = 720);

  void SetScreenSize(int width, int height);
  Vector2 screenSize() const { return screen_; }

  // ---- Pointers (mouse or fingers, by id), handled at the next input sampling in arrival order
  void PointerDown(int id, float x, float y);
  void PointerMove(int id, float x, float y);
  void PointerUp(int id, float x, float y);

  /// Clicks the button (or other control) of the active object of that name now, as a finger on
  /// its middle would: only if it is interactable, on the screen and not covered by another
  /// element that catches pointers; otherwise logs why not and returns false.
  bool ClickByName(std::string_view objectName);
  /// The control a click by that name would press now; null (and why not, if asked) when the
  /// click would do nothing.
  Selectable* Clickable(std::string_view objectName, std::string* whyNot = nullptr);

  /// Lays out every canvas of the scene now (also done each frame before pointers and painting).
  void Layout(Scene& scene);
  /// The element that would catch a pointer at that point, as of the last layout; null when none.
  UiElement* ElementAt(Vector2 point) const;

  void SampleInput() override;
  void EndStep(Scene& scene) override;
  void Render(Scene& scene) override;
  void SceneLoaded(Scene& scene) override;

 private:
  struct PointerEvent {
    enum class Kind { Down, Move, Up } kind;
    int id;
    Vector2 point;
  };
  struct Held {
    int id;
    Selectable* control = nullptr;
    ScrollRect* scroll = nullptr;
    float unitScale = 1;
    Vector2 start{0, 0};
    Vector2 last{0, 0};
    bool scrolling = false;
  };
  struct HitTarget {
    UiElement* element;
    Rect rect;  // clipped by enclosing scroll views
    float unitScale;
  };
  struct Walk {
    float unitScale;
    UiPainter* painter;
  };
  // What the last layout read beyond the hierarchy's revision: the fields a script may write
  // directly. While all of it and the revision are as they were, a layout would give the same
  // rectangles and hits again; when only some rectangles' fields moved (a joystick's knob), only
  // their subtrees are laid out again, from the parent rectangle and clip they had.
  struct RectInputs {
    GameObject* object;
    const RectTransform* rect;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect parent, clip;
    float unitScale;
    size_t end;                  // past the last of its subtree's entries in rects
    size_t hitsBegin, hitsEnd;   // its subtree's entries in hits_
    bool Moved() const;
  };
  struct CanvasInputs {
    const Canvas* canvas;
    int sortingOrder;
    float scale;
  };
  struct LayoutInputs {
    bool valid = false;
    const Scene* scene = nullptr;
    unsigned long long revision = 0;
    Vector2 screen{0, 0};
    std::vector<CanvasInputs> canvases;
    std::vector<RectInputs> rects;
    std::vector<std::pair<const UiElement*, bool>> targets;  // every live element and its raycastTarget
  };

  void LayoutAndPaint(Scene& scene, bool paint);
  bool StructureChanged(const Scene& scene) const;
  void RelayoutMovedRects();
  void RelayoutSubtree(size_t index);
  void Visit(GameObject& object, const Rect& parent, const Rect& clip, const Walk& walk);
  void VisitResolved(GameObject& object, const Rect& rect, const Rect& clip, const Walk& walk);
  Selectable* ControlAt(Vector2 point) const;
  void Handle(const PointerEvent& event);
  void Down(int id, Vector2 point);
  void Move(Held& held, Vector2 point);
  void Up(const Held& held, Vector2 point);

  Vector2 screen_;
  std::vector<PointerEvent> events_;
  std::vector<Held> held_;
  std::vector<HitTarget> hits_;
  LayoutInputs inputs_;
  bool recordTargets_ = true;  // off while a subtree is laid out again: its elements are known
  std::vector<RectInputs> subtreeRects_;
  std::vector<HitTarget> subtreeHits_;
};

}  // namespace engine
