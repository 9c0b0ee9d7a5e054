/*
 * Builds UI objects out of engine components. The element builders share CreateElement, which
 * makes a child object with a placed rectangle; each then adds its own image, text or button and
 * returns a reference to that component, so a caller can adjust it further. CreateButton also uses
 * CreateLabel for its caption. InView and Capitals build nothing: one inspects an object's
 * hierarchy, the other converts a text.
 */
#include "game/shared/UiKit.h"

#include <cctype>

#include "engine/core/GameObject.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game::uikit {
namespace {

engine::GameObject& CreateElement(engine::GameObject& parent, const std::string& name, const Place& place) {
  engine::GameObject& object = parent.scene().CreateGameObject(name, &parent.transform());
  auto& rect = object.AddComponent<engine::RectTransform>();
  // The anchor is also the pivot: with anchor {1, 1} and offset {-20, -20} the element's top right
  // corner sits 20 units inside that of its parent.
  rect.SetAnchor(place.anchor);
  rect.anchoredPosition = place.offset;
  rect.sizeDelta = place.size;
  return object;
}

}  // namespace

engine::GameObject& CreateCanvas(engine::Scene& scene, const std::string& name, int sortingOrder) {
  engine::GameObject& object = scene.CreateGameObject(name);
  object.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
  object.AddComponent<engine::RectTransform>();
  return object;
}

engine::GameObject& CreateGroup(engine::GameObject& parent, const std::string& name) {
  engine::GameObject& object = parent.scene().CreateGameObject(name, &parent.transform());
  object.AddComponent<engine::RectTransform>().Stretch();
  return object;
}

engine::Image& CreatePanel(engine::GameObject& parent, const std::string& name, const Place& place, engine::Color color,
                           float cornerRadius) {
  auto& image = CreateElement(parent, name, place).AddComponent<engine::Image>();
  image.color = color;
  image.cornerRadius = cornerRadius;
  image.shadow = true;
  return image;
}

engine::Image& CreatePicture(engine::GameObject& parent, const std::string& name, const Place& place,
                             std::shared_ptr<engine::UiTexture> texture, engine::Color color) {
  auto& image = CreateElement(parent, name, place).AddComponent<engine::Image>();
  image.texture = std::move(texture);
  image.color = color;
  // A picture does not take touches, so one laid over a button leaves the button pressable.
  image.raycastTarget = false;
  return image;
}

engine::Text& CreateLabel(engine::GameObject& parent, const std::string& name, const Place& place,
                          const std::string& text, float fontSize, engine::Color color) {
  auto& label = CreateElement(parent, name, place).AddComponent<engine::Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.color = color;
  label.bold = true;
  label.shadow = true;
  return label;
}

engine::Button& CreateButton(engine::GameObject& parent, const std::string& name, const Place& place,
                             const std::string& caption, engine::Color color, engine::GameObject* target,
                             const std::string& operation) {
  engine::GameObject& object = CreateElement(parent, name, place);
  auto& background = object.AddComponent<engine::Image>();
  background.color = color;
  // Corner and caption follow the height: at 56 units the radius is 16.8 and the caption's font
  // size 23.52.
  background.cornerRadius = place.size.y * 0.3f;
  background.outlineWidth = 3;
  background.shadow = true;
  auto& button = object.AddComponent<engine::Button>();
  // With no target or an empty operation name the button is built without a binding; the caller
  // can still add one through the returned reference.
  if (target && !operation.empty()) button.onClick.AddBinding(*target, operation);
  if (!caption.empty()) {
    CreateLabel(object, name + " Caption", {{0.5f, 0.5f}, {0, 0}, place.size}, caption, place.size.y * 0.42f);
  }
  return button;
}

bool InView(const engine::GameObject& object) {
  if (!object.activeInHierarchy()) return false;
  // Scales multiply down the hierarchy, so a zero on any ancestor flattens the object to nothing.
  // The walk starts at the object itself and ends at the root; z is ignored because it does not
  // affect the size on screen.
  for (const engine::Transform* t = &object.transform(); t; t = t->parent()) {
    const engine::Vector3 scale = t->localScale();
    if (scale.x == 0 || scale.y == 0) return false;
  }
  return true;
}

std::string Capitals(std::string text) {
  // The cast to unsigned char is required: std::toupper has undefined behaviour for a negative
  // char other than EOF.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace game::uikit
