/*
 * Reads the ad settings from a JSON file over given defaults and holds the one shared copy. Load
 * fills a copy of its own and returns it only when each known field that is present has passed its
 * check, so a bad file never gives a half-applied result; fields it does not know are ignored.
 * Load leaves the shared copy alone: its result counts only once it is passed to Use, after which
 * Current returns it.
 */
#include "services/ads/AdSettings.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "foundation/JsonX.h"

namespace brickvale {
namespace {

using tessel::common::JsonX;

// Built with the member defaults on the first call. Use assigns into this same object, so a
// reference obtained from Current stays valid and shows the new values.
AdSettings& TheAdSettings() {
  static AdSettings settings;
  return settings;
}

// Accepts each of the three number types, so a whole `2` serves as well as `2.0`.
std::optional<double> AdSettingNumber(const JsonX::Value& value) {
  if (const auto* number = value.Get<double>()) return *number;
  if (const auto* number = value.Get<float>()) return *number;
  if (const auto* number = value.Get<int64_t>()) return static_cast<double>(*number);
  return std::nullopt;
}

}  // namespace

std::optional<AdSettings> AdSettings::Load(const std::filesystem::path& path, AdSettings defaults,
                                           std::string& error) {
  AdSettings settings = std::move(defaults);
  std::error_code exists;
  if (!std::filesystem::exists(path, exists)) return settings;
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // Reached with a failed stream when the file exists but could not be opened.
  if (!in) {
    error = "cannot read the ad settings " + path.string();
    return std::nullopt;
  }
  std::string parseError;
  const JsonX::Value root = JsonX::Deserialize(text.str(), &parseError);
  if (!root.Get<JsonX::Object>()) {
    error = "the ad settings " + path.string() + " are not a JSON object" +
            (parseError.empty() ? std::string() : " (" + parseError + ")");
    return std::nullopt;
  }
  // Returns nullopt itself, so a check can set the error and leave Load in one statement.
  auto fail = [&](const std::string& field, const std::string& wanted) {
    error = "the ad settings " + path.string() + ": \"" + field + "\" must be " + wanted;
    return std::nullopt;
  };
  for (auto [field, target] : {std::pair{"appId", &settings.appId},
                               {"bannerAdUnitId", &settings.bannerAdUnitId},
                               {"interstitialAdUnitId", &settings.interstitialAdUnitId},
                               {"rewardedVideoAdUnitId", &settings.rewardedVideoAdUnitId},
                               {"testDeviceId", &settings.testDeviceId}}) {
    const JsonX::Value* value = root.Find(field);
    if (!value) continue;
    const std::string* text = value->Get<std::string>();
    if (!text) return fail(field, "a text");
    *target = *text;
  }
  struct Range {
    const char* field;
    double* target;
    double low;
    double high;
  };
  for (const Range& range : {Range{"fillDelaySeconds", &settings.fillDelaySeconds, 0.0, 600.0},
                             Range{"failRate", &settings.failRate, 0.0, 1.0},
                             Range{"rewardedVideoSeconds", &settings.rewardedVideoSeconds, 0.5, 600.0},
                             Range{"interstitialSeconds", &settings.interstitialSeconds, 0.5, 600.0}}) {
    const JsonX::Value* value = root.Find(range.field);
    if (!value) continue;
    const std::optional<double> number = AdSettingNumber(*value);
    // Written as a negated in-range test so that NaN, which fails both comparisons, is refused
    // too. The bounds are inclusive: a failRate of 1 passes, 1.5 does not.
    if (!number || !(*number >= range.low && *number <= range.high))
      return fail(range.field,
                  "a number from " + JsonX::Serialize(range.low) + " to " + JsonX::Serialize(range.high));
    *range.target = *number;
  }
  if (const JsonX::Value* seed = root.Find("failSeed")) {
    const int64_t* number = seed->Get<int64_t>();
    // The sign is checked before the cast, which would turn -1 into 18446744073709551615.
    if (!number || *number < 0) return fail("failSeed", "a whole number of 0 or more");
    settings.failSeed = static_cast<uint64_t>(*number);
  }
  return settings;
}

const AdSettings& AdSettings::Current() {
  return TheAdSettings();
}

void AdSettings::Use(AdSettings settings) {
  TheAdSettings() = std::move(settings);
}

}  // namespace brickvale
