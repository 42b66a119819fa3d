/*
 * Builds the cheat card in code and handles its opening and closing. Build lays out the title, the
 * clock and the buttons, and ties each cheat button to one call in Hacks. The click subscriptions,
 * including those of outside buttons given to OpenWith, are kept in one list until the panel is
 * destroyed.
 */
#include "devtools/HacksPanel.h"

#include <functional>
#include <string>

#include "devtools/Hacks.h"
#include "devtools/MyTimeTest.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/menu/MenuPanel.h"
#include "ui/panels/PanelArt.h"
#include "ui/panels/UiPalette.h"

namespace brickvale {

void HacksPanel::OnDestroy() {
  // Some handlers hold a pointer to this panel, so the subscriptions must not outlast it.
  _clicks.clear();
  // Left alone if another panel has since taken Instance in its Awake.
  if (Instance == this) Instance = nullptr;
}

void HacksPanel::Show() {
  if (_panel && _panel->activeSelf()) {
    HideHacksPanel();
    return;
  }
  PanelBase::Show();
}

void HacksPanel::HideHacksPanel() {
  // An already hidden panel stops here, so a repeated call does not bring up the menu.
  if (hidden()) return;
  CLoseAll();
  if (MenuPanel::Instance) MenuPanel::Instance->Show();
}

void HacksPanel::OpenWith(platform::ui::Button& button) {
  _clicks.push_back(button.onClick.Subscribe([this] { Show(); }));
}

HacksPanel& HacksPanel::Build(platform::GameObject& layer) {
  constexpr float kWidth = 960.0f;
  constexpr float kButtonWidth = 420.0f;
  constexpr float kButtonHeight = 150.0f;
  // Half a button plus half of the 40 gap: centres at -230 and 230, with the buttons reaching from
  // 20 to 440 on either side.
  constexpr float kColumn = kButtonWidth / 2.0f + 20.0f;
  // Offsets place the top edge of a row: the pivot sits on the anchor, at the card's top.
  constexpr float kFirstRow = -250.0f;
  constexpr float kRowStep = kButtonHeight + 36.0f;
  constexpr int kRows = 5;
  // 250 + 4 * 186 + 150 + 60 = 1204, which leaves 60 under the last row. A further row needs kRows
  // raised.
  constexpr float kHeight = -kFirstRow + (kRows - 1) * kRowStep + kButtonHeight + 60.0f;
  auto& panel = PanelArt::Panel<HacksPanel>(layer, "HacksPanel", {kWidth, kHeight}, {0.0f, -40.0f});
  platform::GameObject& card = *panel._panel;
  PanelArt::Label(card, "HacksTitle", {0.5f, 1.0f}, {0.0f, -40.0f}, {600.0f, 100.0f}, 72.0f, UiPalette::kInk,
                  true)
      .SetText("CHEATS");
  PanelArt::Label(card, "HacksClock", {0.5f, 1.0f}, {0.0f, -150.0f}, {800.0f, 60.0f}, 40.0f,
                  UiPalette::kOrangeDeep, false)
      .gameObject()
      .AddComponent<MyTimeTest>();

  HacksPanel* self = &panel;
  int placed = 0;
  const auto add = [&](const std::string& name, const char* text, platform::Color color, float width,
                       std::function<void()> action) -> platform::ui::Text& {
    // placed counts half-row slots: the third button finds 2, so it goes to row 1, on the left. A
    // wide button takes two slots and needs an even count before it; after an odd one it would
    // overlap the button already in that row.
    const int row = placed / 2;
    const float x = width > kButtonWidth ? 0.0f : (placed % 2 == 0 ? -kColumn : kColumn);
    placed += width > kButtonWidth ? 2 : 1;
    const PanelArt::LabelledButton button = PanelArt::Button(
        card, "Hacks" + name, {0.5f, 1.0f}, {x, kFirstRow - static_cast<float>(row) * kRowStep},
        {width, kButtonHeight}, color, 46.0f);
    button.label.SetText(text);
    self->_clicks.push_back(button.button.onClick.Subscribe(std::move(action)));
    return button.label;
  };
  add("AddMoney", "+1m money", UiPalette::kGold, kButtonWidth, [] { Hacks::AddMoney(); });
  add("AddGold", "+100 gold", UiPalette::kGold, kButtonWidth, [] { Hacks::AddGold(); });
  add("SkipHour", "Skip an hour", PanelArt::kRow, kButtonWidth, [] { Hacks::SkipTime(3600); });
  add("SkipDay", "Skip a day", PanelArt::kRow, kButtonWidth, [] { Hacks::SkipTime(86400); });
  add("CompleteMission", "Finish mission", UiPalette::kGreen, kButtonWidth, [] { Hacks::CompleteMission(); });
  add("RandomGift", "Random gift", UiPalette::kGreen, kButtonWidth, [] { Hacks::ShowRandomGift(); });
  add("Save", "Save now", PanelArt::kRow, kButtonWidth, [] { Hacks::Save(); });
  add("FakeLoad", "Late game", UiPalette::kOrange, kButtonWidth, [] { Hacks::FakeLoad(); });
  // Eight buttons come before it, so it has row 4 to itself, and its width of 880 spans both
  // columns and the gap.
  add("Reset", "Reset everything", UiPalette::kBadge, 2 * kButtonWidth + 40.0f, [] {
    Hacks::ResetPlayerPrefs();
  }).SetColor(UiPalette::kLight);

  platform::ui::Button& close = PanelArt::CloseButton(card, "HacksClose");
  panel._clicks.push_back(close.onClick.Subscribe([self] { self->HideHacksPanel(); }));
  return panel;
}

}  // namespace brickvale
