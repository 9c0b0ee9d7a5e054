#include "game/menus/MenuPlayerFadeControl.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/resources/Assets.h"
#include "engine/ui/Text.h"
#include "game/shared/TeamNames.h"

namespace game {
namespace {

// The shaders of the two phases: blended while fading, opaque in between.
constexpr const char* kFadingShader = "Transparent/Diffuse";
constexpr const char* kSolidShader = "Mobile/Diffuse";
// The cycle's moments: the model fades out from 3 s to 4 s, puts the next kit on unseen at 4 s
// and fades back in until 5 s.
constexpr float kFadeOutStart = 3;
constexpr float kKitChange = 4;

std::shared_ptr<engine::Material> MaterialOf(engine::GameObject& model, size_t slot) {
  auto* skin = model.GetComponent<engine::SkinnedMeshRenderer>();
  if (!skin || skin->materials().size() <= slot) return nullptr;
  return skin->materials()[slot];
}

}  // namespace

void MenuPlayerFadeControl::Start() {
  matTraje = MaterialOf(gameObject(), 0);
  matCarne = MaterialOf(gameObject(), 1);
  Require("MenuPlayerFadeControl", {{"a kit and a skin material on the model", matCarne.get()}});
  // The model starts in the kit before the next one.
  const size_t worn = (static_cast<size_t>(indexTeam) + teamNames.size() - 1) % teamNames.size();
  if (teamName) teamName->text = teams::DisplayName(teamNames[worn]);
}

void MenuPlayerFadeControl::Update() {
  if (!matCarne) return;
  const float dt = engine::Time::deltaTime;
  timeToFade += dt;
  const float t = timeToFade;
  if (t > kFadeOutStart && t < kKitChange) {
    matTraje->SetShader(kFadingShader);
    matCarne->SetShader(kFadingShader);
    SetAlpha(std::max(0.0f, alpha - dt));
  }
  if (t >= kKitChange) {
    if (onlyOneTick) {
      // Unseen: the fade-out has ended, whatever the frame times added up to.
      const char* team = teamNames[static_cast<size_t>(indexTeam)];
      matTraje->SetMainTexture(engine::LoadTexture(teams::KitTexturePath(team)));
      if (teamName) teamName->text = teams::DisplayName(team);
      onlyOneTick = false;
      alpha = 0;
    }
    SetAlpha(std::min(1.0f, alpha + dt));
  }
  if (t > periodTimeFade) {
    matTraje->SetShader(kSolidShader);
    matCarne->SetShader(kSolidShader);
    SetAlpha(1);
    onlyOneTick = true;
    timeToFade = 0;
    indexTeam += 1;
    if (indexTeam > static_cast<int>(teamNames.size()) - 1) indexTeam = 0;
  }
}

void MenuPlayerFadeControl::SetAlpha(float value) {
  alpha = value;
  matTraje->SetColor({1, 1, 1, alpha});
  matCarne->SetColor({1, 1, 1, alpha});
}

}  // namespace game
