#include "engine/ui/CanvasSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiPainter.h"

namespace engine {
namespace {

// While something over the whole screen (an advert) holds the input, no control is pressed.
bool InputCaptured() {
  const InputSystem* input = InputSystem::Current();
  return input && input->captured();
}

// How far a finger travels, in pixels, before a press inside a scroll view becomes a scroll.
constexpr float kScrollSlop = 12;

std::vector<Canvas*> RootCanvasesInOrder(Scene& scene) {
  std::vector<Canvas*> roots;
  for (Canvas* c : scene.Extension<CanvasList>().canvases()) {
    Transform* parent = c->transform().parent();
    if (c->isActiveAndEnabled() && (!parent || !parent->gameObject().GetComponentInParent<Canvas>())) roots.push_back(c);
  }
  std::sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) {
    return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder : a->creationOrder() < b->creationOrder();
  });
  return roots;
}

Rect ControlRect(const Selectable& control) {
  const auto* rt = control.gameObject().GetComponent<RectTransform>();
  return rt ? rt->screenRect() : Rect{};
}

}  // namespace

CanvasSystem::CanvasSystem(int screenWidth, int screenHeight) { SetScreenSize(screenWidth, screenHeight); }

void CanvasSystem::SetScreenSize(int width, int height) {
  screen_ = {static_cast<float>(std::max(1, width)), static_cast<float>(std::max(1, height))};
}

void CanvasSystem::PointerDown(int id, float x, float y) {
  if (InputCaptured()) return;
  events_.push_back({PointerEvent::Kind::Down, id, {x, y}});
}
void CanvasSystem::PointerMove(int id, float x, float y) { events_.push_back({PointerEvent::Kind::Move, id, {x, y}}); }
void CanvasSystem::PointerUp(int id, float x, float y) { events_.push_back({PointerEvent::Kind::Up, id, {x, y}}); }

// ---- Layout and painting

void CanvasSystem::Layout(Scene& scene) { LayoutAndPaint(scene, false); }

// The layout runs every step, drawn or not: scripted clicks and the click rule need every rectangle.
// A step that changed nothing the layout reads keeps the last one's rectangles; one that only
// moved some rectangles lays out their subtrees alone.
void CanvasSystem::EndStep(Scene& scene) {
  if (StructureChanged(scene)) {
    Layout(scene);
    return;
  }
  RelayoutMovedRects();
}

// Most rectangles keep their fields to the bit from one step to the next, which settles them at
// once; one whose bits changed is compared by value, as before.
bool CanvasSystem::RectInputs::Moved() const {
  if (SameBits(rect->anchorMin, anchorMin) && SameBits(rect->anchorMax, anchorMax) && SameBits(rect->pivot, pivot) &&
      SameBits(rect->anchoredPosition, anchoredPosition) && SameBits(rect->sizeDelta, sizeDelta))
    return false;
  return rect->anchorMin != anchorMin || rect->anchorMax != anchorMax || rect->pivot != pivot ||
         rect->anchoredPosition != anchoredPosition || rect->sizeDelta != sizeDelta;
}

// Anything but a rectangle's own fields: what is walked, its order, scales and hits.
bool CanvasSystem::StructureChanged(const Scene& scene) const {
  const LayoutInputs& seen = inputs_;
  // The revision first: while it holds, nothing seen has been destroyed.
  if (!seen.valid || seen.scene != &scene || seen.revision != GameObject::hierarchyRevision() || seen.screen != screen_)
    return true;
  for (const CanvasInputs& c : seen.canvases) {
    if (c.canvas->sortingOrder != c.sortingOrder || c.canvas->ScaleFor(screen_) != c.scale) return true;
  }
  return std::any_of(seen.targets.begin(), seen.targets.end(),
                     [](const auto& t) { return t.first->raycastTarget != t.second; });
}

void CanvasSystem::RelayoutMovedRects() {
  for (size_t i = 0; i < inputs_.rects.size();) {
    if (!inputs_.rects[i].Moved()) {
      ++i;
      continue;
    }
    RelayoutSubtree(i);
    i = inputs_.rects[i].end;  // the subtree is fresh
  }
}

// The hierarchy is as it was, so the subtree gives as many rectangles and hits as before, in the
// same places of the lists.
void CanvasSystem::RelayoutSubtree(size_t index) {
  const RectInputs at = inputs_.rects[index];
  std::swap(inputs_.rects, subtreeRects_);
  std::swap(hits_, subtreeHits_);
  inputs_.rects.clear();
  hits_.clear();
  recordTargets_ = false;
  Visit(*at.object, at.parent, at.clip, Walk{at.unitScale, nullptr});
  recordTargets_ = true;
  std::swap(inputs_.rects, subtreeRects_);
  std::swap(hits_, subtreeHits_);
  for (size_t i = 0; i < subtreeRects_.size(); ++i) {
    RectInputs& fresh = inputs_.rects[index + i];
    fresh = subtreeRects_[i];
    fresh.end += index;
    fresh.hitsBegin += at.hitsBegin;
    fresh.hitsEnd += at.hitsBegin;
  }
  std::copy(subtreeHits_.begin(), subtreeHits_.end(), hits_.begin() + static_cast<std::ptrdiff_t>(at.hitsBegin));
}

