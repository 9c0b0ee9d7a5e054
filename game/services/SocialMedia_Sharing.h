#pragma once
// A share button's handler that offers a link under the name of its own object, and the helper
// that makes a text fit an address.
#include <string>

#include "engine/core/Component.h"

namespace game {

class SocialMedia_Sharing : public engine::Component {
 public:
  /// The text shared: a store link.
  std::string AppstoreLink;

  void Awake() override;
  /// Shares AppstoreLink with the object's name as its subject.
  void ShareOnAllAppsInstalled();
  /// The text with every blank written as "%20".
  static std::string ReplaceSpace(const std::string& text);
};

}  // namespace game
