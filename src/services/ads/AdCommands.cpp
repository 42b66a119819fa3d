/*
 * Lets a scenario decide how the local ad network's next load or video turns out, and read the
 * state of the ads as one line of text. The command only leaves the outcome with the running
 * LocalAdNetwork, which uses it up at a later load or show. The text joins the ad manager's
 * readiness and counters with the video the local network has on screen.
 */
#include "services/ads/AdCommands.h"

#include <cstdio>
#include <optional>

#include "services/ads/LocalAdNetwork.h"
#include "services/ads/VornAdmobManager.h"

namespace brickvale {
namespace {

// Rounds to one decimal: 3.96 reads "4.0", and a video with 0.04 seconds to go reads "0.0" without
// being ended yet.
std::string SecondsLeft(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", seconds);
  return text;
}

}  // namespace

void AdCommands::Register(platform::ScenarioCommands& commands) {
  commands.Register("ad", "ad finish|close|fail", 1, 1,
                    [](const platform::ScenarioCommands::Args& args,
                       platform::ScenarioContext&) -> std::optional<std::string> {
                      // Looked up on each call, not captured at registration, because the network
                      // can start or go away after the command is registered.
                      LocalAdNetwork* network = LocalAdNetwork::Current();
                      if (!network) return std::string("no local ad network runs");
                      if (args[0] == "finish") {
                        network->SetNextOutcome(LocalAdNetwork::Outcome::Finish);
                      } else if (args[0] == "close") {
                        network->SetNextOutcome(LocalAdNetwork::Outcome::Close);
                      } else if (args[0] == "fail") {
                        network->SetNextOutcome(LocalAdNetwork::Outcome::Fail);
                      } else {
                        return "expected finish, close or fail, not \"" + args[0] + "\"";
                      }
                      return std::nullopt;
                    });
  commands.RegisterValue("ads", [] { return Describe(); });
}

std::string AdCommands::Describe() {
  VornAdmobManager* ads = VornAdmobManager::Existing();
  if (!ads) return "none";
  auto yes = [](bool value) { return std::string(value ? "yes" : "no"); };
  std::string showing = "nothing";
  // The network's own video is asked first. When it has none but the manager still counts an ad as
  // showing, the text reads "closing".
  if (const LocalAdNetwork* network = LocalAdNetwork::Current(); network && network->Showing()) {
    const LocalAdNetwork::Video& video = *network->Showing();
    showing = std::string(video.rewarded ? "rewarded video" : "interstitial") +
              (video.finished ? " (ended)" : " (" + SecondsLeft(video.secondsLeft) + " s left)");
  } else if (ads->AdShowing()) {
    showing = "closing";
  }
  // The two halves differ in one field: loading is yes or no for rewarded videos but a number for
  // interstitials.
  return "rewarded ready " + yes(ads->IsRewardedVideoReady()) + ", loading " +
         yes(ads->rewardBasedVideoAdLoading()) + ", requested " +
         std::to_string(ads->rewardBasedVideoAdRequestCount()) + ", loaded " +
         std::to_string(ads->rewardBasedVideoAdLoadedCount()) + ", failed " +
         std::to_string(ads->rewardBasedVideoAdFailedCount()) + ", shown " +
         std::to_string(ads->rewardBasedVideoAdShowCount()) + " | interstitial ready " +
         yes(ads->IsInterstitialReady()) + ", loading " + std::to_string(ads->interstitialAdsLoading()) +
         ", requested " + std::to_string(ads->interstitialAdRequestCount()) + ", loaded " +
         std::to_string(ads->interstitialAdLoadedCount()) + ", failed " +
         std::to_string(ads->interstitialAdFailedCount()) + ", shown " +
         std::to_string(ads->interstitialAdShowCount()) + " | showing " + showing;
}

}  // namespace brickvale
