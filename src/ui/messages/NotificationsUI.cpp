/*
 * Keeps a column of icons in step with notifications. The manager's added event reaches Show,
 * which makes an icon and appends it to the shared list; its removed event reaches CloseIconOf,
 * which only asks matching icons to close. A closing icon reports through the hide event to
 * TakeOut, which drops it from the list. Show and TakeOut both end in Relay, which slides the
 * icons to the places their index gives them.
 */
#include "ui/messages/NotificationsUI.h"

#include <algorithm>
#include <string>

#include "economy/NotificationsManager.h"
#include "foundation/DontDestroyOnLoad.h"
#include "foundation/Sprites.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/Templates.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"
#include "ui/messages/NotificationIcon.h"
#include "ui/messages/NotificationPanel.h"

namespace brickvale {
namespace {

// A name of the sprite registry, or the registry's own default while it is not loaded.
std::string_view RegistrySprite(std::string Sprites::*field, std::string_view fallback) {
  // The result is a view into the registry's string or the fallback's, so it must not outlive
  // them; Show makes its own string for the icon.
  return Sprites::Instance ? std::string_view(Sprites::Instance->*field) : fallback;
}

}  // namespace

std::string_view NotificationsUI::IconSprite(NotificationType notificationType) {
  switch (notificationType) {
    case NotificationType::DailyGift:
      return RegistrySprite(&Sprites::DailyGiftWhite, "DailyGiftWhite");
    case NotificationType::RandomGift:
      return RegistrySprite(&Sprites::RandomGiftWhite, "RandomGiftWhite");
    case NotificationType::RewardedAd:
      return RegistrySprite(&Sprites::TvAdWhite, "TvAdWhite");
    case NotificationType::ResearchInfo:
      return RegistrySprite(&Sprites::ResearchWhite, "ResearchWhite");
    case NotificationType::HouseCapacity:
    case NotificationType::BusinessCapacity:
    case NotificationType::VehicleCapacity:
      return RegistrySprite(&Sprites::InfoWhite, "InfoWhite");
    case NotificationType::UpgradeCity:
      return RegistrySprite(&Sprites::UpgradeCityWhite, "UpgradeCityWhite");
    // An empty view means the kind has no icon: Show logs it and stops. A new kind needs its own
    // case to appear in the column.
    default:
      return {};
  }
}

// Places further down have smaller y values. With topY 0 and interval 120, index 0 rests at -120
// and index 2 at 0 - 240 - 120 = -360.
float NotificationsUI::ColumnY(float topY, float interval, size_t index) {
  return topY - interval * static_cast<float>(index) - interval;
}

// A template 100 high gives an interval of 120, leaving 20 between neighbours.
float NotificationsUI::ComputedInterval(float templateHeight) {
  return templateHeight * 1.2f;
}

void NotificationsUI::Awake() {
  if (notificationsInterval == 0.0f) notificationsInterval = ComputedInterval(NotificationIcon::kSize);
  // The pop-up sets itself up when it first wakes, and switches itself off again.
  if (platform::GameObject* panel = notificationPanel.Get()) panel->SetActive(true);
  // Held until OnDestroy, unlike the subscriptions made in OnEnable, so a scene load also empties
  // the column while it is disabled.
  _onSceneLoaded = platform::SceneManager::Current().sceneLoaded.Subscribe(
      [this](platform::Scene&, platform::LoadSceneMode) { CloseAll(); });
}

void NotificationsUI::OnEnable() {
  _onAdded = NotificationsManager::OnNotificationAdded.Subscribe([this](const Notification& n) { Show(n); });
  _onRemoved = NotificationsManager::OnNotificationRemoved.Subscribe(
      [this](const Notification& n) { CloseIconOf(n); });
  _onHide = NotificationIcon::OnNotificationHide.Subscribe([this](NotificationIcon& icon) { TakeOut(icon); });
}

void NotificationsUI::OnDisable() {
  _onAdded.Reset();
  _onRemoved.Reset();
  _onHide.Reset();
}

void NotificationsUI::OnDestroy() {
  _onSceneLoaded.Reset();
}

void NotificationsUI::Show(const Notification& notification) {
  const std::string_view sprite = IconSprite(notification.NotificationType);
  if (sprite.empty()) {
    std::string line = "[NotificationsUI] Not implemented: no icon for ";
    line += NotificationsManager::TypeName(notification.NotificationType);
    platform::Log::Line(line);
    return;
  }
  platform::GameObject* parent = notificationsParent.Get();
  platform::GameObject* copy = platform::Templates::Instantiate(NotificationIcon::kTemplateName, parent);
  auto* icon = copy ? copy->GetComponent<NotificationIcon>() : nullptr;
  if (!icon) return;
  // The icon is put in place before Relay, since its slide sets out from where it stands.
  if (platform::GameObject* start = notificationsStartPoint.Get()) {
    copy->transform().SetPosition(start->transform().Position());
  }
  icon->Setup(notification, std::string(sprite));
  _icons.emplace_back(*icon);
  Relay();
}

void NotificationsUI::TakeOut(NotificationIcon& icon) {
  const platform::Handle<NotificationIcon> handle(icon);
  const auto found = std::find(_icons.begin(), _icons.end(), handle);
  // A report about an icon that is not in the list is ignored, and the others are not moved.
  if (found == _icons.end()) return;
  _icons.erase(found);
  Relay();
}

void NotificationsUI::CloseIconOf(const Notification& notification) {
  // A copy: closing an icon takes it out of the list being walked.
  const std::vector<platform::Handle<NotificationIcon>> icons = _icons;
  // The walk goes on after a match, so every icon with this ID closes. A handle whose icon is gone
  // is passed over.
  for (const auto& handle : icons) {
    if (NotificationIcon* icon = handle.Get(); icon && icon->notification().ID == notification.ID)
      icon->Close();
  }
}

void NotificationsUI::CloseAll() {
  const std::vector<platform::Handle<NotificationIcon>> icons = _icons;
  // Bottom first: taking out the last icon leaves the index of the others as it was, so the Relay
  // that follows gives them no new places.
  for (auto it = icons.rbegin(); it != icons.rend(); ++it) {
    if (NotificationIcon* icon = it->Get()) icon->Close();
  }
  // While the column is disabled no hide event reaches TakeOut, so the list has to be emptied
  // here.
  _icons.clear();
}

void NotificationsUI::Relay() {
  // Dead handles go first: the loop below uses each handle unchecked, and a leftover one would
  // also take up a place in the column.
  std::erase_if(_icons, [](const platform::Handle<NotificationIcon>& icon) { return !icon; });
  const platform::GameObject* top = notificationsTopPoint.Get();
  if (!top) return;
  // The top point and the icons share the column as their parent.
  const float topY = top->transform().LocalPosition().y;
  for (size_t i = 0; i < _icons.size(); ++i) {
    platform::Transform& icon = _icons[i]->transform();
    // Ends a slide still running towards the icon's former place, which would otherwise compete
    // with the new one.
    platform::Tweens::KillAll(icon.gameObject());
    platform::Tweens::LocalMoveY(icon, ColumnY(topY, notificationsInterval, i), notificationsAnimationTime)
        .SetEase(platform::Ease::OutQuad);
  }
}

NotificationsUI& NotificationsUI::Build() {
  using platform::ui::UiBuilder;
  // Show copies the template by name, so it is registered before the column is built.
  NotificationIcon::RegisterTemplate();

  platform::GameObject& panelCanvas =
      UiBuilder::CreateCanvas("NotificationPanelCanvas", kPanelCanvasOrder).gameObject();
  panelCanvas.AddComponent<DontDestroyOnLoad>();
  NotificationPanel& panel = NotificationPanel::Build(panelCanvas);
  // Left off: the column switches it on when it wakes, the pop-up sets itself up and goes off again.
  panel.gameObject().SetActive(false);

  platform::ui::Canvas& canvas = UiBuilder::CreateCanvas("NotificationsCanvas", kCanvasOrder);
  platform::GameObject& root = canvas.gameObject();
  root.AddComponent<DontDestroyOnLoad>();
  // The column hangs down the right edge under the HUD's round buttons; an icon drops from the top
  // into its place, and leaves off the right edge (local x 100 past the column's right side).
  platform::ui::RectTransform& column = UiBuilder::CreateRect(root, "Notifications");
  // Under the right column's parcels, leaderboards and prestige buttons.
  column.Place({1.0f, 1.0f}, {-28.0f, -740.0f}, {NotificationIcon::kSize, 1000.0f});
  platform::ui::RectTransform& topPoint = UiBuilder::CreateRect(column.gameObject(), "NotificationsTopPoint");
  topPoint.Place({0.5f, 1.0f}, {}, {10.0f, 10.0f});
  platform::ui::RectTransform& startPoint =
      UiBuilder::CreateRect(column.gameObject(), "NotificationsStartPoint");
  // The start and top points coincide, one interval above the first place. With an interval of 120
  // the first icon slides 120 down and the third 360, both in the same time.
  startPoint.Place({0.5f, 1.0f}, {}, {10.0f, 10.0f});

  NotificationsUI& ui = column.gameObject().AddComponent<NotificationsUI>();
  ui.notificationsTopPoint = topPoint.gameObject();
  ui.notificationsStartPoint = startPoint.gameObject();
  ui.notificationsParent = column.gameObject();
  ui.notificationPanel = panel.gameObject();
  return ui;
}

}  // namespace brickvale
