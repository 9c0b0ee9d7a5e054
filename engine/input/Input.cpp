/*
 * Answers the static input queries by forwarding them to whichever InputSystem is live, and
 * translates key codes to names and back. Reads go through Ask, which supplies a fallback when no
 * system exists; the two virtual-control setters make the same check themselves. Nothing about the
 * input state is kept here.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <type_traits>

#include "engine/input/InputSystem.h"

namespace engine {
namespace {

struct KeyName {
  KeyCode key;
  std::string_view name;
};

// Both lookups below search this one table. A KeyCode without a row would be named "None", and its
// name would not be recognised.
constexpr std::array kKeyNames{
    KeyName{KeyCode::None, "None"},         KeyName{KeyCode::A, "A"},
    KeyName{KeyCode::D, "D"},               KeyName{KeyCode::P, "P"},
    KeyName{KeyCode::S, "S"},               KeyName{KeyCode::W, "W"},
    KeyName{KeyCode::X, "X"},               KeyName{KeyCode::Z, "Z"},
    KeyName{KeyCode::Escape, "Escape"},     KeyName{KeyCode::Space, "Space"},
    KeyName{KeyCode::Return, "Return"},     KeyName{KeyCode::UpArrow, "UpArrow"},
    KeyName{KeyCode::DownArrow, "DownArrow"}, KeyName{KeyCode::LeftArrow, "LeftArrow"},
    KeyName{KeyCode::RightArrow, "RightArrow"}, KeyName{KeyCode::F11, "F11"},
    KeyName{KeyCode::Back, "Back"},
};

// Passing both ends makes different lengths unequal, so "esc" does not match "Escape". The casts
// are needed because tolower is undefined for negative char values.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

// GetPointers returns a reference, so its fallback has to outlive the call.
const std::vector<Pointer> kNoPointers;

/// Asks the live system, or answers none when there is no live system.
template <class R, class... Params, class... Args>
R Ask(R (InputSystem::*query)(Params...) const, std::type_identity_t<R> none, Args... args) {
  // R is deduced from the query alone, as type_identity_t keeps `none` out of deduction. For
  // pointers R is therefore a const reference, and the list is not copied.
  const InputSystem* s = InputSystem::Current();
  return s ? (s->*query)(args...) : none;
}

}  // namespace

std::string_view KeyCodeName(KeyCode key) {
  const auto it = std::find_if(kKeyNames.begin(), kKeyNames.end(), [&](const KeyName& k) { return k.key == key; });
  return it == kKeyNames.end() ? "None" : it->name;
}

KeyCode KeyCodeFromName(std::string_view name) {
  const auto it = std::find_if(kKeyNames.begin(), kKeyNames.end(), [&](const KeyName& k) { return SameIgnoringCase(k.name, name); });
  return it == kKeyNames.end() ? KeyCode::None : it->key;
}

float Input::GetAxis(std::string_view name) { return Ask(&InputSystem::GetAxis, 0.0f, name); }
bool Input::GetButton(std::string_view name) { return Ask(&InputSystem::GetButton, false, name); }
bool Input::GetButtonDown(std::string_view name) { return Ask(&InputSystem::GetButtonDown, false, name); }
bool Input::GetButtonUp(std::string_view name) { return Ask(&InputSystem::GetButtonUp, false, name); }
bool Input::GetKey(KeyCode key) { return Ask(&InputSystem::GetKey, false, key); }
bool Input::GetKeyDown(KeyCode key) { return Ask(&InputSystem::GetKeyDown, false, key); }
bool Input::GetKeyUp(KeyCode key) { return Ask(&InputSystem::GetKeyUp, false, key); }
const std::vector<Pointer>& Input::GetPointers() { return Ask(&InputSystem::pointers, kNoPointers); }

// With no live system the value is dropped, not held for a later one.
void Input::SetVirtualAxis(std::string_view name, float value) {
  if (InputSystem* s = InputSystem::Current()) s->SetVirtualAxis(name, value);
}

void Input::SetVirtualButton(std::string_view name, bool held) {
  if (InputSystem* s = InputSystem::Current()) s->SetVirtualButton(name, held);
}

}  // namespace engine
