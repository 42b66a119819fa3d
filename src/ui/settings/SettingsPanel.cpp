/*
 * Builds the settings card with its four switch rows and passes changes both ways between the
 * toggles and SettingsManager. Build creates the rows and stores their toggles; Start subscribes a
 * handler to each toggle, and a flip then runs through that handler to the matching setter. Show
 * goes the other way, copying the stored values into the toggles before the panel opens. The
 * subscriptions share one list, which OnDestroy empties.
 */
#include "ui/settings/SettingsPanel.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiBuilder.h"
#include "services/settings/SettingsManager.h"
#include "ui/panels/PanelArt.h"
#include "ui/panels/PanelParts.h"
#include "ui/panels/UiPalette.h"
#include "ui/settings/ToggleSwitch.h"

namespace brickvale {
namespace {

using platform::Vector2;

// The card and its rows, on the 1080 x 1920 reference.
constexpr Vector2 kSettingsCard{920.0f, 1080.0f};
constexpr Vector2 kSettingsRow{820.0f, 180.0f};
constexpr float kSettingsFirstRow = -200.0f;
// The 180 tall rows with a step of 206 leave gaps of 26. Their offsets are -200, -406, -612 and
// -818, so the fourth ends at -998, inside the 1080 tall card; a fifth would run past its edge.
constexpr float kSettingsRowStep = 206.0f;
constexpr Vector2 kSwitchTrack{200.0f, 100.0f};
// From the words' left edge to a gap before the switch.
constexpr float kSettingsWords = 380.0f;
// The track is 100 tall, so this knob leaves 8 above and below, the same 8 that ToggleSwitch keeps
// at the track's ends.
constexpr float kSwitchKnob = 84.0f;
constexpr platform::Color kSettingsNote{0.30f, 0.19f, 0.12f, 0.62f};

// What sets one row apart from the next; the toggle's name is also the prefix for the names of the
// row's other objects.
struct SwitchRow {
  const char* toggle;  // the toggle's object, which `press` names
  const char* sprite;
  const char* title;
  const char* note;
};

// A row of the card: the switch's picture, its name and what it does, and the sliding switch.
platform::ui::Toggle& BuildSwitchRow(platform::GameObject& card, const SwitchRow& row, int index) {
  const std::string name = row.toggle;
  platform::ui::Image& plate = PanelParts::Plate(card, name + "Row", {0.5f, 1.0f},
                                                 {0.0f, kSettingsFirstRow - kSettingsRowStep * index},
                                                 kSettingsRow, PanelArt::kRow, 44.0f);
  PanelParts::Picture(plate.gameObject(), name + "Picture", {0.0f, 0.5f}, {34.0f, 0.0f}, 112.0f, row.sprite);
  // Left of the switch, the words shrink rather than run under it.
  platform::ui::Text& title = PanelParts::Label(plate.gameObject(), name + "Title", {0.0f, 0.5f},
                                                {170.0f, 26.0f}, {kSettingsWords, 76.0f}, 56.0f,
                                                UiPalette::kInk, platform::ui::HorizontalAlign::Left, true);
  title.SetAutoSize(true, 40.0f, 56.0f);
  title.SetText(row.title);
  platform::ui::Text& note = PanelParts::Label(plate.gameObject(), name + "Note", {0.0f, 0.5f},
                                               {170.0f, -36.0f}, {kSettingsWords, 56.0f}, 38.0f,
                                               kSettingsNote, platform::ui::HorizontalAlign::Left, false);
  note.SetAutoSize(true, 28.0f, 38.0f);
  note.SetText(row.note);

  // The track starts at 820 - 36 - 200 = 584 from the row's left edge and the words end at 170 +
  // 380 = 550, which leaves a gap of 34. The toggle sits on the track itself, so the track is what
  // the player taps.
  platform::ui::Image& track = platform::ui::UiBuilder::CreateImage(
      plate.gameObject(), name, {1.0f, 0.5f}, {-36.0f, 0.0f}, kSwitchTrack, UiPalette::kGreen);
  track.SetShape(platform::ui::ShapeKind::RoundedRect, kSwitchTrack.y / 2.0f);
  track.SetType(platform::ui::Image::Type::Sliced);
  auto& toggle = track.gameObject().AddComponent<platform::ui::Toggle>();
  toggle.SetTargetGraphic(&track);
  platform::ui::Image& knob = platform::ui::UiBuilder::CreateImage(
      track.gameObject(), name + "Knob", {1.0f, 0.5f}, {}, {kSwitchKnob, kSwitchKnob}, UiPalette::kLight);
  knob.SetShape(platform::ui::ShapeKind::Circle, kSwitchKnob / 2.0f);
  knob.SetType(platform::ui::Image::Type::Sliced);
  // The knob lies over the track, so it must let taps through to the toggle beneath.
  knob.SetRaycastTarget(false);
  platform::ui::Text& word =
      PanelParts::Label(track.gameObject(), name + "Label", {0.0f, 0.5f}, {}, {96.0f, 60.0f}, 38.0f,
                        UiPalette::kLight, platform::ui::HorizontalAlign::Center, true);
  // From here on ToggleSwitch sets the track's colour, the knob's and the word's places and the
  // word's text, so the offsets given above are just starting values.
  auto& look = track.gameObject().AddComponent<ToggleSwitch>();
  look._toggle = toggle;
  look._track = track;
  look._knob = knob.rectTransform();
  look._label = word;
  return toggle;
}

}  // namespace

SettingsPanel& SettingsPanel::Build(platform::GameObject& layer) {
  auto& panel = PanelArt::Panel<SettingsPanel>(layer, "SettingsPanel", kSettingsCard, {0.0f, -20.0f});
  platform::GameObject& card = *panel._panel;
  PanelArt::Label(card, "SettingsTitle", {0.5f, 1.0f}, {0.0f, -40.0f}, {600.0f, 100.0f}, 72.0f,
                  UiPalette::kOrangeDeep, true)
      .SetText("Settings");
  const SwitchRow rows[] = {
      {"MusicToggle", "Music", "Music", "The city's tune"},
      {"SFXToggle", "SoundEffects", "Sound effects", "Taps, coins and cars"},
      {"CollisionsToggle", "Pedestrians", "Collisions", "Cars brake for citizens"},
      {"ShadowsToggle", "Sun", "Shadows", "The sun casts shadows"},
  };
  // Paired with the rows by index, so both arrays must keep the same order: a swap here would tie
  // a row's title to another setting. A new switch needs an entry in both, a higher loop count and
  // a follow call in Start.
  platform::Handle<platform::ui::Toggle>* toggles[] = {&panel.MusicToggle, &panel.SFXToggle,
                                                       &panel.CollisionsToggle, &panel.ShadowsToggle};
  for (int i = 0; i < 4; ++i) *toggles[i] = BuildSwitchRow(card, rows[i], i);
  platform::ui::Button& close = PanelArt::CloseButton(card, "SettingsClose");
  SettingsPanel* self = &panel;
  panel._subscriptions.push_back(close.onClick.Subscribe([self] { self->Hide(); }));
  return panel;
}

void SettingsPanel::Awake() {
  Instance = this;
}

void SettingsPanel::OnDestroy() {
  // The handlers hold a bare pointer to this panel, so they are dropped before it goes away.
  // Instance is cleared only when it still points here, so a panel that has since taken its place
  // stays registered.
  _subscriptions.clear();
  if (Instance == this) Instance = nullptr;
}

void SettingsPanel::Start() {
  // Ties a toggle's change event to one of the member handlers below. A toggle that is not set is
  // skipped, and the others still work.
  const auto follow = [this](platform::Handle<platform::ui::Toggle>& toggle,
                             void (SettingsPanel::*handler)(bool)) {
    if (platform::ui::Toggle* t = toggle.Get())
      _subscriptions.push_back(
          t->onValueChanged.Subscribe([this, handler](bool on) { (this->*handler)(on); }));
  };
  follow(MusicToggle, &SettingsPanel::ToggleMusic);
  follow(SFXToggle, &SettingsPanel::ToggleSFX);
  follow(CollisionsToggle, &SettingsPanel::ToggleCollisions);
  follow(ShadowsToggle, &SettingsPanel::ToggleShadows);
}

// With no settings loaded the toggles keep whatever they last showed, and the panel still opens or
// closes.
void SettingsPanel::Show() {
  if (const SettingsManager* settings = SettingsManager::Instance) {
    // Quietly: showing what the switches hold must not write them again.
    if (MusicToggle) MusicToggle->SetIsOn(settings->Music(), false);
    if (SFXToggle) SFXToggle->SetIsOn(settings->SFX(), false);
    if (CollisionsToggle) CollisionsToggle->SetIsOn(settings->Collisions(), false);
    if (ShadowsToggle) ShadowsToggle->SetIsOn(settings->Shadows(), false);
  }
  PanelBase::Show();
}

void SettingsPanel::ToggleMusic(bool on) {
  if (SettingsManager* settings = SettingsManager::Instance) settings->SetMusic(on);
}

void SettingsPanel::ToggleSFX(bool on) {
  if (SettingsManager* settings = SettingsManager::Instance) settings->SetSFX(on);
}

void SettingsPanel::ToggleCollisions(bool on) {
  if (SettingsManager* settings = SettingsManager::Instance) settings->SetCollisions(on);
}

void SettingsPanel::ToggleShadows(bool on) {
  if (SettingsManager* settings = SettingsManager::Instance) settings->SetShadows(on);
}

}  // namespace brickvale
