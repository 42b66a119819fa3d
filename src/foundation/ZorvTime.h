#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/SaveField.h"
#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/TimeSpan.h"

namespace brickvale {

// The game's own UTC clock, which every timed feature reads instead of the device's wall clock. It is
// anchored to the time it stored with the last save and moved on by the device's time since boot,
// which keeps counting while the game is closed and which the player cannot set: moving the date
// forward gains nothing. Only at the first launch, and after the device has restarted, does it trust
// the wall clock.
//
// A component of the start-up scene that keeps its object across scene loads; its state and its
// operations are class-wide. Main thread only.
class ZorvTime : public platform::Component {
 public:
  // The stored times: what the clock read, what the wall clock read, and the time since boot.
  struct SaveTimes {
    platform::DateTime SaveZorvTime;
    platform::DateTime SaveRealTime;
    double SaveUptime = 0.0;  // seconds since boot

    SaveTimes() = default;
    // Taken now. `clear`: the game clock starts again from the wall clock.
    explicit SaveTimes(bool clear);

    static constexpr const char* kClassName = "ZorvTime+SaveTimes";
    static constexpr auto kFields =
        std::make_tuple(SaveField<SaveTimes, platform::DateTime>{"SaveZorvTime", &SaveTimes::SaveZorvTime},
                        SaveField<SaveTimes, platform::DateTime>{"SaveRealTime", &SaveTimes::SaveRealTime},
                        SaveField<SaveTimes, double>{"SaveUptime", &SaveTimes::SaveUptime});

    bool operator==(const SaveTimes&) const = default;
  };

  // Stored times whose dates fall outside this window are taken for damage, not for a clock.
  static constexpr int kFirstPlausibleYear = 2000;
  static constexpr int kLastPlausibleYear = 2199;
  // The longest absence the clock accepts, whatever the counters say: ten years.
  static constexpr double kMaxAbsenceSeconds = 10 * 365.25 * 86400;

  // Kept for the shape of the class; the clock is reached through its class-wide operations, so
  // nothing sets it.
  static inline ZorvTime* Instance = nullptr;

  // The game's now: the anchored time plus the engine's real time since the anchoring (its clock,
  // read live). Before the first anchoring, and with no engine running, the wall clock.
  static platform::DateTime UTCNow();
  // How long since the save that the last anchoring read: the time the player was away, and then
  // the session on top of it.
  static platform::TimeSpan OfflineTimeSpan();
  // The game clock's time stored with that save.
  static platform::DateTime SaveDateTime();
  // The key of the stored times: the application identifier followed by "_zorv_save_time".
  static std::string SAVE_TIME_KEY();
  // The key, beside the stored times, of the boot they were taken in.
  static std::string BOOT_ID_KEY();

  // Stores the current times and the boot, and writes the key-value store to disk.
  static void SaveCurrentTime();

  // The device's time since boot, in seconds and in milliseconds.
  static double GetElapsedTime();
  static double GetElapsedTimeMS();
  // The boot-time counter in milliseconds, sleep included; without one, GetDefaultElapsedTime().
  static double GetAndroidElapsedRealtime();
  // Milliseconds from 1970-01-01T00:00:00Z to the wall clock's now.
  static double GetDefaultElapsedTime();

  // Seconds since the stored save, clamped to [0, kMaxAbsenceSeconds]: by the boot-time counter when
  // the device has not restarted since, otherwise (and on a device without the counter) by the wall
  // clock, counted from the later of the wall clock's and the game clock's readings at the save.
  static double GetTimeDifference();
  // The stored game-clock time moved on by GetTimeDifference().
  static platform::DateTime CalculateTimeByUptime();
  // Reads the stored times and anchors the clock to them; stores fresh times when there were none.
  static void SetupPauseTime();
  // True when usable times were stored; otherwise the read times are taken now and false returned.
  static bool LoadSavedTime();
  // The stored record, or nullopt (with `error` set) when the bytes do not hold plausible times.
  static std::optional<SaveTimes> LoadTimesData(std::span<const uint8_t> data, std::string* error = nullptr);
  static std::vector<uint8_t> SaveTimesData(const SaveTimes& times);

 protected:
  void Awake() override;
  // Coming back from the background re-anchors; going there does not (the save store stores the times).
  void OnApplicationPause(bool paused) override;

 private:
  static platform::DateTime _zorvTimeAtPause;
  static double _realtimeSinceStartupAtPause;  // the engine clock's reading, in seconds
  static SaveTimes _savedTimes;
  // The boot stored with _savedTimes; empty when none was.
  static std::string _savedBootId;
  static bool _anchored;
};

}  // namespace brickvale
