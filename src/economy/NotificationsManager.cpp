#include "economy/NotificationsManager.h"

#include <algorithm>
#include <utility>

#include "economy/FirstMissionGate.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"

namespace brickvale {
namespace {

constexpr std::string_view kRetryCall = "RetryPending";

}  // namespace

void NotificationsManager::Awake() {
  Instance = this;
  // A change of city takes every raiser with it: their notices must not hold places in the list,
  // or a few changes would fill the five places for good.
  _onSceneLoaded = platform::SceneManager::Current().sceneLoaded.Subscribe(
      [this](platform::Scene&, platform::LoadSceneMode) { ClearAll(); });
}

void NotificationsManager::OnDestroy() {
  _onSceneLoaded.Reset();
  if (Instance == this) Instance = nullptr;
}

bool NotificationsManager::FirstMissionCompleted() {
  const FirstMissionGate* missions = FirstMissionGate::instance;
  return missions && missions->FirstMissionCompleted();
}

bool NotificationsManager::ShowNotification(NotificationType notificationType,
                                            NotificationObject notificationObject, bool postponeable) {
  if (static_cast<int>(_notifications.size()) >= NOTIFICATION_MAXNUM) {
    Refuse(notificationType, notificationObject, "the list is full");
    return false;
  }
  if (postponeable && !FirstMissionCompleted()) return Hold(notificationType, std::move(notificationObject));
  return Add(notificationType, std::move(notificationObject));
}

bool NotificationsManager::Hold(NotificationType notificationType, NotificationObject notificationObject) {
  // Held or not, a house-capacity notice would be refused once released; the raiser still hears that
  // it was taken, as it does for every notice while the first mission is open.
  if (notificationType == NotificationType::HouseCapacity) {
    Refuse(notificationType, notificationObject, "house-capacity notices are never shown");
    return true;
  }
  PendingNotification pending{notificationType, std::move(notificationObject)};
  if (std::find(_pending.begin(), _pending.end(), pending) != _pending.end()) return true;
  // The list and the hold share the five places: any more could never be released.
  if (static_cast<int>(_notifications.size() + _pending.size()) >= NOTIFICATION_MAXNUM) {
    Refuse(notificationType, pending.Object, "five notices are already waiting");
    return false;
  }
  _pending.push_back(std::move(pending));
  // One repeating call serves the whole hold, however many notices wait.
  if (!IsInvoking(kRetryCall)) InvokeRepeating(std::string(kRetryCall), 1.0, 1.0, [this] { RetryPending(); });
  return true;
}

bool NotificationsManager::Add(NotificationType notificationType, NotificationObject notificationObject) {
  if (notificationType == NotificationType::HouseCapacity) {
    Refuse(notificationType, notificationObject, "house-capacity notices are never shown");
    return false;
  }
  _notifications.push_back(
      Notification{++_lastNotificationId, notificationType, std::move(notificationObject)});
  // A copy: a listener may close the notification while it is being announced.
  const Notification added = _notifications.back();
  OnNotificationAdded.Raise(added);
  return true;
}

void NotificationsManager::Refuse(NotificationType notificationType,
                                  const NotificationObject& notificationObject, std::string_view reason) {
  std::string line = "[NotificationsManager] Not shown: ";
  line += TypeName(notificationType);
  const std::string payload = Describe(notificationObject);
  if (!payload.empty()) {
    line += " \"";
    line += payload;
    line += "\"";
  }
  line += " (";
  line += reason;
  line += ")";
  // A raiser that asks again and again (a promote tap on full houses) is logged once until something
  // else is turned away.
  if (line == _lastRefusal) return;
  platform::Log::Line(line);
  _lastRefusal = std::move(line);
}

void NotificationsManager::RetryPending() {
  // Skipped while the missions manager is absent, during a change of city.
  if (!_pending.empty() && !FirstMissionCompleted()) return;
  CancelInvoke(kRetryCall);
  std::vector<PendingNotification> released = std::exchange(_pending, {});
  for (PendingNotification& pending : released) {
    if (static_cast<int>(_notifications.size()) >= NOTIFICATION_MAXNUM) {
      Refuse(pending.Type, pending.Object, "the list is full");
      continue;
    }
    Add(pending.Type, std::move(pending.Object));
  }
}

void NotificationsManager::CloseNotification(const Notification& notification) {
  auto found = std::find_if(_notifications.begin(), _notifications.end(),
                            [&](const Notification& live) { return live.ID == notification.ID; });
  if (found != _notifications.end()) RemoveAt(static_cast<size_t>(found - _notifications.begin()));
}

void NotificationsManager::CloseNotificationByType(NotificationType notificationType) {
  std::erase_if(_pending,
                [&](const PendingNotification& pending) { return pending.Type == notificationType; });
  // Walks the list itself, not the icons: a notification whose icon is gone must still go.
  for (size_t i = _notifications.size(); i-- > 0;) {
    if (i < _notifications.size() && _notifications[i].NotificationType == notificationType) RemoveAt(i);
  }
}

void NotificationsManager::RemoveAt(size_t index) {
  const Notification removed = _notifications[index];
  _notifications.erase(_notifications.begin() + static_cast<std::ptrdiff_t>(index));
  OnNotificationRemoved.Raise(removed);
}

void NotificationsManager::ClearAll() {
  _pending.clear();
  while (!_notifications.empty()) RemoveAt(_notifications.size() - 1);
}

std::string_view NotificationsManager::TypeName(NotificationType notificationType) {
  switch (notificationType) {
    case NotificationType::DailyGift:
      return "DailyGift";
    case NotificationType::RandomGift:
      return "RandomGift";
    case NotificationType::RewardedAd:
      return "RewardedAd";
    case NotificationType::MissionCompleted:
      return "MissionCompleted";
    case NotificationType::Ranking:
      return "Ranking";
    case NotificationType::ResearchInfo:
      return "ResearchInfo";
    case NotificationType::SharePicture:
      return "SharePicture";
    case NotificationType::HouseCapacity:
      return "HouseCapacity";
    case NotificationType::BusinessCapacity:
      return "BusinessCapacity";
    case NotificationType::VehicleCapacity:
      return "VehicleCapacity";
    case NotificationType::UpgradeCity:
      return "UpgradeCity";
    case NotificationType::SpecialDelivery:
      return "SpecialDelivery";
  }
  return "Unknown";
}

std::string NotificationsManager::Describe(const NotificationObject& notificationObject) {
  if (const auto* text = std::get_if<std::string>(&notificationObject)) return *text;
  if (const auto* reward = std::get_if<std::shared_ptr<NotificationReward>>(&notificationObject)) {
    return *reward ? (*reward)->ToString() : std::string("no reward");
  }
  return {};
}

}  // namespace brickvale
