/*
 * Turns an ad's scene and action numbers into a named analytics event and hands it to the
 * analytics service. Send asks EventName for the name first, and an empty name is the signal that
 * the action has no event. Failure codes and texts convert both ways through ErrorMessage, so the
 * wording stands in one place. No state is kept between calls.
 */
#include "services/analytics/AdAnalytics.h"

#include <algorithm>
#include <cctype>

#include "services/analytics/AnalyticsKey.h"
#include "services/analytics/AnalyticsProviderId.h"
#include "services/analytics/AnalyticsUtil.h"

namespace brickvale {

// Scene 5 with action 104 gives "ad_rewardedvideo_loaded_fail"; a scene that is not listed still
// gets a name, so 0 with action 8 gives "ad_unknow_request".
std::string AdAnalytics::EventName(int32_t scene, int32_t action) {
  std::string kind = scene == kInterstitial  ? "_interstitial"
                     : scene == kRewardVideo ? "_rewardedvideo"
                     : scene == kBanner      ? "_banner"
                                             : "_unknow";
  std::string what;
  switch (action) {
    case kOpened:
      what = "_opened";
      break;
    // Only a video grants a reward; for other kinds the event keeps the bare kind.
    case kPlayOk:
      what = scene == kRewardVideo ? "_rewarded" : "";
      break;
    case kClose:
      what = "_closed";
      break;
    case kRequest:
      what = "_request";
      break;
    case kShow:
      what = "_show";
      break;
    case kLoadedOk:
      what = "_loaded_ok";
      break;
    case kLoadedFail:
      what = "_loaded_fail";
      break;
    default:
      return "";
  }
  return "ad" + kind + what;
}

std::string AdAnalytics::ErrorMessage(int32_t code) {
  switch (code) {
    case kNoFill:
      return "no fill";
    case kNetworkError:
      return "network error";
    case kInternalError:
      return "internal error";
    default:
      return "unknow";
  }
}

int32_t AdAnalytics::ErrorCode(std::string_view message) {
  // ErrorMessage's texts must stay lower case for this to match: "No Fill" is lowered to "no fill"
  // and gives 1. The whole text has to be equal, so a longer sentence containing it gives 0.
  std::string lower(message);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (int32_t code : {kNoFill, kNetworkError, kInternalError})
    if (lower == ErrorMessage(code)) return code;
  return kUnknown;
}

bool AdAnalytics::Send(int32_t scene, int32_t action, std::string_view adapterName, int32_t failureCode) {
  AnalyticsUtil* util = AnalyticsUtil::Singleton();
  if (!util) return false;
  std::string name = EventName(scene, action);
  if (name.empty()) return false;
  util->provider().LogEvent(
      name,
      {{tessel::AnalyticsKey::Type, adapterName.empty() ? std::string_view("none") : adapterName},
       {tessel::AnalyticsKey::Value, 1},
       {tessel::AnalyticsKey::Message, action == kLoadedFail ? ErrorMessage(failureCode) : std::string()}},
      {tessel::AnalyticsProviderId::ATTRIBUTION_SDK_2, tessel::AnalyticsProviderId::ATTRIBUTION_SDK,
       tessel::AnalyticsProviderId::ANALYTICS_SDK_2});
  return true;
}

}  // namespace brickvale
