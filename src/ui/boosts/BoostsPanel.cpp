/*
 * Puts together the shop panel: a list of profit boosts on top and two instant offers side by side
 * below. The offers are built first and then given their minutes and prices from the panel's
 * constants. Besides its own close button, the panel listens for the not-enough-gold pop-up's
 * request for more money and opens on it.
 */
#include "ui/boosts/BoostsPanel.h"

#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "ui/boosts/BoostCashElement.h"
#include "ui/boosts/BoostPeopleElement.h"
#include "ui/boosts/MultipliersSetup.h"
#include "ui/panels/PanelArt.h"
#include "ui/panels/SmallPanel.h"
#include "ui/panels/UiPalette.h"

namespace brickvale {

void BoostsPanel::Awake() {
  Instance = this;
  // Kept with the button clicks, so that OnDestroy ends this subscription too and the event cannot
  // call a destroyed panel.
  _clicks.push_back(SmallPanel::OnMoreMoneyPressed.Subscribe([this] {
    // Show would close a panel that is already open, so the request is ignored then.
    if (!_panel || !hidden()) return;
    // Still sliding out from an earlier close: put away at once so it opens rather than toggles.
    if (_panel->activeSelf()) InstantHide();
    Show();
  }));
}

void BoostsPanel::OnDestroy() {
  _clicks.clear();
  if (Instance == this) Instance = nullptr;
}

BoostsPanel& BoostsPanel::Build(platform::GameObject& layer) {
  constexpr platform::Vector2 kSize{1000.0f, 1600.0f};
  auto& panel = PanelArt::Panel<BoostsPanel>(layer, "BoostsPanel", kSize, {0.0f, -110.0f});
  platform::GameObject& card = *panel._panel;
  PanelArt::Label(card, "BoostsTitle", {0.5f, 1.0f}, {0.0f, -40.0f}, {700.0f, 100.0f}, 72.0f, UiPalette::kInk,
                  true)
      .SetText("<sprite=22>BOOSTS");
  platform::ui::Button& close = PanelArt::CloseButton(card, "BoostsClose");

  platform::ui::RectTransform& list = platform::ui::UiBuilder::CreateRect(card, "BoostsList");
  list.Place({0.5f, 1.0f}, {0.0f, -160.0f}, {920.0f, 1080.0f});
  auto& setup = list.gameObject().AddComponent<MultipliersSetup>();
  // The same 920 as the list's width above; the two have to change together.
  setup.rowWidth = 920.0f;
  panel._multipliers = setup;

  // The two cards share the 1000 wide panel: 40 + 445 ends at 485, the next starts at 515 and ends
  // at 960, which leaves margins of 40 and a gap of 30.
  BoostCashElement& cash = BoostCashElement::Build(card, {40.0f, 36.0f}, {445.0f, 310.0f});
  cash._minutes = kCashMinutes;
  cash._price = kCashPrice;
  panel._cash = cash;
  BoostPeopleElement& people = BoostPeopleElement::Build(card, {515.0f, 36.0f}, {445.0f, 310.0f});
  people._minutes = kPeopleMinutes;
  people._price = kPeoplePrice;
  panel._people = people;

  BoostsPanel* self = &panel;
  panel._clicks.push_back(close.onClick.Subscribe([self] { self->Hide(); }));
  return panel;
}

}  // namespace brickvale
