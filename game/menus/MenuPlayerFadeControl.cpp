#include "game/menus/MenuPlayerFadeControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/resources/Assets.h"
#include "game/shared/TeamNames.h"

namespace game {
namespace {

// The shaders of the two phases: blended while fading, opaque in between.
constexpr const char* kFadingShader = "Transparent/Diffuse";
constexpr const char* kSolidShader = "Mobile/Diffuse";
// The cycle's moments: the crossfade runs from 3 s to 4 s, the front model fades back in to 5 s.
constexpr float kCrossfadeStart = 3;
constexpr float kCrossfadeEnd = 4;

engine::Color White(float alpha) { return {1, 1, 1, alpha}; }

void Fade(engine::Material& material, const char* shader, float alpha) {
  material.SetShader(shader);
  material.SetColor(White(alpha));
}

}  // namespace

std::shared_ptr<engine::Material> MenuPlayerFadeControl::MaterialOf(engine::GameObject& model, size_t slot) {
  auto* skin = model.GetComponent<engine::SkinnedMeshRenderer>();
  if (!skin || skin->materials().size() <= slot) return nullptr;
  return skin->materials()[slot];
}

void MenuPlayerFadeControl::Start() {
  matTraje = MaterialOf(gameObject(), 0);
  matCarne = MaterialOf(gameObject(), 1);
  if (backGuy) {
    matTrajeBack = MaterialOf(*backGuy, 0);
    matCarneBack = MaterialOf(*backGuy, 1);
  }
  if (!Require("MenuPlayerFadeControl", {{"backGuy", backGuy},
                                         {"a kit and a skin material on the model", matCarne.get()},
                                         {"a kit and a skin material on backGuy", matCarneBack.get()}})) {
    return;
  }
  PlaceBackGuy();
}

void MenuPlayerFadeControl::Update() {
  const float dt = engine::Time::deltaTime;
  timeToFade += dt;
  const float t = timeToFade;
  const auto kit = engine::LoadTexture(teams::KitTexturePath(teamNames[indexTeam]));
  if (t > kCrossfadeStart && t < kCrossfadeEnd) {
    matTrajeBack->SetMainTexture(kit);
    Fade(*matTraje, kFadingShader, alpha);
    Fade(*matCarne, kFadingShader, alpha);
    alpha -= dt;
    backGuy->transform().SetPosition(backGuy->transform().position() + backGuy->transform().forward() * dt);
    Fade(*matTrajeBack, kFadingShader, 1 - alpha);
    Fade(*matCarneBack, kFadingShader, 1 - alpha);
  }
  if (t > kCrossfadeEnd) {
    if (onlyOneTick) {
      matTraje->SetMainTexture(kit);
      onlyOneTick = false;
    }
    matCarne->SetColor(White(alpha));
    matTraje->SetColor(White(alpha));
    alpha += dt;
  }
  if (t > periodTimeFade) {
    matTraje->SetShader(kSolidShader);
    matCarne->SetShader(kSolidShader);
    alpha = 1;
    onlyOneTick = true;
    timeToFade = 0;
    indexTeam += 1;
    PlaceBackGuy();
    if (indexTeam > static_cast<int>(teamNames.size()) - 1) indexTeam = 0;
  }
}

void MenuPlayerFadeControl::PlaceBackGuy() {
  backGuy->transform().SetPosition(transform().position() - transform().forward());
  matTrajeBack->SetColor(White(0));
  matCarneBack->SetColor(White(0));
}

}  // namespace game
