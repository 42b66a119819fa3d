#include "foundation/ZorvTime.h"

#include <algorithm>
#include <cmath>

#include "foundation/SaveCodec.h"
#include "platform/ApplicationInfo.h"
#include "platform/Base64.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/NrbfReader.h"
#include "platform/NrbfWriter.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "platform/SystemClocks.h"

namespace brickvale {
namespace {

// Read live from the engine's clock rather than from the frame's Time: on the return from the
// background no frame has run yet, and the frame's figure would still be the one from before the
// absence, which the next frame would then count a second time.
double RealtimeNow() {
  return platform::Engine::Current().Clock().NowSeconds();
}

bool Plausible(platform::DateTime date) {
  return date.Year() >= ZorvTime::kFirstPlausibleYear && date.Year() <= ZorvTime::kLastPlausibleYear;
}

}  // namespace

platform::DateTime ZorvTime::_zorvTimeAtPause;
double ZorvTime::_realtimeSinceStartupAtPause = 0.0;
ZorvTime::SaveTimes ZorvTime::_savedTimes;
std::string ZorvTime::_savedBootId;
bool ZorvTime::_anchored = false;

ZorvTime::SaveTimes::SaveTimes(bool clear)
    : SaveZorvTime(clear ? platform::SystemClocks::Current().UtcNow() : UTCNow()),
      SaveRealTime(platform::SystemClocks::Current().UtcNow()),
      SaveUptime(GetElapsedTime()) {}

platform::DateTime ZorvTime::UTCNow() {
  if (!_anchored || !platform::Engine::HasCurrent()) return platform::SystemClocks::Current().UtcNow();
  return _zorvTimeAtPause + platform::TimeSpan::FromSeconds(RealtimeNow() - _realtimeSinceStartupAtPause);
}

platform::TimeSpan ZorvTime::OfflineTimeSpan() {
  return UTCNow() - _savedTimes.SaveZorvTime;
}

platform::DateTime ZorvTime::SaveDateTime() {
  return _savedTimes.SaveZorvTime;
}

std::string ZorvTime::SAVE_TIME_KEY() {
  return platform::ApplicationInfo::Identifier() + "_zorv_save_time";
}

std::string ZorvTime::BOOT_ID_KEY() {
  return platform::ApplicationInfo::Identifier() + "_zorv_boot_id";
}

void ZorvTime::SaveCurrentTime() {
  // _savedTimes stays as the last anchoring read it: the absence is measured from the save made
  // when the game went away, not from this one.
  const SaveTimes times(false);
  platform::KeyValueStore& store = platform::PlayerPrefs::Store();
  store.SetString(SAVE_TIME_KEY(), platform::Base64::Encode(SaveTimesData(times)));
  store.SetString(BOOT_ID_KEY(), platform::SystemClocks::Current().BootId());
  // The disk takes it on its own thread: a save must not stall the frame.
  store.SaveInBackground();
}

double ZorvTime::GetElapsedTime() {
  return GetAndroidElapsedRealtime() / 1000.0;
}

double ZorvTime::GetElapsedTimeMS() {
  return GetAndroidElapsedRealtime();
}

double ZorvTime::GetAndroidElapsedRealtime() {
  if (auto milliseconds = platform::SystemClocks::Current().BootTimeMilliseconds()) return *milliseconds;
  return GetDefaultElapsedTime();
}

double ZorvTime::GetDefaultElapsedTime() {
  return platform::SystemClocks::Current().UtcNow().ToUnixSeconds() * 1000.0;
}

double ZorvTime::GetTimeDifference() {
  const double uptime = GetElapsedTime();
  const std::string bootId = platform::SystemClocks::Current().BootId();
  // The boot id tells a restart apart even when the new boot has already run longer than the old
  // one had; the counters alone only see a restart when they went back.
  const bool restarted =
      !_savedBootId.empty() && !bootId.empty() ? _savedBootId != bootId : uptime < _savedTimes.SaveUptime;
  // Without a boot-time counter the "uptime" is the wall clock itself, so the wall clock's rule holds.
  const bool byWallClock = restarted || !platform::SystemClocks::Current().BootTimeMilliseconds();
  // By the wall clock, from the later of what it read and what the game clock read at the save: a wall
  // clock set back before the save and put right after it must not pay out the difference.
  const platform::DateTime from = std::max(_savedTimes.SaveRealTime, _savedTimes.SaveZorvTime);
  const double seconds = byWallClock ? (platform::SystemClocks::Current().UtcNow() - from).TotalSeconds()
                                     : uptime - _savedTimes.SaveUptime;
  // A wall clock set back, or counters from two different sources, must not run the clock backwards
  // or decades ahead.
  if (!(seconds > 0.0)) return 0.0;
  return std::min(seconds, kMaxAbsenceSeconds);
}

platform::DateTime ZorvTime::CalculateTimeByUptime() {
  return _savedTimes.SaveZorvTime + platform::TimeSpan::FromSeconds(GetTimeDifference());
}

bool ZorvTime::LoadSavedTime() {
  platform::KeyValueStore& store = platform::PlayerPrefs::Store();
  const std::string key = SAVE_TIME_KEY();
  if (store.HasKey(key)) {
    std::string error;
    platform::Base64::DecodeResult decoded = platform::Base64::Decode(store.GetString(key));
    std::optional<SaveTimes> times;
    if (decoded.Ok()) {
      times = LoadTimesData(decoded.bytes, &error);
    } else {
      error = "not Base64: " + decoded.error;
    }
    if (times) {
      _savedTimes = *times;
      _savedBootId = store.GetString(BOOT_ID_KEY());
      return true;
    }
    platform::Log::Line("[ZorvTime] The stored times under " + key + " cannot be read (" + error +
                        "): the clock starts again from the wall clock");
  }
  _savedTimes = SaveTimes(true);
  _savedBootId = platform::SystemClocks::Current().BootId();
  return false;
}

std::optional<ZorvTime::SaveTimes> ZorvTime::LoadTimesData(std::span<const uint8_t> data,
                                                           std::string* error) {
  auto fail = [error](std::string reason) -> std::optional<SaveTimes> {
    if (error) *error = std::move(reason);
    return std::nullopt;
  };
  platform::NrbfReader::Result read = platform::NrbfReader::Read(data);
  if (!read.Ok()) return fail(read.error);
  std::optional<SaveTimes> times = SaveCodec<SaveTimes>::FromNrbf(read.value);
  if (!times) return fail(std::string("no ") + SaveTimes::kClassName + " record with its three fields");
  if (!std::isfinite(times->SaveUptime) || times->SaveUptime < 0.0)
    return fail("the uptime is not a time since boot");
  if (!Plausible(times->SaveZorvTime) || !Plausible(times->SaveRealTime)) {
    return fail("a date lies outside the years " + std::to_string(kFirstPlausibleYear) + " to " +
                std::to_string(kLastPlausibleYear));
  }
  return times;
}

std::vector<uint8_t> ZorvTime::SaveTimesData(const SaveTimes& times) {
  return platform::NrbfWriter::Write(SaveCodec<SaveTimes>::ToNrbf(times)).bytes;
}

void ZorvTime::SetupPauseTime() {
  const bool hadSaved = LoadSavedTime();
  _zorvTimeAtPause = CalculateTimeByUptime();
  _realtimeSinceStartupAtPause = RealtimeNow();
  _anchored = true;
  if (!hadSaved) SaveCurrentTime();
}

void ZorvTime::Awake() {
  platform::SceneManager::Current().DontDestroyOnLoad(gameObject());
  SetupPauseTime();
}

void ZorvTime::OnApplicationPause(bool paused) {
  if (!paused) SetupPauseTime();
}

}  // namespace brickvale
