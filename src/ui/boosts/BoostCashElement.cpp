/*
 * Sells a lump of cash worth some minutes of the city's income. Refresh works out the amount and
 * writes the labels, Click checks the gold and asks through the small pop-up, and Confirmed checks
 * again and makes the purchase. All of them share _cash, so Refresh has to run before a click can
 * lead anywhere.
 */
#include "ui/boosts/BoostCashElement.h"

#include <string>
#include <utility>

#include "economy/GameManager.h"
#include "economy/GoldManager.h"
#include "foundation/NumbersTools.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/BoostsManager.h"
#include "progression/RewardTools.h"
#include "ui/boosts/BoostCardArt.h"
#include "ui/panels/PanelArt.h"
#include "ui/panels/PanelParts.h"
#include "ui/panels/SmallPanel.h"
#include "ui/panels/UiPalette.h"

namespace brickvale {
namespace {

// A missing gold manager counts as too little gold, so nothing can be bought without one.
bool GoldShort(int32_t price) {
  return !GoldManager::instance || GoldManager::instance->Gold < price;
}

}  // namespace

void BoostCashElement::OnEnable() {
  // The builder adds the component before its labels.
  if (_cashText) Refresh();
}

void BoostCashElement::OnDestroy() {
  // The click handler holds a bare pointer to this element, so the subscription must not outlive
  // it.
  _clicks.clear();
}

void BoostCashElement::Refresh() {
  // Income per second times minutes times 60: 50 a second for 30 minutes gives 90000. It is set
  // before Active() is asked below, because Active() depends on it.
  _cash = GameManager::instance ? GameManager::instance->MoneyPerSec() * _minutes * 60.0 : 0.0;
  std::string cash = "+";
  cash += NumbersTools::MoneyShort(_cash);
  _cashText->SetText(std::move(cash));
  _priceText->SetText(PanelParts::GoldPrice(_price));
  _button->SetInteractable(Active());
}

void BoostCashElement::Click() {
  if (!Active() || !SmallPanel::Instance) return;
  RewardTools::Play(&SfxManager::UIButtonTouch);
  if (GoldShort(_price)) {
    if (SmallPanel::Instance) SmallPanel::Instance->ShowNotEnoughGold(_price, &_button->gameObject());
    return;
  }
  // The pop-up may still be open when this element is destroyed; the handle then yields null and
  // the purchase is dropped.
  platform::Handle<BoostCashElement> self(*this);
  SmallPanel::Instance->Show(
      NumbersTools::MoneyShort(_cash), "Confirm purchase", "Money",
      "Cash: +" + NumbersTools::MoneyShort(_cash) + "\nCost: " + PanelParts::GoldPrice(_price), "Buy",
      [self] {
        if (BoostCashElement* element = self.Get()) element->Confirmed();
      },
      &_button->gameObject());
}

void BoostCashElement::Confirmed() {
  // Checked a second time, since gold may have been spent while the pop-up was open.
  if (GoldShort(_price) || !BoostsManager::Instance) {
    RewardTools::Play(&SfxManager::UIResearchUnable);
    RewardTools::ShowMessage(MessageObject("Not enough <sprite=13>"));
    return;
  }
  RewardTools::Play(&SfxManager::UIButtonTouch);
  // The minutes also go along as text, cut to a whole number: 30.0 becomes "30".
  BoostsManager::Instance->BuyInstantCash(_cash, _price, std::to_string(static_cast<int>(_minutes)));
  RewardTools::ShowMessage(MessageObject("Bought:\n" + NumbersTools::MoneyShort(_cash)));
}

// Minutes and price are left at 0, so the entry stays inactive until the caller sets them and
// calls Refresh.
BoostCashElement& BoostCashElement::Build(platform::GameObject& parent, platform::Vector2 offset,
                                          platform::Vector2 size) {
  platform::ui::Image& card =
      PanelArt::Card(parent, "BoostCash", {0.0f, 0.0f}, offset, size, PanelArt::kRow, 36.0f);
  card.SetRaycastTarget(false);
  platform::GameObject& face = card.gameObject();
  auto& element = face.AddComponent<BoostCashElement>();
  PanelArt::Label(face, "BoostCashIcon", {0.5f, 1.0f}, {0.0f, -16.0f}, {120.0f, 110.0f}, 96.0f,
                  UiPalette::kInk, false)
      .SetText("<sprite=3>");
  platform::ui::Text& cash = PanelArt::Label(face, "BoostCashText", {0.5f, 1.0f}, {0.0f, -128.0f},
                                             {size.x - 40.0f, 70.0f}, 50.0f, UiPalette::kInk, true);
  cash.SetAutoSize(true, 28.0f, 50.0f);
  element._cashText = cash;
  PanelArt::LabelledButton buy = BoostCardArt::BuyButton(face, "BoostCashBuy", size.x);
  element._priceText = buy.label;
  element._button = buy.button;
  BoostCashElement* self = &element;
  element._clicks.push_back(buy.button.onClick.Subscribe([self] { self->Click(); }));
  return element;
}

}  // namespace brickvale
