/*
 * Shows or hides the HUD's gift button and its badge, and opens the daily-reward panel on a tap.
 * Build assembles the button and wires the component; Awake hides it, and Check then applies
 * ShouldShow's answer. Check is driven both by CheckLoop, started in Start, and by the
 * reward-collected event, which is followed only while the component is enabled.
 */
#include "ui/daily/DailyRewardButton.h"

#include "economy/GameManager.h"
#include "platform/TaskWaits.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"
#include "progression/DailyRewardManager.h"
#include "ui/daily/DailyRewardPanel.h"
#include "ui/hud/GUIManager.h"
#include "ui/hud/HudIconArt.h"
#include "ui/hud/NotificableObject.h"
#include "ui/panels/ButtonAnimation.h"
#include "ui/panels/PanelParts.h"

namespace brickvale {

std::optional<bool> DailyRewardButton::ShouldShow() {
  const DailyRewardManager* daily = DailyRewardManager::Instance;
  const GameManager* game = GameManager::instance;
  if (!daily || !game) return std::nullopt;
  // Before the first gift income alone decides, whatever IsRewardReady says; an income of exactly
  // 300 is not enough.
  if (daily->RewardsCollected == 0) return game->CalculateMoneyPerSec() > kFirstGiftIncome;
  return daily->IsRewardReady();
}

void DailyRewardButton::Check() {
  const std::optional<bool> shown = ShouldShow();
  if (!shown) return;
  if (platform::GameObject* button = _buttonImage.Get()) button->SetActive(*shown);
  // The manager needs no null check here, because ShouldShow gives an answer only when it exists.
  // The badge follows readiness alone, so the button can be in sight without it.
  if (NotificableObject* badge = _badge.Get()) badge->Notify(DailyRewardManager::Instance->IsRewardReady());
}

void DailyRewardButton::Awake() {
  // Check changes nothing while ShouldShow has no answer, so the button has to start hidden.
  if (platform::GameObject* button = _buttonImage.Get()) button->SetActive(false);
}

void DailyRewardButton::Start() {
  StartCoroutine(CheckLoop());
}

void DailyRewardButton::OnEnable() {
  _onRewardCollected = DailyRewardManager::OnRewardCollected.Subscribe([this] { Check(); });
}

void DailyRewardButton::OnDisable() {
  _onRewardCollected.Reset();
}

// The tap is hooked once in Build rather than in OnEnable, so it outlasts disabling and is
// released here.
void DailyRewardButton::OnDestroy() {
  _onClick.Reset();
}

platform::Task DailyRewardButton::CheckLoop() {
  while (true) {
    // Checking before waiting gives the first answer without a second's delay.
    Check();
    co_await platform::WaitForSeconds(kCheckSeconds);
  }
}

DailyRewardButton& DailyRewardButton::Build(GUIManager& hud) {
  HudIconArt::Icon icon =
      HudIconArt::RoundButton(hud.gameObject(), "DailyRewardButton", HudIconArt::kDailyRewardRow, 13);
  // The gift's own picture instead of an icon of the texts' sheet, wobbling now and then. The badge
  // still draws over it: the badge makes its picture when the HUD wakes, after this one.
  if (platform::GameObject* glyph = icon.button.gameObject().FindChild("DailyRewardButtonIcon"))
    glyph->SetActive(false);
  platform::ui::RectTransform& holder =
      platform::ui::UiBuilder::CreateRect(icon.button.gameObject(), "DailyRewardButtonPictureHolder");
  holder.Place({0.5f, 0.5f}, {}, {92.0f, 92.0f});
  platform::ui::Image& picture = PanelParts::Picture(holder.gameObject(), "DailyRewardButtonPicture",
                                                     {0.5f, 0.5f}, {}, 92.0f, "DailyGiftColor");
  auto& animation = holder.gameObject().AddComponent<ButtonAnimation>();
  animation._icon = picture;

  auto& button = icon.holder.AddComponent<DailyRewardButton>();
  button._buttonImage = icon.group;
  button._badge = icon.badge;
  // The panel is looked up at the moment of the tap, so it may be built after the button; a tap
  // without a panel does nothing.
  button._onClick = icon.button.onClick.Subscribe([] {
    if (DailyRewardPanel::Instance) DailyRewardPanel::Instance->Show();
  });
  return button;
}

}  // namespace brickvale
