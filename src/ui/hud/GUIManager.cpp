/*
 * Turns changes in the economy managers into HUD text and fill, and passes panel openings and
 * closings on to whoever listens. Awake resets the panel state and listens for city loads and
 * parcels; Start adds the money, people, gold and promotion events, binds the buttons and starts
 * the income loop. Each change event redraws its own part of the HUD, while SetupUI redraws them
 * together once there is a city. Income has no event here, so it is polled. The Fire methods write
 * PanelState before they raise their event, so a listener that asks SomePanelActive gets the new
 * answer.
 */
#include "ui/hud/GUIManager.h"

#include <algorithm>
#include <string>

#include "economy/BusinessesManager.h"
#include "economy/CityManager.h"
#include "economy/GameManager.h"
#include "economy/GoldManager.h"
#include "economy/PeopleManager.h"
#include "foundation/NumbersTools.h"
#include "foundation/PanelState.h"
#include "platform/TaskWaits.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/BoostsManager.h"
#include "progression/ParcelManager.h"
#include "services/audio/SfxManager.h"
#include "services/social/SocialManager.h"
#include "ui/hud/NotificableObject.h"
#include "ui/panels/UISelectableEx.h"

namespace brickvale {

void GUIManager::Awake() {
  Instance = this;
  // A new interface starts with every panel closed, whatever the last one left.
  PanelState::Reset();
  // A bar that is already set wins. Otherwise it is looked up by name under the promote object,
  // and if that finds nothing RefreshPromotion simply returns.
  if (!_promoteBar && _promotePanel) {
    if (platform::GameObject* bar = _promotePanel->FindChild(kGeneratedBarName)) {
      _promoteBar = bar->GetComponent<platform::ui::Image>();
    }
  }
  _subscriptions.push_back(CityManager::CityLoaded.Subscribe([this] { SetupUI(); }));
  _subscriptions.push_back(ParcelManager::OnParcelGiven.Subscribe([this] { NotifyParcelsBadge(); }));
}

void GUIManager::NotifyParcelsBadge() {
  platform::GameObject* button = ParcelsButton.Get();
  // The badge has to sit on the very object ParcelsButton points to; without a button or a badge
  // the parcel goes unannounced here.
  if (NotificableObject* badge = button ? button->GetComponent<NotificableObject>() : nullptr)
    badge->Notify(std::string());
}

void GUIManager::Start() {
  _subscriptions.push_back(GameManager::OnMoneyChanged.Subscribe([this] { RefreshMoney(); }));
  _subscriptions.push_back(PeopleManager::OnPeopleChanged.Subscribe([this] { RefreshPeople(); }));
  _subscriptions.push_back(GoldManager::OnGoldChanged.Subscribe([this] { RefreshGold(); }));
  _subscriptions.push_back(PeopleManager::OnPromotionChanged.Subscribe([this] { RefreshPromotion(); }));
  BindButtons();
  // A city that started before the interface woke has raised CityLoaded already.
  if (CityManager::instance && CityManager::instance->CurrentCity) SetupUI();
  StartCoroutine(IncomeRefresher());
}

void GUIManager::OnDestroy() {
  // The handlers capture `this`, so they are dropped before the object goes; an event raised later
  // would otherwise call into a dead HUD.
  _subscriptions.clear();
  // If a newer interface has already put itself in Instance, its pointer and its panel state are
  // left alone.
  if (Instance == this) {
    Instance = nullptr;
    PanelState::Reset();
  }
}

void GUIManager::BindButtons() {
  if (_leaderboardsButton) {
    _subscriptions.push_back(_leaderboardsButton->onClick.Subscribe([this] {
      PlayButtonTouchSound();
      ShowLeaderboardsUi();
    }));
  }
  tessel::ui::UISelectableEx* selectable =
      _promotePanel ? _promotePanel->GetComponentInChildren<tessel::ui::UISelectableEx>() : nullptr;
  // Without a selectable the three promote gestures stay unbound; the leaderboards button above is
  // bound either way.
  if (!selectable) return;
  using Button = tessel::ui::UISelectableEx::PointerButton;
  // The pointer button that comes with the event is ignored, so whichever one is pressed promotes.
  _subscriptions.push_back(selectable->OnButtonPress.Subscribe([this](Button) { TapPromoteButton(); }));
  _subscriptions.push_back(selectable->OnButtonHeld.Subscribe([this](Button) { HoldPromoteButton(); }));
  _subscriptions.push_back(selectable->OnButtonRelease.Subscribe([this](Button) { ReleasePromoteButton(); }));
}

bool GUIManager::SomePanelActive() const {
  return PanelState::SomePanelActive();
}

bool GUIManager::SomePanelActiveWhenFrameBegan() const {
  return PanelState::SomePanelActiveWhenFrameBegan();
}

void GUIManager::SetSomePanelActive(bool active) {
  PanelState::SetSomePanelActive(active);
}

void GUIManager::FireOnPanelShow() {
  SetSomePanelActive(true);
  // With nobody listening there is neither sound nor event, but the panel state has already
  // changed.
  if (OnPanelShow.SubscriberCount() == 0) return;
  if (SfxManager::Instance) SfxManager::Instance->UIPanelInAnimation.Play();
  OnPanelShow.Raise();
}

void GUIManager::FireOnPanelHide() {
  // Cleared before the event goes out. The curtain asks for this state again when its delayed
  // fade-out comes due, and stays up if another panel has set it by then.
  SetSomePanelActive(false);
  OnPanelHide.Raise();
}

void GUIManager::FireOnPanelActive() {
  SetSomePanelActive(true);
  OnPanelActive.Raise();
}

void GUIManager::HideAllPanels() {
  // Open panels close on OnPanelShow, so this raises the same event as an opening panel, but with
  // the state cleared instead of set. OnPanelHide is not raised here.
  SetSomePanelActive(false);
  if (OnPanelShow.SubscriberCount() == 0) return;
  if (SfxManager::Instance) SfxManager::Instance->UIPanelInAnimation.Play();
  OnPanelShow.Raise();
}

void GUIManager::TapPromoteButton() {
  if (PeopleManager::Instance) PeopleManager::Instance->PromoteTown();
}

void GUIManager::HoldPromoteButton() {
  if (PeopleManager::Instance) PeopleManager::Instance->PromoteHeld();
}

void GUIManager::ReleasePromoteButton() {
  if (PeopleManager::Instance) PeopleManager::Instance->PromoteRelease();
}

void GUIManager::PlayButtonTouchSound() {
  if (SfxManager::Instance) SfxManager::Instance->UIButtonTouch.Play();
}

void GUIManager::ShowLeaderboardsUi() {
  SocialManager::ReportCityValue();
  SocialManager::ShowLeadearbordsUi();
}

void GUIManager::SetupUI() {
  RefreshMoney();
  RefreshGold();
  RefreshPeople();
  RefreshPromotion();
  // With no current city the flag keeps the sprite it had.
  if (cityFlagImage && CityManager::instance && CityManager::instance->CurrentCity) {
    cityFlagImage->SetSprite(CityManager::instance->CurrentCity->Flag);
  }
}

void GUIManager::RefreshMoney() {
  if (moneyText && GameManager::instance)
    moneyText->SetText(NumbersTools::MoneyShort(GameManager::instance->Money));
}

void GUIManager::RefreshGold() {
  // The whole count, ungrouped: gold stays small enough to read at a glance.
  if (goldText && GoldManager::instance)
    goldText->SetText("<sprite=13>" + std::to_string(GoldManager::instance->Gold));
}

void GUIManager::RefreshPeople() {
  if (peopleCountText && PeopleManager::Instance) {
    peopleCountText->SetText(NumbersTools::PeopleShort(PeopleManager::Instance->People()));
  }
}

void GUIManager::RefreshPromotion() {
  if (!_promoteBar || !PeopleManager::Instance) return;
  const PeopleManager& people = *PeopleManager::Instance;
  // The share is capped at a full ring: 30 of 120 fills 0.25, while 150 of 120 gives 1.25 and is
  // cut to 1.
  _promoteBar->SetFillAmount(
      static_cast<float>(std::min(1.0, people.CurrentPromotion / people.MaxPromotion())));
}

void GUIManager::RefreshIncome() {
  if (!earningsPerSecText || !BoostsManager::Instance || !GameManager::instance ||
      !BusinessesManager::Instance) {
    return;
  }
  // The three factors multiply: a boost of 2, 1500 a second and a running bonus of 1.5 show as
  // 4500 a second.
  const double income = BoostsManager::Instance->BoostValue() *
                        GameManager::instance->CalculateMoneyPerSec() *
                        BusinessesManager::Instance->CurrentBonusPerRunning();
  earningsPerSecText->SetText(NumbersTools::MoneyShort(income) + "/sec");
}

platform::Task GUIManager::IncomeRefresher() {
  // The label keeps the text it was built with until these two steps have passed.
  co_await platform::NextSlowStep();
  co_await platform::NextSlowStep();
  // The loop has no end of its own. A manager missing on one pass costs only that pass, as
  // RefreshIncome returns early and is called again half a second later.
  while (true) {
    RefreshIncome();
    co_await platform::WaitForSeconds(kIncomeRefreshSeconds);
  }
}

}  // namespace brickvale
