/*
 * Builds menu screens out of UiKit and SceneKit pieces: a backdrop scene with its sounds and
 * canvas, then titles, dialogs, buttons and a coin badge placed on that canvas. Buttons and
 * sliders carry the name of an operation and the object to run it on, so screens are wired by
 * strings that must match what the target's components answer to. Modals nest a dialog under a
 * full-screen veil, and the settings panel is the largest user of that, with its controls bound to
 * a component on its own dialog. The row and column helpers only compute places; callers create
 * the elements.
 */
#include "game/scenes/MenuKit.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/resources/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/menus/AudioPause.h"
#include "game/menus/Settings.h"
#include "game/scenes/AdsKit.h"
#include "game/scenes/BackdropOrbit.h"
#include "game/scenes/SceneKit.h"
#include "game/services/events_manager.h"
#include "game/shared/interactivesound.h"

namespace game::menukit {

engine::GameObject& CreateMenuCanvas(engine::Scene& scene, const std::string& name, int sortingOrder) {
  engine::GameObject& canvas = uikit::CreateCanvas(scene, name, sortingOrder);
  // Keeping the height makes a 20:9 phone 1600 units wide: the layout only ever gains room.
  canvas.GetComponent<engine::Canvas>()->matchWidthOrHeight = 1;
  return canvas;
}

// Only the canvas comes back; the backdrop camera's object is dropped here, so a scene that needs
// it calls CreateBackdrop itself.
engine::GameObject& CreateMenuScene(engine::Scene& scene, const std::string& lookName, const std::string& canvasName) {
  CreateBackdrop(scene, lookName);
  EnsureLastingObjects(scene);
  CreateMenuAudio(scene);
  return CreateMenuCanvas(scene, canvasName);
}

// The frame cap is set on the scene as a whole, so whatever else runs in a scene with this
// backdrop is held to it too. Camera, sun and stadium take the same look, which keeps their light
// and colours in step.
engine::GameObject& CreateBackdrop(engine::Scene& scene, const std::string& lookName) {
  // A menu needs no more than 30 frames a second; a phone's battery is spared the rest.
  scene.SetMaxFrameRate(kMenuFrameRate);
  const StadiumLook& look = scenekit::Look(lookName);
  engine::Camera& camera = scenekit::CreateCamera(scene, "BackdropCamera", look);
  camera.gameObject().AddComponent<BackdropOrbit>();
  scenekit::CreateSun(scene, look);
  scenekit::CreateStadium(scene, look);
  return camera.gameObject();
}

engine::Text& CreateTitle(engine::GameObject& parent, const std::string& name, const std::string& text, float y,
                          float fontSize) {
  // The box is 1.4 times the font size high, leaving room around the letters: 89.6 units for the
  // default size of 64. A negative y moves the title down from the parent's top edge.
  return uikit::CreateLabel(parent, name, {{0.5f, 1}, {0, y}, {1100, fontSize * 1.4f}}, text, fontSize, uikit::kGold);
}

engine::Image& CreateDialog(engine::GameObject& parent, const std::string& name, engine::Vector2 size,
                            const std::string& title, engine::Vector2 offset) {
  engine::Image& dialog = uikit::CreatePanel(parent, name, {{0.5f, 0.5f}, offset, size}, kDialogColor, 36);
  dialog.outlineWidth = 2;
  dialog.outlineColor = {1, 1, 1, 0.12f};
  // A panel catches touches so that nothing behind it can be pressed through it.
  dialog.raycastTarget = true;
  // An empty title makes no label object at all, so code looking up "<name> Title" finds one only
  // for a titled dialog.
  if (!title.empty()) {
    uikit::CreateLabel(dialog.gameObject(), name + " Title", {{0.5f, 1}, {0, -50}, {size.x - 60, 70}}, title, 46,
                       uikit::kGold);
  }
  return dialog;
}

Modal CreateModal(engine::GameObject& parent, const std::string& name, engine::Vector2 size, const std::string& title) {
  // The dialog is made as a child of the veil, so switching the root on or off takes both along.
  engine::GameObject& root = parent.scene().CreateGameObject(name, &parent.transform());
  root.AddComponent<engine::RectTransform>().Stretch();
  auto& veil = root.AddComponent<engine::Image>();
  veil.color = kScrimColor;
  veil.raycastTarget = true;
  return {&root, &CreateDialog(root, name + " Dialog", size, title).gameObject()};
}

void PlaceBelowTopStrip(const Modal& modal, float height) {
  // The dialog is anchored to the canvas centre, with y growing upward, so the wanted top edge is
  // turned into a centre offset. For a height of 496: 360 - 198 - 248 = -86, which puts the top at
  // 162 above the centre, 198 below the canvas top. The height must be the one the dialog was
  // created with, or its top misses the line.
  modal.dialog->GetComponent<engine::RectTransform>()->anchoredPosition.y = kCanvasHeight / 2 - kModalTop - height / 2;
}

engine::Button& CreateNamedButton(engine::GameObject& parent, const std::string& objectName, const std::string& operation,
                                  const uikit::Place& place, const std::string& caption, engine::Color color,
                                  engine::GameObject& target) {
  return uikit::CreateButton(parent, objectName, place, caption, color, &target, operation);
}

engine::Button& CreateBigButton(engine::GameObject& parent, const std::string& operation, const uikit::Place& place,
                                const std::string& caption, engine::Color color, engine::GameObject& target) {
  // The operation doubles as the object name, so two big buttons running the same operation would
  // share a name.
  return CreateNamedButton(parent, operation, operation, place, caption, color, target);
}

void SetFace(engine::Button& button, const std::string& colourName) {
  auto* image = button.gameObject().GetComponent<engine::Image>();
  if (!image) return;
  image->texture = engine::LoadTexture("Textures/UI/button_face_" + colourName);
  // This replaces the colour the button was created with, which would otherwise tint the glossy
  // texture. A dimming tint therefore has to be set after this call.
  image->color = engine::Color::White();
}

engine::Text& CreateCoinBadge(engine::GameObject& parent, const uikit::Place& place) {
  engine::Image& pill = uikit::CreatePanel(parent, "CoinBadge", place, uikit::kPanelColor, place.size.y * 0.5f);
  pill.outlineWidth = 2;
  pill.outlineColor = {1.0f, 0.8f, 0.2f, 0.5f};
  // The icon is 14 units lower than the pill, 7 above and 7 below. The amount's width then leaves
  // 36 units beside the icon: 8 before it, 18 at the right end and 10 between the two. A 200 by 56
  // badge gets a 42-unit icon and a 122-unit amount.
  const float icon = place.size.y - 14;
  uikit::CreatePicture(pill.gameObject(), "CoinIcon", {{0, 0.5f}, {8, 0}, {icon, icon}},
                       engine::LoadTexture("Textures/UI/coin"));
  engine::Text& amount = uikit::CreateLabel(pill.gameObject(), "CoinAmount",
                                            {{1, 0.5f}, {-18, 0}, {place.size.x - icon - 36, place.size.y}}, "0",
                                            place.size.y * 0.55f, uikit::kGold);
  amount.alignment = engine::TextAnchor::MiddleRight;
  return amount;
}

void EnsureLastingObjects(engine::Scene& scene) {
  // The check on Instance keeps a later menu scene from adding a second sender beside the one that
  // lives on.
  if (!events_manager::Instance) scene.CreateGameObject("events_manager").AddComponent<events_manager>();
  adskit::EnsureAdsManager(scene);
}

void CreateMenuAudio(engine::Scene& scene) {
  // Clicks and music sit on separate objects because each needs its own source and its own
  // AudioPause, one flagged as sound and the other as music.
  engine::GameObject& clicks = scene.CreateGameObject("interactivesound");
  auto& clickSource = clicks.AddComponent<engine::AudioSource>();
  clicks.AddComponent<AudioPause>().is_sound = true;
  auto& sound = clicks.AddComponent<interactivesound>();
  sound.clicksound = engine::LoadAudioClip("Sounds/click");
  clickSource.clip = engine::LoadAudioClip("Sounds/win_music");

  engine::GameObject& music = scene.CreateGameObject("MenuMusic");
  auto& tune = music.AddComponent<engine::AudioSource>();
  tune.clip = engine::LoadAudioClip("Sounds/menu_music");
  tune.loop = true;
  tune.playOnAwake = true;
  music.AddComponent<AudioPause>().is_music = true;
}

namespace {

// The settings dialog: wide enough for both volumes on one line, so that it fits below the top
// strip.
constexpr engine::Vector2 kSettingsSize{900, 496};
constexpr float kVolumeLabelWidth = 130;
constexpr float kVolumeSliderWidth = 250;
constexpr float kSettingsRowHeight = 56;

// A volume: its label and, to its right, its slider, starting x units from the dialog's left edge.
engine::Slider& CreateVolumeSlider(engine::GameObject& dialog, const std::string& label, float x, float y,
                                   engine::GameObject& settings, const std::string& operation) {
  uikit::CreateLabel(dialog, label + "Label", {{0, 1}, {x, y}, {kVolumeLabelWidth, kSettingsRowHeight}}, label, 30)
      .alignment = engine::TextAnchor::MiddleLeft;
  engine::GameObject& object = dialog.scene().CreateGameObject("Slider_" + label, &dialog.transform());
  auto& rect = object.AddComponent<engine::RectTransform>();
  rect.SetAnchor({0, 1});
  rect.anchoredPosition = {x + kVolumeLabelWidth, y};
  rect.sizeDelta = {kVolumeSliderWidth, kSettingsRowHeight};
  auto& slider = object.AddComponent<engine::Slider>();
  slider.fillColor = uikit::kGreen;
  // The operation name is looked up on the settings object, so that object must carry the
  // component that handles it.
  slider.onValueChanged.AddBinding(settings, operation);
  return slider;
}

// A label ("<labelObject>": caption) and under it a row of buttons, one per name, each
// "<operation> <name>" with the name in capitals on it.
template <size_t N>
std::array<engine::Button*, N> CreateChoiceRow(engine::GameObject& dialog, const std::string& labelObject,
                                               const std::string& caption, float y, const std::string& operation,
                                               const std::array<const char*, N>& names) {
  uikit::CreateLabel(dialog, labelObject, {{0.5f, 1}, {0, y}, {600, 36}}, caption, 28);
  const auto row = Row(static_cast<int>(N), {210, kSettingsRowHeight}, {0.5f, 1}, {0, y - 40});
  std::array<engine::Button*, N> buttons{};
  for (size_t i = 0; i < N; ++i) {
    // The choice follows the operation after a space, as in "Set_Quality <name>", and uses the
    // name as listed; only the caption is in capitals. Buttons keep the order of names, so an
    // index means the same in both arrays.
    buttons[i] =
        &CreateBigButton(dialog, operation + " " + names[i], row[i], uikit::Capitals(names[i]), uikit::kBlue, dialog);
  }
  return buttons;
}

}  // namespace

engine::GameObject& CreateSettingsPanel(engine::GameObject& parent, const std::string& name,
                                        engine::GameObject& closeTarget, const std::string& closeOperation,
                                        const std::string& closeObjectName) {
  Modal modal = CreateModal(parent, name, kSettingsSize, "SETTINGS");
  engine::GameObject& dialog = *modal.dialog;
  PlaceBelowTopStrip(modal, kSettingsSize.y);
  // The component goes on the dialog because the sliders and choice buttons below all use the
  // dialog as their target.
  auto& settings = dialog.AddComponent<Settings>();
  settings.Slider_Music = &CreateVolumeSlider(dialog, "MUSIC", 40, -128, dialog, "Set_Music_Volume");
  // The music volume spans 40 to 420 (130 of label, 250 of slider) and this one 470 to 850, so
  // both fit the 900-unit width. Widening either part eats into the 50 units between them.
  settings.Slider_Sound = &CreateVolumeSlider(dialog, "SOUND", kSettingsSize.x / 2 + 20, -128, dialog, "Set_Sound_Volume");
  settings.Difficulty_Buttons = CreateChoiceRow(dialog, "DifficultyLabel", "DIFFICULTY", -196, "Set_Difficulty",
                                                Settings::kDifficulties);
  // The buttons of this row end 398 units below the dialog's top (302 + 40 + 56), and CLOSE begins
  // at 414 (496 - 18 - 64). Another row needs a taller dialog.
  settings.Quality_Buttons = CreateChoiceRow(dialog, "QualityLabel", "QUALITY", -302, "Set_Quality", Settings::kQualities);
  CreateNamedButton(dialog, closeObjectName, closeOperation, {{0.5f, 0}, {0, 18}, {300, kSmallButtonHeight}}, "CLOSE",
                    uikit::kRed, closeTarget);
  // Hidden last, once the controls exist and the component points at them; the caller shows the
  // returned root.
  modal.root->SetActive(false);
  return *modal.root;
}

namespace {

// Places count elements along one axis (0 = x, left to right; 1 = y, top to bottom), centred.
std::vector<uikit::Place> Line(int count, engine::Vector2 size, engine::Vector2 anchor, engine::Vector2 offset,
                               float gap, int axis) {
  std::vector<uikit::Place> places;
  const float step = (axis == 0 ? size.x : size.y) + gap;
  // Half the span between the first and last centres, negated. Three buttons 210 wide with a gap
  // of 18 step by 228, giving centres at -228, 0 and 228. A single element lands on 0, and a count
  // of zero returns an empty list.
  const float first = -(count - 1) * step * 0.5f;
  for (int i = 0; i < count; ++i) {
    const float along = first + i * step;
    // Canvas y grows upward, so the sign flips to put the first element of a column at the top.
    const engine::Vector2 shift = axis == 0 ? engine::Vector2(along, 0) : engine::Vector2(0, -along);
    places.push_back({anchor, offset + shift, size});
  }
  return places;
}

}  // namespace

std::vector<uikit::Place> Row(int count, engine::Vector2 size, engine::Vector2 anchor, engine::Vector2 offset,
                              float gap) {
  return Line(count, size, anchor, offset, gap, 0);
}

std::vector<uikit::Place> Column(int count, engine::Vector2 size, engine::Vector2 anchor, engine::Vector2 offset,
                                 float gap) {
  return Line(count, size, anchor, offset, gap, 1);
}

}  // namespace game::menukit