// The paint lays out again, so the picture shows what the last step left.
void CanvasSystem::Render(Scene& scene) {
  if (Engine::ComputesUnseen()) LayoutAndPaint(scene, true);
}

void CanvasSystem::LayoutAndPaint(Scene& scene, bool paint) {
  hits_.clear();
  inputs_.valid = true;
  inputs_.scene = &scene;
  inputs_.revision = GameObject::hierarchyRevision();
  inputs_.screen = screen_;
  inputs_.canvases.clear();
  inputs_.rects.clear();
  inputs_.targets.clear();
  const Rect full{0, 0, screen_.x, screen_.y};
  for (Canvas* canvas : RootCanvasesInOrder(scene)) {
    inputs_.canvases.push_back({canvas, canvas->sortingOrder, canvas->ScaleFor(screen_)});
    UiPainter painter(canvas->ScaleFor(screen_));
    const Walk walk{painter.unitScale(), paint ? &painter : nullptr};
    VisitResolved(canvas->gameObject(), full, full, walk);
  }
}

void CanvasSystem::Visit(GameObject& object, const Rect& parent, const Rect& clip, const Walk& walk) {
  if (!object.activeInHierarchy()) return;
  // A screen kept on at zero scale until it is wanted (a loading screen) is neither drawn nor hit.
  const Vector3 scale = object.transform().localScale();
  if (scale.x == 0 || scale.y == 0) return;
  const auto* rt = object.GetComponent<RectTransform>();
  if (!rt) {
    VisitResolved(object, parent, clip, walk);
    return;
  }
  const size_t index = inputs_.rects.size();
  inputs_.rects.push_back({&object, rt, rt->anchorMin, rt->anchorMax, rt->pivot, rt->anchoredPosition, rt->sizeDelta,
                           parent, clip, walk.unitScale, 0, hits_.size(), 0});
  VisitResolved(object, rt->Resolve(parent, walk.unitScale), clip, walk);
  inputs_.rects[index].end = inputs_.rects.size();
  inputs_.rects[index].hitsEnd = hits_.size();
}

void CanvasSystem::VisitResolved(GameObject& object, const Rect& rect, const Rect& clip, const Walk& walk) {
  if (auto* rt = object.GetComponent<RectTransform>()) rt->SetScreenRect(rect);
  const Rect drawn = rect.FlippedY(screen_.y);
  const auto* control = object.GetComponent<Selectable>();
  const bool styled = walk.painter && control && control->isActiveAndEnabled();
  if (styled) walk.painter->PushLook(control->LookTint(), control->LookScale(), drawn.center());

  object.ForEachComponent<UiElement>([&](UiElement* element) {
    if (!element->isActiveAndEnabled()) return;
    if (recordTargets_) inputs_.targets.emplace_back(element, element->raycastTarget);
    if (walk.painter) element->Paint(*walk.painter, drawn);
    if (element->raycastTarget) hits_.push_back({element, Rect::Intersection(rect, clip), walk.unitScale});
  });

  const auto* scroll = object.GetComponent<ScrollRect>();
  const bool clips = scroll && scroll->isActiveAndEnabled();
  const Rect childClip = clips ? Rect::Intersection(clip, rect) : clip;
  if (clips && walk.painter) walk.painter->PushClip(childClip.FlippedY(screen_.y));
  for (Transform* child : object.transform().children()) Visit(child->gameObject(), rect, childClip, walk);
  if (clips && walk.painter) walk.painter->PopClip();
  if (styled) walk.painter->PopLook();
}

// ---- Hit testing

UiElement* CanvasSystem::ElementAt(Vector2 point) const {
  for (auto it = hits_.rbegin(); it != hits_.rend(); ++it) {
    if (it->rect.width > 0 && it->rect.height > 0 && it->rect.Contains(point) && UiElement::IsLive(it->element)) {
      return it->element;
    }
  }
  return nullptr;
}

Selectable* CanvasSystem::ControlAt(Vector2 point) const {
  UiElement* hit = ElementAt(point);
  return hit ? hit->gameObject().GetComponentInParent<Selectable>() : nullptr;
}

// ---- Pointers

