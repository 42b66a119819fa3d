/*
 * Shows delivered reminders one at a time on a banner, and only while nothing covers the game. The
 * delivery event just queues a reminder; Update does the rest, moving the front of the queue into
 * the banner and counting its time. The banner's active flag tells whether one is showing. A
 * reminder interrupted by something on top returns to the queue instead of being lost.
 */
#include "ui/messages/ReminderToast.h"

#include <utility>

#include "foundation/DontDestroyOnLoad.h"
#include "foundation/HudFootprint.h"
#include "foundation/PanelState.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "services/notifications/LocalNotificationService.h"
#include "ui/ads/AdVideoScreen.h"
#include "ui/loading/LoadingUI.h"
#include "ui/messages/BannerArt.h"
#include "ui/messages/MessageUI.h"
#include "ui/panels/SmallInfoPanel.h"
#include "ui/panels/SmallPanel.h"
#include "ui/panels/UiPalette.h"

namespace brickvale {

ReminderToast& ReminderToast::Build() {
  using platform::ui::UiBuilder;
  platform::GameObject& canvas = UiBuilder::CreateCanvas("ReminderToastCanvas", kCanvasOrder).gameObject();
  canvas.AddComponent<DontDestroyOnLoad>();

  BannerArt::Look look;
  look.anchor = {0.5f, 1.0f};
  // Placed by its top edge.
  look.position = {0.0f, -(HudFootprint::kTopBarBottom + kGapUnderTopBar)};
  look.face = UiPalette::kCream;
  look.stripe = UiPalette::kOrange;
  look.titleColor = UiPalette::kOrangeDeep;
  look.textColor = UiPalette::kInk;
  const BannerArt::Parts parts = BannerArt::Build(canvas, "ReminderToastBanner", "ReminderToast", look);
  // The component sits on the canvas and not on the banner, so Update keeps running while the
  // banner is switched off.
  ReminderToast& toast = canvas.AddComponent<ReminderToast>();
  toast._banner = parts.face->gameObject();
  toast._title = *parts.title;
  toast._body = *parts.text;
  return toast;
}

// A screen whose instance does not exist counts as not covering. The loading screen covers only
// while its curtain is enabled, not by merely existing.
bool ReminderToast::GameCovered() {
  if (PanelState::SomePanelActive()) return true;
  if (MessageUI::Instance && MessageUI::Instance->IsShowing()) return true;
  if (SmallPanel::Instance && SmallPanel::Instance->IsShown()) return true;
  if (SmallInfoPanel::Instance && SmallInfoPanel::Instance->IsShown()) return true;
  if (AdVideoScreen::Instance && AdVideoScreen::Instance->IsShowing()) return true;
  const LoadingUI* loading = LoadingUI::Instance;
  return loading && loading->_curtain && loading->_curtain->enabled();
}

bool ReminderToast::IsShowing() const {
  const platform::GameObject* banner = _banner.Get();
  return banner && banner->activeSelf();
}

void ReminderToast::OnEnable() {
  _delivered = LocalNotificationService::OnDelivered.Subscribe(
      [this](const LocalNotificationService::Reminder& reminder) {
        _waiting.push_back({reminder.title, reminder.body});
      });
}

void ReminderToast::OnDisable() {
  // Ends the subscription but leaves the queue alone, so reminders already waiting can still show
  // after enabling again.
  _delivered = {};
}

void ReminderToast::Update() {
  platform::GameObject* banner = _banner.Get();
  if (!banner) return;
  if (IsShowing()) {
    // Something came over the game while the banner showed: it goes, and comes back whole after.
    if (GameCovered()) {
      banner->SetActive(false);
      // Goes back to the front, ahead of later reminders, so the order of delivery is kept.
      _waiting.push_front(std::move(_showing));
      return;
    }
    // Unscaled time keeps the banner's stay the same when the game is paused or sped up.
    _shownFor += static_cast<float>(platform::Time::unscaledDeltaTime());
    if (_shownFor < kShowSeconds) return;
    // There is no return here: the next waiting reminder can take the banner in the same frame.
    banner->SetActive(false);
  }
  if (_waiting.empty() || GameCovered()) return;
  _showing = std::move(_waiting.front());
  _waiting.pop_front();
  if (platform::ui::Text* title = _title.Get()) title->SetText(_showing.title);
  if (platform::ui::Text* body = _body.Get()) body->SetText(_showing.body);
  // Each showing starts from zero, so an interrupted reminder gets its full time again.
  _shownFor = 0.0f;
  banner->SetActive(true);
}

}  // namespace brickvale
