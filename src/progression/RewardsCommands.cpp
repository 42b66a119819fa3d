/*
 * Lets a script play the prestige, daily gift and notification gift buttons, and print the figures
 * behind them. Each command checks that a city runs and that its manager exists, repeats the
 * condition the panel would impose, then calls the manager; it returns an error text, or nothing
 * on success. The prestige command also steps frames until the first city has loaded, so the next
 * script line meets a running game.
 */
#include "progression/RewardsCommands.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "economy/CityManager.h"
#include "economy/EconomyCommands.h"
#include "economy/GameManager.h"
#include "economy/NotificationsManager.h"
#include "platform/ScenarioCommands.h"
#include "platform/Subscription.h"
#include "progression/DailyRewardManager.h"
#include "progression/GiftsManager.h"
#include "progression/MissionsManager.h"
#include "progression/PrestidgeManager.h"
#include "progression/SpecialOffersManager.h"

namespace brickvale {
namespace {

using Args = platform::ScenarioCommands::Args;
using Result = std::optional<std::string>;

// Frames the reload after a prestige may take before the first city runs again.
constexpr int kMaxLoadFrames = 600;

Result Prestige(platform::ScenarioContext& context) {
  if (!EconomyCommands::CityRunning() || !PrestidgeManager::instance) return "no city is loaded";
  PrestidgeManager& prestige = *PrestidgeManager::instance;
  // As the prestige panel's button, which reacts only while a prestige is available.
  if (!prestige.PrestigeAvailable()) {
    // PrestigeAvailable() answers only yes or no, so the mission half is asked again to choose
    // between the two messages.
    const bool missionDone =
        MissionsManager::instance && MissionsManager::instance->PrestigeMissionCompleted();
    if (!missionDone)
      return std::string("prestige is unavailable: no mission rewarding prestige points is completed");
    // These are the points before the research bonus, the same figure PrestigeAvailable() compares
    // with 1.
    return "prestige is unavailable: the earnings of this run, " +
           platform::ScenarioCommands::FormatNumber(GameManager::instance->PrestigeEarnings) + ", give " +
           platform::ScenarioCommands::FormatNumber(prestige.CalculatePrestidgeCollect()) + " points";
  }
  bool loaded = false;
  // Subscribed before the prestige starts, so a load that finishes early is not missed. The flag
  // is declared first and therefore outlives the subscription whose handler writes to it.
  platform::Subscription onLoaded = CityManager::CityLoaded.Subscribe([&] { loaded = true; });
  // The reference must not be used beyond this call: the reload replaces the manager while the
  // frames are stepped.
  prestige.Prestige();
  // The player waits behind the loading screen until the first city runs again.
  for (int frame = 0; frame < kMaxLoadFrames && !loaded; ++frame) context.StepFrames(1);
  // Reached without a load only after 600 stepped frames, which keeps a failed reload from hanging
  // the script.
  if (!loaded) return std::string("the first city did not load after the prestige");
  // The ledger starts its clock one frame after it starts.
  context.StepFrames(1);
  return std::nullopt;
}

Result DailyCollect() {
  DailyRewardManager* daily = DailyRewardManager::Instance;
  if (!EconomyCommands::CityRunning() || !daily) return "no city is loaded";
  if (!daily->IsRewardReady()) {
    // A gift that is not ready has two causes. The count collected is compared with the length of
    // the list, so with 7 gifts a count of 7 means none is left, and below that the remaining wait
    // is reported.
    if (static_cast<size_t>(daily->RewardsCollected) >= daily->DailyRewards().size())
      return std::string("every daily gift has been collected");
    return "the next daily gift is ready in " +
           platform::ScenarioCommands::FormatNumber(daily->TimeToNextReward().TotalSeconds()) + " seconds";
  }
  daily->GiveReward();
  return std::nullopt;
}

// Both kinds count as gifts here; they differ later in how they are handed over.
bool IsGift(const Notification& notification) {
  return notification.NotificationType == NotificationType::RandomGift ||
         notification.NotificationType == NotificationType::RewardedAd;
}

// Accepts the oldest gift the notification column shows, as its panel does.
Result GiftCollect() {
  if (!EconomyCommands::CityRunning() || !GiftsManager::instance || !NotificationsManager::Instance)
    return "no city is loaded";
  NotificationsManager& notifications = *NotificationsManager::Instance;
  const Notification* found = nullptr;
  for (const Notification& live : notifications.Notifications()) {
    if (IsGift(live)) {
      // Taking the first match gives the oldest gift only as long as the list runs from oldest to
      // newest.
      found = &live;
      break;
    }
  }
  if (!found) {
    int held = 0;
    for (const auto& pending : notifications.PendingNotifications()) {
      // Each comparison adds 1 or 0. The test is written out because pending entries have a
      // different shape from the live ones IsGift() takes.
      held += pending.Type == NotificationType::RandomGift || pending.Type == NotificationType::RewardedAd;
    }
    std::string error("no gift is waiting among the notifications");
    if (held > 0)
      error.append(" (" + std::to_string(held) + " on hold until the first mission is completed)");
    return error;
  }
  // Copied because closing the notification may remove the element `found` points to, while its
  // type is still needed afterwards.
  const Notification gift = *found;
  // get_if gives null when the notification holds another kind of object, and the cast below gives
  // null when the object is not an ICReward, so one test of `reward` covers both.
  const auto* carried = std::get_if<std::shared_ptr<NotificationReward>>(&gift.NotificationObject);
  const std::shared_ptr<ICReward> reward = carried ? std::dynamic_pointer_cast<ICReward>(*carried) : nullptr;
  if (!reward) return std::string("the waiting gift carries no reward");
  // Closed only once a reward is certain, so a gift that fails the test above stays in the column.
  // The shared pointer keeps the reward alive past this call.
  notifications.CloseNotification(gift);
  if (gift.NotificationType == NotificationType::RandomGift) {
    GiftsManager::instance->CollectRandomGift(reward);
  } else {
    GiftsManager::instance->ShowRewardedAd(reward);
  }
  return std::nullopt;
}

// The flag only picks the manager's call. Success means the call was made; what came of it is not
// checked.
Result GiftNow(bool rewarded) {
  if (!EconomyCommands::CityRunning() || !GiftsManager::instance) return "no city is loaded";
  if (rewarded) {
    GiftsManager::instance->GiveRewardedAd();
  } else {
    GiftsManager::instance->GiveRandomGift();
  }
  return std::nullopt;
}

// The city is tested at each read, not at registration, so the same value can print "none" now and
// a figure later. The reader is moved into the closure because it is used long after this function
// returns.
void TextValue(platform::ScenarioCommands& commands, std::string name, std::function<std::string()> read) {
  commands.RegisterValue(
      std::move(name), [read = std::move(read)] { return EconomyCommands::CityRunning() ? read() : "none"; });
}

}  // namespace

void RewardsCommands::Register(platform::ScenarioCommands& commands) {
  commands.Register("prestige", "prestige", 0, 0,
                    [](const Args&, platform::ScenarioContext& context) { return Prestige(context); });
  commands.Register("daily-collect", "daily-collect", 0, 0,
                    [](const Args&, platform::ScenarioContext&) { return DailyCollect(); });
  commands.Register("gift-collect", "gift-collect", 0, 0,
                    [](const Args&, platform::ScenarioContext&) { return GiftCollect(); });
  commands.Register("gift-random", "gift-random", 0, 0,
                    [](const Args&, platform::ScenarioContext&) { return GiftNow(false); });
  commands.Register("gift-rewarded", "gift-rewarded", 0, 0,
                    [](const Args&, platform::ScenarioContext&) { return GiftNow(true); });

  // Looked up at each read, since every prestige brings a new manager. The readers test it for
  // null themselves, as TextValue() checks only that a city runs.
  auto prestige = [] { return PrestidgeManager::instance; };
  TextValue(commands, "PrestigePoints", [prestige] {
    return prestige() ? platform::ScenarioCommands::FormatNumber(prestige()->PrestigePoints) : "none";
  });
  TextValue(commands, "Prestiges", [prestige] {
    return prestige() ? platform::ScenarioCommands::FormatNumber(prestige()->Prestiges) : "none";
  });
  // Includes the research bonus, so it can be higher than the points quoted when the prestige
  // command is refused.
  TextValue(commands, "PrestigePointsToCollect", [prestige] {
    return prestige()
               ? platform::ScenarioCommands::FormatNumber(prestige()->PrestigePointsToCollectWithBonus())
               : "none";
  });
  // Yes or no prints as 1 or 0, like the other figures.
  TextValue(commands, "PrestigeAvailable", [prestige] {
    return prestige() ? platform::ScenarioCommands::FormatNumber(prestige()->PrestigeAvailable() ? 1 : 0)
                      : "none";
  });
  TextValue(commands, "RewardsCollected", [] {
    return DailyRewardManager::Instance
               ? platform::ScenarioCommands::FormatNumber(DailyRewardManager::Instance->RewardsCollected)
               : "none";
  });
  TextValue(commands, "DailyRewardReady", [] {
    return DailyRewardManager::Instance ? platform::ScenarioCommands::FormatNumber(
                                              DailyRewardManager::Instance->IsRewardReady() ? 1 : 0)
                                        : "none";
  });
  TextValue(commands, "CurrentOfferId", [] {
    return SpecialOffersManager::Instance ? SpecialOffersManager::Instance->CurrentOfferId
                                          : std::string("none");
  });
}

}  // namespace brickvale
