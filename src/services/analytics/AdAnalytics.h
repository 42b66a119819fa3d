#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brickvale {

// The analytics event of an advertisement action: "ad", the kind of ad, then the action
// ("ad_rewardedvideo_loaded_fail"). Kinds and actions are the ad manager's own numbers. The
// attribution providers never receive these events.
class AdAnalytics {
 public:
  // Kinds of ad.
  static constexpr int32_t kInterstitial = 1;
  static constexpr int32_t kRewardVideo = 5;
  static constexpr int32_t kBanner = 6;
  // Actions that are sent; every other action is only written to the ad log.
  static constexpr int32_t kOpened = 1;
  static constexpr int32_t kPlayOk = 4;
  static constexpr int32_t kClose = 7;
  static constexpr int32_t kRequest = 8;
  static constexpr int32_t kShow = 102;
  static constexpr int32_t kLoadedOk = 103;
  static constexpr int32_t kLoadedFail = 104;

  // Failure codes and their texts.
  static constexpr int32_t kUnknown = 0;
  static constexpr int32_t kNoFill = 1;
  static constexpr int32_t kNetworkError = 2;
  static constexpr int32_t kInternalError = 3;

  // The event's name; empty for an action that sends none.
  static std::string EventName(int32_t scene, int32_t action);
  // "unknow", "no fill", "network error", "internal error".
  static std::string ErrorMessage(int32_t code);
  // The code of an ad network's failure text, whatever its letter case; 0 for an unknown text.
  static int32_t ErrorCode(std::string_view message);
  // Sends the event through the analytics service, if it runs; false when nothing was sent.
  static bool Send(int32_t scene, int32_t action, std::string_view adapterName, int32_t failureCode);
};

}  // namespace brickvale
