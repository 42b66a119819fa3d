/*
 * Sells a batch of citizens for gold on a card with two faces, an offer and a no-room notice, one
 * of which shows at a time. The size of the batch is not stored but worked out from the managers
 * whenever it is needed. A click goes through a gold test and a confirmation pop-up before the
 * purchase, and a message tells the outcome. The card redraws on the citizens' events while it is
 * enabled. Whoever builds it must fill in the minutes and the price afterwards, since both start
 * at 0 and nothing is sold until then.
 */
#include "ui/boosts/BoostPeopleElement.h"

#include <string>

#include "economy/GoldManager.h"
#include "economy/HousesManager.h"
#include "economy/PeopleManager.h"
#include "foundation/NumbersTools.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "progression/BoostsManager.h"
#include "progression/RewardTools.h"
#include "ui/boosts/BoostCardArt.h"
#include "ui/panels/PanelArt.h"
#include "ui/panels/PanelParts.h"
#include "ui/panels/SmallPanel.h"
#include "ui/panels/UiPalette.h"

namespace brickvale {
namespace {}  // namespace

void BoostPeopleElement::OnEnable() {
  // Both subscriptions last only while the component is enabled. The card also refreshes on
  // enabling, which catches up on events missed in between.
  _onPeopleChanged = PeopleManager::OnPeopleChanged.Subscribe([this] { Refresh(); });
  _onNewPerson = PeopleManager::OnNewPersonInTown.Subscribe([this](int32_t) { Refresh(); });
  // The builder adds the component before its parts.
  if (_peopleText) Refresh();
}

void BoostPeopleElement::OnDisable() {
  _onPeopleChanged.Reset();
  _onNewPerson.Reset();
}

// The click is dropped here and not in OnDisable, because Build subscribes it only once and a card
// that was disabled and enabled again would stay dead to taps.
void BoostPeopleElement::OnDestroy() {
  _clicks.clear();
}

double BoostPeopleElement::People() const {
  // The refill is per second, so 60 turns it into minutes. At 2 per second and 30 minutes this
  // gives 2 * 60 * 30 * 0.45 = 1620. Without the manager the share is 0.
  const double promoted =
      PeopleManager::Instance ? PeopleManager::Instance->RefillPerSec() * 60.0 * _minutes * 0.45 : 0.0;
  // Births are already counted per minute, so there is no factor of 60: 0.5 per house, 10 houses
  // and 30 minutes give 150, or 1770 with the 1620 above.
  const double born = HousesManager::Instance ? HousesManager::Instance->BirthsPerHousePerMinute() *
                                                    HousesManager::Instance->HousesBuilt() * _minutes
                                              : 0.0;
  return promoted + born;
}

// A batch that exactly fills the free places still fits. Without a HousesManager the answer is no
// room.
bool BoostPeopleElement::HasRoom() const {
  return HousesManager::Instance && People() <= HousesManager::Instance->FreePlaces();
}

void BoostPeopleElement::Refresh() {
  const bool room = HasRoom();
  _used->SetActive(room);
  _empty->SetActive(!room);
  // The hidden offer keeps its old texts; the next refresh that finds room writes them again.
  if (!room) return;
  _peopleText->SetText("+<sprite=6>" + NumbersTools::FormatedShortTextWithoutDecimals(People()));
  _priceText->SetText(PanelParts::GoldPrice(_price));
  _button->SetInteractable(Active());
}

void BoostPeopleElement::Click() {
  if (!Active() || !SmallPanel::Instance) return;
  RewardTools::Play(&SfxManager::UIButtonTouch);
  // Tested before asking, so a player who is short of gold gets that pop-up instead of a
  // confirmation. Gold equal to the price is enough.
  if (!GoldManager::instance || GoldManager::instance->Gold < _price) {
    if (SmallPanel::Instance) SmallPanel::Instance->ShowNotEnoughGold(_price, &_button->gameObject());
    return;
  }
  const std::string people = NumbersTools::PeopleShort(People());
  // The pop-up may still be open when the card is gone, so its callback holds a handle and does
  // nothing once that yields no element.
  platform::Handle<BoostPeopleElement> self(*this);
  SmallPanel::Instance->Show(
      people, "Confirm purchase", "People",
      "Citizens: +" + people + "\nCost: " + PanelParts::GoldPrice(_price), "Buy",
      [self] {
        if (BoostPeopleElement* element = self.Get()) element->Confirmed();
      },
      &_button->gameObject());
}

void BoostPeopleElement::Confirmed() {
  // Counted again, as the refill or the houses may have changed while the pop-up was open. The one
  // value then serves both the purchase and the message, so the two agree even if the pop-up
  // showed another number.
  const double people = People();
  // The purchase itself decides whether it went through; a missing manager is answered like a
  // refusal. The minutes are passed as whole-number text, 30.0 becoming "30".
  if (BoostsManager::Instance &&
      BoostsManager::Instance->BuyInstantPeople(people, _price, std::to_string(static_cast<int>(_minutes)))) {
    RewardTools::Play(&SfxManager::UIButtonTouch);
    RewardTools::ShowMessage(MessageObject("Bought:\n" + NumbersTools::PeopleShort(people)));
    return;
  }
  RewardTools::Play(&SfxManager::UIResearchUnable);
  RewardTools::ShowMessage(MessageObject("Not enough <sprite=13>"));
}

BoostPeopleElement& BoostPeopleElement::Build(platform::GameObject& parent, platform::Vector2 offset,
                                              platform::Vector2 size) {
  platform::ui::Image& card =
      PanelArt::Card(parent, "BoostPeople", {0.0f, 0.0f}, offset, size, PanelArt::kRow, 36.0f);
  card.SetRaycastTarget(false);
  platform::GameObject& face = card.gameObject();
  auto& element = face.AddComponent<BoostPeopleElement>();

  // Both faces stretch over the whole card, so Refresh swaps the complete look by switching one on
  // and the other off.
  platform::ui::RectTransform& used = platform::ui::UiBuilder::CreateRect(face, "BoostPeopleUsed");
  used.Stretch();
  PanelArt::Label(used.gameObject(), "BoostPeopleIcon", {0.5f, 1.0f}, {0.0f, -16.0f}, {120.0f, 110.0f}, 96.0f,
                  UiPalette::kInk, false)
      .SetText("<sprite=6>");
  platform::ui::Text& people =
      PanelArt::Label(used.gameObject(), "BoostPeopleText", {0.5f, 1.0f}, {0.0f, -128.0f},
                      {size.x - 40.0f, 70.0f}, 50.0f, UiPalette::kInk, true);
  people.SetAutoSize(true, 28.0f, 50.0f);
  element._peopleText = people;
  PanelArt::LabelledButton buy = BoostCardArt::BuyButton(used.gameObject(), "BoostPeopleBuy", size.x);
  element._priceText = buy.label;
  element._button = buy.button;
  element._used = used.gameObject();

  platform::ui::RectTransform& empty = platform::ui::UiBuilder::CreateRect(face, "BoostPeopleEmpty");
  empty.Stretch();
  PanelArt::Label(empty.gameObject(), "BoostPeopleFullIcon", {0.5f, 1.0f}, {0.0f, -16.0f}, {120.0f, 110.0f},
                  96.0f, UiPalette::kInk, false)
      .SetText("<sprite=8>");
  platform::ui::Text& full =
      PanelArt::Label(empty.gameObject(), "BoostPeopleFullText", {0.5f, 0.0f}, {0.0f, 30.0f},
                      {size.x - 40.0f, 130.0f}, 44.0f, UiPalette::kInk, false);
  full.SetWrap(true);
  full.SetText("No room for more\n<sprite=6> in your <sprite=8>");
  element._empty = empty.gameObject();
  empty.gameObject().SetActive(false);

  // A plain pointer is enough here: the subscription belongs to the element and is cleared when it
  // is destroyed.
  BoostPeopleElement* self = &element;
  element._clicks.push_back(buy.button.onClick.Subscribe([self] { self->Click(); }));
  return element;
}

}  // namespace brickvale
