/*
 * Holds two lists of reminders, pending and delivered, in one shared static and mirrors each to
 * the key-value store as a JSON array under its own key. The other public methods reach the lists
 * through Loaded(), which reads the store on first use, so no caller has to run Initialize first.
 * Pending stays sorted by due time from load through insertion, and DeliverDue relies on that to
 * take the due reminders as one run from the front. A change is made in memory first, then the
 * whole affected list is written again.
 */
#include "services/notifications/LocalNotificationService.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "foundation/JsonX.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/SystemClocks.h"

namespace brickvale {
namespace {

using tessel::common::JsonX;

struct NotificationLists {
  bool loaded = false;
  std::vector<LocalNotificationService::Reminder> pending;
  std::vector<LocalNotificationService::Reminder> delivered;
};

NotificationLists& TheNotificationLists() {
  static NotificationLists lists;
  return lists;
}

// The stored list is outside input: a player can edit it. What cannot be read is dropped.
std::vector<LocalNotificationService::Reminder> ReadReminders(const char* key) {
  std::vector<LocalNotificationService::Reminder> reminders;
  platform::KeyValueStore& store = platform::PlayerPrefs::Store();
  const std::string text = store.GetString(key, "");
  if (text.empty()) return reminders;
  std::string error;
  JsonX::Value value = JsonX::Deserialize(text, &error);
  const JsonX::Array* list = value.Get<JsonX::Array>();
  if (!list) {
    // An empty `error` here means the text parsed but holds something other than an array.
    platform::Log::Line(std::string("[LocalNotifications] the reminders stored under ") + key +
                        " cannot be read (" + (error.empty() ? "not a list" : error) + "); dropped");
    // Deleting the key keeps the same complaint from coming back at the next load.
    store.DeleteKey(key);
    return reminders;
  }
  // A bad entry costs only itself. It stays in the stored text until the list is next written.
  for (const JsonX::Value& entry : *list) {
    const JsonX::Value* title = entry.Find("title");
    const JsonX::Value* body = entry.Find("body");
    const JsonX::Value* due = entry.Find("due");
    std::optional<platform::DateTime> when;
    // `when` stays empty both for a due time that is not text and for text that does not parse, so
    // the check below covers both.
    if (due && due->Get<std::string>()) when = platform::DateTime::ParseIso8601(*due->Get<std::string>());
    if (!title || !title->Get<std::string>() || !body || !body->Get<std::string>() || !when) {
      platform::Log::Line(std::string("[LocalNotifications] a reminder stored under ") + key +
                          " lacks its title, body or due time; dropped");
      continue;
    }
    reminders.push_back({*title->Get<std::string>(), *body->Get<std::string>(), *when});
  }
  return reminders;
}

void WriteReminders(const char* key, const std::vector<LocalNotificationService::Reminder>& reminders) {
  platform::KeyValueStore& store = platform::PlayerPrefs::Store();
  // An empty list is stored as no key at all.
  if (reminders.empty()) {
    store.DeleteKey(key);
    return;
  }
  JsonX::Array list;
  for (const auto& reminder : reminders)
    list.emplace_back(
        JsonX::Object{{"title", reminder.title}, {"body", reminder.body}, {"due", reminder.due.ToIso8601()}});
  store.SetString(key, JsonX::Serialize(JsonX::Value(std::move(list))));
}

NotificationLists& Loaded() {
  NotificationLists& lists = TheNotificationLists();
  // Initialize takes the lists from TheNotificationLists, not from here, so the two do not call
  // each other in a circle.
  if (!lists.loaded) LocalNotificationService::Initialize();
  return lists;
}

}  // namespace

void LocalNotificationService::Initialize() {
  NotificationLists& lists = TheNotificationLists();
  lists.pending = ReadReminders(kPendingKey);
  lists.delivered = ReadReminders(kDeliveredKey);
  // Stable, so reminders due at the same moment keep their stored order.
  std::stable_sort(lists.pending.begin(), lists.pending.end(),
                   [](const Reminder& a, const Reminder& b) { return a.due < b.due; });
  lists.loaded = true;
}

bool LocalNotificationService::Schedule(const std::string& title, const std::string& body,
                                        platform::TimeSpan delay) {
  if (delay <= platform::TimeSpan(0)) return false;
  NotificationLists& lists = Loaded();
  Reminder reminder{title, body, platform::SystemClocks::Current().UtcNow() + delay};
  // The first place after all equal due times: with 10, 20, 20, 30 pending, a new 20 goes in just
  // before the 30.
  auto at = std::upper_bound(lists.pending.begin(), lists.pending.end(), reminder,
                             [](const Reminder& a, const Reminder& b) { return a.due < b.due; });
  lists.pending.insert(at, std::move(reminder));
  WriteReminders(kPendingKey, lists.pending);
  return true;
}

void LocalNotificationService::CancelAllPending() {
  NotificationLists& lists = Loaded();
  lists.pending.clear();
  WriteReminders(kPendingKey, lists.pending);
}

void LocalNotificationService::ClearDelivered() {
  NotificationLists& lists = Loaded();
  lists.delivered.clear();
  WriteReminders(kDeliveredKey, lists.delivered);
}

int LocalNotificationService::DeliverDue() {
  NotificationLists& lists = Loaded();
  const platform::DateTime now = platform::SystemClocks::Current().UtcNow();
  // The first reminder still in the future; one due exactly now counts as due. With 10, 20, 30
  // pending at 20, two are delivered.
  auto end = std::find_if(lists.pending.begin(), lists.pending.end(),
                          [&](const Reminder& r) { return r.due > now; });
  if (end == lists.pending.begin()) return 0;
  std::vector<Reminder> due(lists.pending.begin(), end);
  lists.pending.erase(lists.pending.begin(), end);
  lists.delivered.insert(lists.delivered.end(), due.begin(), due.end());
  WriteReminders(kPendingKey, lists.pending);
  WriteReminders(kDeliveredKey, lists.delivered);
  // Raised last, over a local copy: a handler that schedules or clears reminders finds both lists
  // settled and cannot upset this loop.
  for (const Reminder& reminder : due) OnDelivered.Raise(reminder);
  return static_cast<int>(due.size());
}

const std::vector<LocalNotificationService::Reminder>& LocalNotificationService::Pending() {
  return Loaded().pending;
}

const std::vector<LocalNotificationService::Reminder>& LocalNotificationService::Delivered() {
  return Loaded().delivered;
}

std::string LocalNotificationService::DescribePending() {
  const auto& pending = Pending();
  if (pending.empty()) return "none";
  const platform::DateTime now = platform::SystemClocks::Current().UtcNow();
  std::string text;
  for (const Reminder& reminder : pending) {
    // An overdue reminder shows as 00:00:00, not as a negative time.
    const double seconds = std::max(0.0, (reminder.due - now).TotalSeconds());
    const long long whole = std::llround(seconds);
    char in[32];
    // 3725 seconds give 01:02:05. Hours do not wrap at a day, so 90000 seconds give 25:00:00.
    std::snprintf(in, sizeof in, "%02lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
    if (!text.empty()) text += "; ";
    text += std::string(in) + " " + reminder.title + ": " + reminder.body;
  }
  return text;
}

}  // namespace brickvale
