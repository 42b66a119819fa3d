#pragma once

#include <cstdint>
#include <string>

namespace brickvale {

class AssetReader;

// What a daily gift gives.
enum class GiftType : int32_t {
  Gold = 0,
  Boost = 1,
  RandomEpic = 2,
  CustomEpic = 3,
};

// One day's gift of the daily sequence, as authored in the daily rewards asset.
struct DailyReward {
  GiftType Type = GiftType::Gold;
  bool Special = false;  // shown openly before its day
  int32_t Amount = 0;
  // For Boost the profit-boost catalogue id; for CustomEpic the epic research id; otherwise ignored.
  int32_t Key = 0;

  DailyReward() = default;
  DailyReward(GiftType type, bool special, int32_t amount, int32_t key)
      : Type(type), Special(special), Amount(amount), Key(key) {}

  // The picture of its cell: Gold, the boost's multiplier picture, or EpicResearch.
  std::string Icon() const;
  // The cell's text: "<sprite=13>5" for gold, "<sprite=25>2" for researches, the boost's count and
  // time for a boost.
  std::string ShortString() const;
  // Grants the gift and tells the player on the message card. False, with nothing granted or shown
  // and a log line, when the gift names a boost or an epic research that is not loaded.
  bool Give() const;

  // A record of the asset: Type by name, Amount 1 or more.
  static DailyReward Read(AssetReader& record);
};

}  // namespace brickvale
