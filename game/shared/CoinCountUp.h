#pragma once
// Coins a result pays, counted up on screen: the figure earned from 0 to the amount and the
// balance beside it from what it was to what it is, with a coin tick as they climb. Only the
// picture counts: the store holds the whole amount before the count begins. A tap ends the count.
#include <functional>
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
class Text;
}  // namespace engine

namespace game {

class CoinCountUp : public engine::Component {
 public:
  /// Real seconds a count takes, whatever the amount: a panel may stand over a slowed game.
  static constexpr double kSeconds = 1.2;
  /// Real seconds between two ticks while the figures climb.
  static constexpr double kTickEvery = 0.07;

  engine::Text* earnedText = nullptr;
  engine::Text* totalText = nullptr;
  /// Played on this object's audio source as the figures climb (none: silence).
  std::shared_ptr<engine::AudioClip> tick;
  /// True while something lies over the whole screen (an advert): the count waits for the player
  /// to see it climb. Empty: never covered.
  std::function<bool()> covered;

  /// Starts counting earned coins from 0, and the balance up to total.
  void Count(int earned, int total);
  /// Shows the end figures at once.
  void Finish();
  bool Counting() const { return counting_; }
  /// The earned figure on screen now.
  int shownEarned() const { return shown_; }

  void Update() override;

 private:
  void Show(int earned);
  void Tick();

  int earned_ = 0;
  int total_ = 0;
  int shown_ = 0;
  double elapsed_ = 0;
  double nextTick_ = 0;
  bool counting_ = false;
};

}  // namespace game
