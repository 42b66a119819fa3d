#pragma once

#include <cstdint>

#include "foundation/ParcelSave.h"
#include "foundation/ParcelStatus.h"
#include "foundation/ParcelType.h"
#include "platform/DateTime.h"
#include "platform/TimeSpan.h"

namespace brickvale {

// One parcel slot. Unlocking is never advanced by a timer: every reading compares the start time
// with the game clock, so a parcel finishes unlocking while the game is closed.
class Parcel {
 public:
  // The most advertisement reductions one unlocking may take.
  static constexpr int32_t kMaxReduces = 2;

  Parcel() = default;
  // A slot as saved. The start time is taken as it is; ParcelManager brings a future one back to now.
  explicit Parcel(const ParcelSave& save);

  brickvale::ParcelType ParcelType = brickvale::ParcelType::Empty;
  // Advertisement reductions used in the current unlocking.
  int32_t Reduces = 0;
  // When unlocking began (game-clock UTC); the earliest date while not unlocking.
  platform::DateTime StartUnlockingTime;

  // 2, 4 or 8 hours by rarity, times E_ParcelsUnlockTimeDecreased; zero for an empty slot.
  platform::TimeSpan UnlockTime() const;
  // The start, never later than now, plus UnlockTime: time left can never exceed UnlockTime.
  platform::DateTime EndTime() const;
  platform::TimeSpan EndTimeSpan() const;
  bool IsUnlocked() const;
  bool IsUnlocking() const;
  // The stored status, first refreshed: an unlocking parcel whose end has passed becomes Unlocked.
  brickvale::ParcelStatus ParcelStatus();
  // The stored status as it stands, without the refresh.
  brickvale::ParcelStatus StoredStatus() const { return _parcelStatus; }
  // What one advertisement takes off: 15, 30 or 45 minutes by rarity (60 for an empty slot).
  platform::TimeSpan ReduceTime() const;
  // Gold to finish now: one per started minute of the time left while unlocking, else of UnlockTime.
  int32_t InstantBuyPrice() const;
  // One gold per started minute of `span`; 0 for a span of zero or less, the int32 maximum at most.
  static int32_t BuyPrice(platform::TimeSpan span);

  // A new parcel of that type: Locked, with the earliest start date.
  void SetParcel(brickvale::ParcelType type);
  // Reduces 0, started now, Unlocking.
  void StartUnlocking();
  // One advertisement's worth: the start moves ReduceTime earlier.
  void ReduceUnlockingTime();
  // Unlocked at once, as a purchase with gold makes it.
  void MarkUnlocked() { _parcelStatus = brickvale::ParcelStatus::Unlocked; }

  // The saved form, with the status refreshed first.
  ParcelSave ToSave();

 private:
  brickvale::ParcelStatus _parcelStatus = brickvale::ParcelStatus::Locked;
};

}  // namespace brickvale
