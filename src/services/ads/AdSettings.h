#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace brickvale {

// The deployment's ad settings: the publisher's app id, the three ad unit ids and the test device id,
// with the local ad network's behaviour. They come from `ads.json` in the data directory, which a
// deployment writes and keeps out of source control; without one the local network's own ids serve.
// None of the ids is ever written to the log.
struct AdSettings {
  static constexpr const char* kFileName = "ads.json";

  std::string appId = "local-app";
  std::string bannerAdUnitId = "local-banner";
  std::string interstitialAdUnitId = "local-interstitial";
  std::string rewardedVideoAdUnitId = "local-rewarded-video";
  std::string testDeviceId;
  // How long a load takes to answer, in seconds.
  double fillDelaySeconds = 2.0;
  // The share of loads that fail with "no fill", from 0 to 1.
  double failRate = 0.1;
  // The seed of those failures; nullopt takes the game's seed.
  std::optional<uint64_t> failSeed;
  // How long a video plays before it grants its reward, and an interstitial before it ends.
  double rewardedVideoSeconds = 6.0;
  double interstitialSeconds = 4.0;

  // Reads `path` over `defaults`; a missing file gives the defaults. A file that cannot be read, a
  // field of the wrong type or a value out of range: nullopt, with `error` naming the file and the field.
  static std::optional<AdSettings> Load(const std::filesystem::path& path, AdSettings defaults,
                                        std::string& error);
  // The settings the ad service is started with (the defaults until Use is called).
  static const AdSettings& Current();
  static void Use(AdSettings settings);
};

}  // namespace brickvale
