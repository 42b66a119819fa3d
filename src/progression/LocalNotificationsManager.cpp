/*
 * Plans the reminders that reach the player while the game is away. Pausing withdraws the old
 * ones, asks the parcel, multiplier and daily reward managers what will be ready and when, and
 * hands the answers to LocalNotificationService; resuming delivers what has fallen due and
 * withdraws the rest. Nothing is kept here between pauses, so the reminders follow the state of
 * the game at the moment of pausing.
 */
#include "progression/LocalNotificationsManager.h"

#include <algorithm>

#include "foundation/BotPresence.h"
#include "foundation/ParcelType.h"
#include "platform/PlayerPrefs.h"
#include "progression/DailyRewardManager.h"
#include "progression/MultipliersManager.h"
#include "progression/ParcelManager.h"
#include "services/notifications/LocalNotificationService.h"

namespace brickvale {

void LocalNotificationsManager::Awake() {
  Instance = this;
  // The balancing bot's runs schedule no reminders.
  if (BotPresence::Present()) {
    // Instance stays set on this path, but the service is left uninitialized.
    SetEnabled(false);
    return;
  }
  LocalNotificationService::Initialize();
  // Reminders left over from an earlier session could otherwise still arrive while the game is
  // open.
  LocalNotificationService::CancelAllPending();
  LocalNotificationService::ClearDelivered();
}

void LocalNotificationsManager::Update() {
  LocalNotificationService::DeliverDue();
}

void LocalNotificationsManager::OnApplicationPause(bool paused) {
  if (paused) {
    CheckNotifications();
    // The game may be ended in the background; the reminders must outlive it.
    platform::PlayerPrefs::Store().SaveInBackground();
    return;
  }
  // What fell due while away was the device's to show; the window shows it now, then it goes.
  LocalNotificationService::DeliverDue();
  // Delivery has to come first, because cancelling would drop reminders that are due but not yet
  // shown.
  LocalNotificationService::CancelAllPending();
  LocalNotificationService::ClearDelivered();
}

void LocalNotificationsManager::SheduleNotification(const std::string& title, const std::string& message,
                                                    platform::TimeSpan timeSpan) {
  LocalNotificationService::Schedule(title, message, timeSpan);
}

void LocalNotificationsManager::CheckNotifications() {
  // A pause without a resume in between must not leave the earlier reminders beside the new ones.
  LocalNotificationService::CancelAllPending();
  for (const Reminder& reminder : DueReminders())
    SheduleNotification(_title, reminder.message, reminder.delay);
}

std::vector<LocalNotificationsManager::Reminder> LocalNotificationsManager::DueReminders() {
  std::vector<Reminder> reminders;
  const platform::TimeSpan forgotten(0, 0, 0, kForgottenSeconds);
  if (ParcelManager* parcels = ParcelManager::Instance) {
    // The first parcel found unlocking wins, and the forgotten-parcel text is considered when
    // there is none, so the parcels give at most one reminder.
    auto unlocking = std::find_if(parcels->Parcels.begin(), parcels->Parcels.end(),
                                  [](const Parcel& parcel) { return parcel.IsUnlocking(); });
    if (unlocking != parcels->Parcels.end()) {
      const auto kind = static_cast<size_t>(unlocking->ParcelType);
      const auto names = EnumNames(ParcelType{});
      // A kind outside the name table reads as Mystery; the unsigned cast turns a negative kind
      // into a huge one, so this check catches it too.
      const char* name = kind < names.size() ? names[kind] : "Mystery";
      reminders.emplace_back(std::string(name) + " parcel unlocked!", unlocking->EndTimeSpan());
    } else if (std::any_of(parcels->Parcels.begin(), parcels->Parcels.end(),
                           [](const Parcel& parcel) { return parcel.ParcelType != ParcelType::Empty; })) {
      reminders.emplace_back("Oops! You forgot to unlock a parcel!", forgotten);
    }
  }
  if (MultipliersManager* multipliers = MultipliersManager::Instance) {
    if (multipliers->TvAdBoost.IsActive())
      reminders.emplace_back("TV Ad Boost ended!", multipliers->TvAdBoost.TimeLeft());
    const std::vector<ActiveMultiplier> active = multipliers->ActiveMultipliers();
    // The text speaks of the boosts together, so the one ending last sets the delay: with 10 and
    // 40 minutes left, one reminder comes after 40. An empty list yields end(), which is tested
    // before the dereference.
    auto longest = std::max_element(
        active.begin(), active.end(),
        [](const ActiveMultiplier& a, const ActiveMultiplier& b) { return a.TimeLeft() < b.TimeLeft(); });
    if (longest != active.end() && longest->IsActive())
      reminders.emplace_back("All Income boosts ended.", longest->TimeLeft());
  }
  if (DailyRewardManager* daily = DailyRewardManager::Instance) {
    // Once every gift is collected there is nothing left to claim.
    const auto gifts = static_cast<int32_t>(daily->DailyRewards().size());
    // With seven gifts, counts 1 to 6 pass; a player who has collected none yet gets no reminder.
    if (daily->RewardsCollected > 0 && daily->RewardsCollected < gifts) {
      const platform::TimeSpan next = daily->TimeToNextReward();
      if (next <= platform::TimeSpan(0)) {
        reminders.emplace_back("Oops! You forgot to claim your daily reward!", forgotten);
      } else {
        reminders.emplace_back("Daily reward ready!", next);
      }
    }
  }
  return reminders;
}

}  // namespace brickvale
