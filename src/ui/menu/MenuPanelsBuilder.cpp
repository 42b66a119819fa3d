/*
 * Puts together the menu, the two screens it leads to and the HUD button that opens it, and
 * returns the menu. The button goes on the GUI manager's object while the panels go on the given
 * layer, so the two are joined by the panel reference stored in the button's PanelOpenButton.
 */
#include "ui/menu/MenuPanelsBuilder.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiBuilder.h"
#include "ui/hud/GUIManager.h"
#include "ui/menu/BankPanel.h"
#include "ui/menu/MenuPanel.h"
#include "ui/menu/StatsPanel.h"
#include "ui/panels/PanelOpenButton.h"
#include "ui/panels/PanelParts.h"
#include "ui/panels/UiMetrics.h"
#include "ui/panels/UiPalette.h"

namespace brickvale {
namespace {

// The round cream button on its soft shadow, like the HUD's others, with the three bars of a menu
// drawn on it.
platform::ui::Button& BuildMenuButton(platform::GameObject& hud) {
  using platform::Vector2;
  constexpr float kDiameter = MenuPanelsBuilder::kButtonDiameter;
  const Vector2 anchor{1.0f, 0.0f};
  const Vector2 offset{-UiMetrics::kScreenMargin, MenuPanelsBuilder::kButtonBottom};
  // The shadow repeats the button's anchor, size and rounding and differs by six pixels downwards,
  // so a change to the button's shape has to reach both.
  PanelParts::Plate(hud, "MenuButtonShadow", anchor, offset + Vector2{0.0f, -6.0f}, {kDiameter, kDiameter},
                    UiPalette::kShadow, kDiameter / 2.0f);
  platform::ui::Button& button = platform::ui::UiBuilder::CreateButton(
      hud, "MenuButton", anchor, offset, {kDiameter, kDiameter}, UiPalette::kCream);
  auto* face = button.gameObject().GetComponent<platform::ui::Image>();
  face->SetShape(platform::ui::ShapeKind::Circle, kDiameter / 2.0f);
  face->SetType(platform::ui::Image::Type::Sliced);
  constexpr float kBarWidth = 64.0f;
  constexpr float kBarHeight = 12.0f;
  constexpr float kBarStep = 22.0f;
  const char* const bars[] = {"MenuButtonBarTop", "MenuButtonBarMiddle", "MenuButtonBarBottom"};
  // The bars stack downwards around the button's centre at 22, 0 and -22, which leaves 10 pixels
  // between bars 12 high.
  float y = kBarStep;
  for (const char* bar : bars) {
    PanelParts::Plate(button.gameObject(), bar, {0.5f, 0.5f}, {0.0f, y}, {kBarWidth, kBarHeight},
                      UiPalette::kOrangeDeep, kBarHeight / 2.0f);
    y -= kBarStep;
  }
  return button;
}

}  // namespace

MenuPanel& MenuPanelsBuilder::Build(GUIManager& gui, platform::GameObject& layer) {
  // The stats and the bank come first because the menu's Build takes references to both.
  StatsPanel& stats = StatsPanel::Build(layer);
  BankPanel& bank = BankPanel::Build(layer);
  MenuPanel& menu = MenuPanel::Build(layer, stats, bank);
  BuildMenuButton(gui.gameObject()).gameObject().AddComponent<PanelOpenButton>()._panel = menu;
  return menu;
}

}  // namespace brickvale