void CanvasSystem::SampleInput() {
  if (events_.empty()) return;
  Engine* engine = Engine::Current();
  if (!engine) return;
  Layout(engine->scene());
  const auto events = std::move(events_);
  events_.clear();
  for (const PointerEvent& e : events) Handle(e);
}

void CanvasSystem::Handle(const PointerEvent& event) {
  auto held = std::find_if(held_.begin(), held_.end(), [&](const Held& h) { return h.id == event.id; });
  if (event.kind == PointerEvent::Kind::Down) {
    if (held != held_.end()) held_.erase(held);  // a lost release: start over
    Down(event.id, event.point);
    return;
  }
  if (held == held_.end()) return;  // hovering, or a press that began elsewhere
  if (held->control && !UiElement::IsLive(held->control)) held->control = nullptr;
  if (held->scroll && !UiElement::IsLive(held->scroll)) held->scroll = nullptr;
  if (event.kind == PointerEvent::Kind::Move) {
    Move(*held, event.point);
    return;
  }
  Up(*held, event.point);
  held_.erase(held);
}

void CanvasSystem::Down(int id, Vector2 point) {
  Held held{.id = id, .start = point, .last = point};
  UiElement* hit = ElementAt(point);
  if (!hit) return;
  for (const HitTarget& t : hits_) {
    if (t.element == hit) held.unitScale = t.unitScale;
  }
  held.scroll = hit->gameObject().GetComponentInParent<ScrollRect>();
  Selectable* control = hit->gameObject().GetComponentInParent<Selectable>();
  if (control && control->IsInteractable()) {
    held.control = control;
    control->SetPressed(true);
    control->OnPointerDown(point, ControlRect(*control));
  }
  held_.push_back(held);
}

void CanvasSystem::Move(Held& held, Vector2 point) {
  const Vector2 previous = held.last;
  held.last = point;
  if (held.scrolling) {
    if (held.scroll) held.scroll->ScrollBy(point.y - previous.y, held.unitScale);
    return;
  }
  if (held.control && !held.control->YieldsToScroll()) {
    held.control->OnDrag(point, ControlRect(*held.control));
    return;
  }
  if (held.scroll && std::abs(point.y - held.start.y) > kScrollSlop) {
    if (held.control) held.control->SetPressed(false);
    held.control = nullptr;
    held.scrolling = true;
    held.scroll->ScrollBy(point.y - held.start.y, held.unitScale);
    return;
  }
  // A button looks pressed only while the finger is still over it.
  if (held.control) held.control->SetPressed(ControlAt(point) == held.control);
}

void CanvasSystem::Up(const Held& held, Vector2 point) {
  Selectable* control = held.control;
  if (!control) return;
  control->SetPressed(false);
  if (control->IsInteractable() && ControlAt(point) == control) control->OnClick();
}

void CanvasSystem::SceneLoaded(Scene& scene) {
  held_.clear();
  hits_.clear();
  inputs_.valid = false;
  // Canvases carried over from the last scene are live here too.
  auto& list = scene.Extension<CanvasList>();
  for (Canvas* c : scene.FindObjectsOfType<Canvas>()) {
    if (c->isActiveAndEnabled()) list.Add(*c);
  }
}

// ---- Clicks by name

Selectable* CanvasSystem::Clickable(std::string_view objectName, std::string* whyNot) {
  auto refuse = [&](const char* reason) -> Selectable* {
    if (whyNot) *whyNot = reason;
    return nullptr;
  };
  Engine* engine = Engine::Current();
  if (!engine) return refuse("there is no engine");
  if (InputCaptured()) return refuse("an advert covers the screen");
  Scene& scene = engine->scene();
  GameObject* object = scene.Find(objectName);
  if (!object) return refuse(scene.FindIncludingInactive(objectName) ? "it is switched off" : "no such object");
  Selectable* control = object->GetComponent<Selectable>();
  if (!control) return refuse("it is not a button");
  if (!control->IsInteractable()) return refuse("it is not interactable");
  // A finger lands on the middle of the control: whatever catches it there gets the press.
  if (!object->GetComponent<RectTransform>()) return control;
  Layout(scene);
  const Vector2 middle = ControlRect(*control).center();
  if (!Rect{0, 0, screen_.x, screen_.y}.Contains(middle)) return refuse("it is off the screen");
  if (ControlAt(middle) != control) return refuse("it is covered");
  return control;
}

bool CanvasSystem::ClickByName(std::string_view objectName) {
  std::string whyNot;
  Selectable* control = Clickable(objectName, &whyNot);
  if (!control) {
    Log::Info("ui: cannot click ", objectName, ": ", whyNot);
    return false;
  }
  control->OnClick();
  return true;
}

}  // namespace engine
