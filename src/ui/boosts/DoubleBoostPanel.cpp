/*
 * Offers a rewarded video in return for a spell of doubled profits. While the panel is open, a
 * loop rewrites its lines and button every second, and a readiness check takes over the button as
 * long as no ad can be shown. Pressing the button closes the panel first and then asks for the
 * video, so the result arrives while the panel is hidden and is told in a message. Only a video
 * that ends with a reward extends the doubler.
 */
#include "ui/boosts/DoubleBoostPanel.h"

#include <algorithm>
#include <string>

#include "foundation/TimeTools.h"
#include "platform/TaskWaits.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/MultipliersManager.h"
#include "progression/RewardTools.h"
#include "services/ads/IAdvertisementService.h"
#include "ui/panels/PanelArt.h"
#include "ui/panels/UiPalette.h"

namespace brickvale {

void DoubleBoostPanel::Awake() {
  Instance = this;
}

void DoubleBoostPanel::OnDestroy() {
  _clicks.clear();
  if (Instance == this) Instance = nullptr;
}

void DoubleBoostPanel::Show() {
  // Must be read before the base call, which alters what it tests. The loop starts only from a
  // fully closed panel, so a Show that closes an open one does not start it.
  const bool opening = hidden() && _panel && !_panel->activeSelf();
  PanelBase::Show();
  if (!opening) return;
  StopRefreshing();
  _refresher = StartCoroutine(SetupEverySecond());
}

void DoubleBoostPanel::Hide() {
  StopRefreshing();
  PanelBase::Hide();
}

void DoubleBoostPanel::InstantHide() {
  StopRefreshing();
  PanelBase::InstantHide();
}

void DoubleBoostPanel::StopRefreshing() {
  if (_refresher) StopCoroutine(_refresher);
  _refresher = {};
  // The readiness check runs apart from the loop and has to be stopped as well, or its callbacks
  // could go on changing the button of a closed panel.
  _adReadiness.Stop(*this);
}

platform::Task DoubleBoostPanel::SetupEverySecond() {
  while (true) {
    Setup();
    co_await platform::WaitForSeconds(1.0);
  }
}

void DoubleBoostPanel::Setup() {
  const MultipliersManager* multipliers = MultipliersManager::Instance;
  // Without the manager the old texts stay and no wait for an ad is begun.
  if (!multipliers) return;
  _secondLine->SetText("Watch TV Ad and gain all profits x2 for " +
                       TimeTools::FormatShort(multipliers->AdTime(), true));
  // While the doubler runs the line counts down its time; otherwise it advertises what a video
  // brings.
  if (multipliers->TvAdBoost.IsActive()) {
    _firstLine->SetText("<sprite=3><sprite=11>2 for " +
                        TimeTools::FormatShort(multipliers->TvAdBoost.TimeLeft(), true));
  } else {
    _firstLine->SetText("<sprite=17> = <sprite=3><sprite=11>2");
  }
  // Comes before the readiness check, whose first callback replaces this label with "Loading ad"
  // and switches the button off. The other order would cover that state up again.
  ShowButton();
  // One wait at most, however many seconds pass before an ad is ready.
  _adReadiness.Start(
      *this,
      [this] {
        _buttonText->SetText("Loading ad");
        _button->SetInteractable(false);
      },
      [this] { ShowButton(); });
}

void DoubleBoostPanel::ShowButton() {
  const MultipliersManager* multipliers = MultipliersManager::Instance;
  if (!multipliers) return;
  // The doubler holds at most MaxAds advertisements' worth; should one advertisement's time shrink
  // under a stack (its research value is read from the save), the count still reads out of five.
  const int32_t ads = std::min(multipliers->AdsCount(), MultipliersManager::MaxAds);
  // With a limit of five, no stacked ads read "Watch" and two read "Watch more (2/5)". Five or
  // more read "(5/5)", and the button below is then switched off.
  _buttonText->SetText(ads <= 0 ? std::string("Watch") : "Watch more (" + std::to_string(ads) + "/5)");
  _button->SetInteractable(ads < MultipliersManager::MaxAds);
}

void DoubleBoostPanel::Watch() {
  // Switched off at once against a second tap. Hide then stops the loop, which would otherwise
  // switch it on again within a second; the next opening restores it through Setup.
  _button->SetInteractable(false);
  Hide();
  IAdvertisementService* ads = IAdvertisementService::Current();
  // The video ends long after this call returns, so the callback goes through a handle and drops
  // the result if the panel is gone by then.
  platform::Handle<DoubleBoostPanel> self(*this);
  // An empty reward name counts as a video that was not finished.
  const bool started = ads && ads->showRewardvideoAd(0, [self](int, const std::string& reward, float) {
    if (DoubleBoostPanel* panel = self.Get()) panel->WatchResponse(!reward.empty());
  });
  // Reached when there is no ad service or it refuses to start.
  if (!started) RewardTools::ShowMessage(MessageObject("Error! Ad not finished"));
}

void DoubleBoostPanel::WatchResponse(bool success) {
  // Leaves before AddAdBonus, so a video broken off early adds no time.
  if (!success) {
    RewardTools::ShowMessage(MessageObject("Error! Ad not finished"));
    return;
  }
  if (MultipliersManager::Instance) MultipliersManager::Instance->AddAdBonus();
  RewardTools::ShowMessage(MessageObject("TV AD:\n<sprite=22><sprite=11>2", "TvAdColor"));
}

DoubleBoostPanel& DoubleBoostPanel::Build(platform::GameObject& layer) {
  auto& panel = PanelArt::Panel<DoubleBoostPanel>(layer, "DoubleBoostPanel", {920.0f, 900.0f}, {0.0f, 0.0f});
  platform::GameObject& card = *panel._panel;
  PanelArt::Label(card, "DoubleBoostIcon", {0.5f, 1.0f}, {0.0f, -50.0f}, {240.0f, 200.0f}, 180.0f,
                  UiPalette::kInk, false)
      .SetText("<sprite=17>");
  // A dark plate under the doubler's line: its multiply sign is drawn white.
  platform::ui::Image& plate = PanelArt::Card(card, "DoubleBoostPlate", {0.5f, 1.0f}, {0.0f, -270.0f},
                                              {820.0f, 130.0f}, UiPalette::kPlate, 40.0f);
  // The plate is only a background and must not catch taps.
  plate.SetRaycastTarget(false);
  panel._firstLine = PanelArt::Label(plate.gameObject(), "DoubleBoostFirstLine", {0.5f, 0.5f}, {},
                                     {780.0f, 110.0f}, 72.0f, UiPalette::kLight, true);
  platform::ui::Text& second = PanelArt::Label(card, "DoubleBoostSecondLine", {0.5f, 1.0f}, {0.0f, -410.0f},
                                               {760.0f, 170.0f}, 50.0f, UiPalette::kInk, false);
  second.SetWrap(true);
  panel._secondLine = second;
  const PanelArt::LabelledButton watch = PanelArt::Button(
      card, "DoubleBoostWatch", {0.5f, 0.0f}, {0.0f, 70.0f}, {560.0f, 150.0f}, UiPalette::kGreen, 60.0f);
  watch.label.SetColor(UiPalette::kLight);
  panel._button = watch.button;
  panel._buttonText = watch.label;
  platform::ui::Button& close = PanelArt::CloseButton(card, "DoubleBoostClose");
  // The panel owns these subscriptions and clears them when destroyed, so the callbacks can use a
  // plain pointer.
  DoubleBoostPanel* self = &panel;
  panel._clicks.push_back(watch.button.onClick.Subscribe([self] { self->Watch(); }));
  panel._clicks.push_back(close.onClick.Subscribe([self] { self->Hide(); }));
  return panel;
}

}  // namespace brickvale
