/*
 * Keeps the addresses of elements now constructed, so a held pointer can be checked by lookup
 * alone, without being dereferenced; null is never live.
 */
#include "engine/ui/UiElement.h"

#include <unordered_set>

namespace engine {
namespace {
std::unordered_set<const UiElement*>& LiveElements() {
  static std::unordered_set<const UiElement*> live;
  return live;
}
}  // namespace

UiElement::UiElement() { LiveElements().insert(this); }

UiElement::~UiElement() { LiveElements().erase(this); }

bool UiElement::IsLive(const UiElement* element) { return element && LiveElements().contains(element); }

}  // namespace engine
