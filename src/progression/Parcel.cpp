/*
 * Works out a parcel's state from its stored status, its start time and the game clock. The end is
 * the start plus an unlock time that upgrades can shorten, and both the unlocked test and the gold
 * price derive from it. Reading the status through ParcelStatus also stores it, which ToSave
 * relies on.
 */
#include "progression/Parcel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/ZorvTime.h"
#include "progression/UpgradesManager.h"

namespace brickvale {
namespace {

int HoursToUnlock(ParcelType type) {
  switch (type) {
    case ParcelType::Common:
      return 2;
    case ParcelType::Rare:
      return 4;
    case ParcelType::Epic:
      return 8;
    case ParcelType::Empty:
      break;
  }
  return 0;
}

// A factor that is not finite counts as 1, leaving the hours unchanged; a negative one counts as
// 0, so unlocking takes no time.
double UnlockTimeFactor() {
  const UpgradesManager* upgrades = UpgradesManager::instance;
  const double factor = upgrades ? upgrades->E_ParcelsUnlockTimeDecreased.Value : 1.0;
  return std::isfinite(factor) ? std::max(factor, 0.0) : 1.0;
}

}  // namespace

Parcel::Parcel(const ParcelSave& save)
    : ParcelType(save.ParcelType),
      Reduces(save.Reduces),
      StartUnlockingTime(save.StartUnlockingTime),
      _parcelStatus(save.ParcelStatus) {}

platform::TimeSpan Parcel::UnlockTime() const {
  // In whole ticks before any minutes are counted: in doubles a 70 % reduction of two hours is
  // 36.00000000000001 minutes, which would cost a gold more than 36 minutes do.
  const double ticks =
      HoursToUnlock(ParcelType) * static_cast<double>(platform::TimeSpan::kTicksPerHour) * UnlockTimeFactor();
  // The cap keeps the number inside int64, beyond which llround has no defined result.
  return platform::TimeSpan(std::llround(std::min(ticks, 1e18)));
}

platform::DateTime Parcel::EndTime() const {
  return std::min(StartUnlockingTime, ZorvTime::UTCNow()) + UnlockTime();
}

platform::TimeSpan Parcel::EndTimeSpan() const {
  return EndTime() - ZorvTime::UTCNow();
}

bool Parcel::IsUnlocked() const {
  return _parcelStatus == ParcelStatus::Unlocked ||
         (_parcelStatus == ParcelStatus::Unlocking && EndTime() <= ZorvTime::UTCNow());
}

bool Parcel::IsUnlocking() const {
  return _parcelStatus == ParcelStatus::Unlocking && !IsUnlocked();
}

// Once Unlocked is stored, IsUnlocked no longer asks the clock, so setting the clock back cannot
// lock the parcel again.
ParcelStatus Parcel::ParcelStatus() {
  if (IsUnlocked()) {
    _parcelStatus = brickvale::ParcelStatus::Unlocked;
  } else if (_parcelStatus != brickvale::ParcelStatus::Unlocking) {
    _parcelStatus = brickvale::ParcelStatus::Locked;
  }
  return _parcelStatus;
}

platform::TimeSpan Parcel::ReduceTime() const {
  switch (ParcelType) {
    case ParcelType::Common:
      return platform::TimeSpan(0, 0, 15, 0);
    case ParcelType::Rare:
      return platform::TimeSpan(0, 0, 30, 0);
    case ParcelType::Epic:
      return platform::TimeSpan(0, 0, 45, 0);
    case ParcelType::Empty:
      break;
  }
  return platform::TimeSpan(0, 0, 60, 0);
}

int32_t Parcel::BuyPrice(platform::TimeSpan span) {
  if (span.Ticks() <= 0) return 0;
  // Rounds up in integers: 60 seconds cost 1 gold, 61 seconds cost 2.
  const int64_t minutes = (span.Ticks() - 1) / platform::TimeSpan::kTicksPerMinute + 1;
  return static_cast<int32_t>(std::min<int64_t>(minutes, std::numeric_limits<int32_t>::max()));
}

// An unlocked parcel would be quoted the full UnlockTime, so callers must rule that case out
// first, as InstantOpenParcel does.
int32_t Parcel::InstantBuyPrice() const {
  return BuyPrice(IsUnlocking() ? EndTimeSpan() : UnlockTime());
}

// Reduces keeps its old count here; StartUnlocking clears it.
void Parcel::SetParcel(brickvale::ParcelType type) {
  ParcelType = type;
  _parcelStatus = brickvale::ParcelStatus::Locked;
  StartUnlockingTime = platform::DateTime::MinValue();
}

void Parcel::StartUnlocking() {
  Reduces = 0;
  StartUnlockingTime = ZorvTime::UTCNow();
  _parcelStatus = brickvale::ParcelStatus::Unlocking;
}

// Moving the start carries the reduction into EndTime, the price and the save alike. kMaxReduces
// is not checked here, so the caller must do it.
void Parcel::ReduceUnlockingTime() {
  ++Reduces;
  StartUnlockingTime = StartUnlockingTime - ReduceTime();
}

ParcelSave Parcel::ToSave() {
  const brickvale::ParcelStatus status = ParcelStatus();
  return ParcelSave{ParcelType, StartUnlockingTime, status, Reduces};
}

}  // namespace brickvale
