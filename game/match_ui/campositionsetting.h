#pragma once
// A camera zone on the pitch: when the ball rolls into its trigger, the match camera's offset
// changes to the one of the zone's tag ("rit", "left", "center"): nearer or farther, never turned.
// Offsets stay after the ball leaves.
#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class campositionsetting : public engine::Component {
 public:
  /// The object tagged "MainCamera", looked up at each ball entry.
  engine::GameObject* cam = nullptr;

  void OnTriggerEnter(engine::Collider& other) override;
  /// Gives the main camera this zone's offset (what a ball entering the trigger does).
  void OnBallEntered();
  /// The camera offset a zone of this tag sets; none for any other tag.
  static std::optional<engine::Vector3> OffsetForTag(std::string_view tag);
};

}  // namespace game
