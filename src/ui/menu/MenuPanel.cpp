/*
 * Builds the menu card and connects its entries to the screens they open. Build makes an empty
 * card, AddEntry adds one button at a time and stretches the card, and Build then subscribes to
 * the clicks. The subscriptions live in _clicks until OnDestroy. AddEntry needs _panel to be set
 * and leaves the click to its caller.
 */
#include "ui/menu/MenuPanel.h"

#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "services/social/SocialManager.h"
#include "ui/menu/BankPanel.h"
#include "ui/menu/StatsPanel.h"
#include "ui/panels/PanelArt.h"
#include "ui/panels/PanelParts.h"
#include "ui/panels/UiPalette.h"

namespace brickvale {

void MenuPanel::Awake() {
  Instance = this;
}

void MenuPanel::OnDestroy() {
  // Two of the handlers hold a raw pointer to this menu, so they are dropped before it goes.
  _clicks.clear();
  if (Instance == this) Instance = nullptr;
}

void MenuPanel::ShowLeaderboards() {
  // The value is reported first, so the report is already made when the leaderboards open.
  SocialManager::ReportCityValue();
  SocialManager::ShowLeadearbordsUi();
}

platform::ui::Button& MenuPanel::AddEntry(const std::string& name, const char* sprite, const char* title,
                                          const char* line) {
  platform::GameObject& card = *_panel;
  // Entries step down by 190 + 32 = 222: the first sits at -170, the next at -392, the third at
  // -614.
  const float y = kFirstEntry - static_cast<float>(_entries++) * kEntryStep;
  // The count already includes the new entry here, so one entry gives a height of 170 + 222 + 40 =
  // 432 and three give 876.
  card.GetComponent<platform::ui::RectTransform>()->SetSizeDelta(
      {kWidth, -kFirstEntry + static_cast<float>(_entries) * kEntryStep + kBottomMargin});
  platform::ui::Button& button = platform::ui::UiBuilder::CreateButton(
      card, "Menu" + name + "Button", {0.5f, 1.0f}, {0.0f, y}, {kEntryWidth, kEntryHeight}, PanelArt::kRow);
  auto* face = button.gameObject().GetComponent<platform::ui::Image>();
  face->SetShape(platform::ui::ShapeKind::RoundedRect, 44.0f);
  face->SetType(platform::ui::Image::Type::Sliced);
  platform::GameObject& object = button.gameObject();
  PanelParts::Picture(object, "Menu" + name + "Icon", {0.0f, 0.5f}, {36.0f, 0.0f}, 130.0f, sprite);
  PanelArt::Label(object, "Menu" + name + "Title", {0.0f, 1.0f}, {200.0f, -30.0f}, {560.0f, 80.0f}, 60.0f,
                  UiPalette::kInk, true, platform::ui::HorizontalAlign::Left)
      .SetText(title);
  PanelArt::Label(object, "Menu" + name + "Line", {0.0f, 0.0f}, {200.0f, 28.0f}, {560.0f, 60.0f}, 38.0f,
                  UiPalette::kOrangeDeep, false, platform::ui::HorizontalAlign::Left)
      .SetText(line);
  return button;
}

MenuPanel& MenuPanel::Build(platform::GameObject& layer, StatsPanel& stats, BankPanel& bank) {
  // Starts at 170 + 40 = 210 high, room for the title alone; each AddEntry call sets the height
  // anew.
  auto& panel =
      PanelArt::Panel<MenuPanel>(layer, "MenuPanel", {kWidth, -kFirstEntry + kBottomMargin}, {0.0f, -60.0f});
  platform::GameObject& card = *panel._panel;
  PanelArt::Label(card, "MenuTitle", {0.5f, 1.0f}, {0.0f, -40.0f}, {600.0f, 100.0f}, 72.0f, UiPalette::kInk,
                  true)
      .SetText("MENU");

  platform::ui::Button& statsButton = panel.AddEntry("Stats", "Invoice", "Stats", "Your city in figures");
  platform::ui::Button& leaderboards =
      panel.AddEntry("Leaderboards", "Earnings", "Leaderboards", "The best cities of all");
  platform::ui::Button& bankButton = panel.AddEntry("Bank", "Bank", "Bank", "Offline earnings doubled");

  platform::ui::Button& close = PanelArt::CloseButton(card, "MenuClose");
  MenuPanel* self = &panel;
  // The other panels are held by handle and looked up at the click, which does nothing if the
  // lookup gives null.
  const platform::Handle<StatsPanel> statsPanel = stats;
  const platform::Handle<BankPanel> bankPanel = bank;
  panel._clicks.push_back(statsButton.onClick.Subscribe([statsPanel] {
    if (StatsPanel* opened = statsPanel.Get()) opened->ShowStatsPanel();
  }));
  panel._clicks.push_back(leaderboards.onClick.Subscribe([self] { self->ShowLeaderboards(); }));
  panel._clicks.push_back(bankButton.onClick.Subscribe([bankPanel] {
    if (BankPanel* opened = bankPanel.Get()) opened->Show();
  }));
  panel._clicks.push_back(close.onClick.Subscribe([self] { self->Hide(); }));
  return panel;
}

}  // namespace brickvale
