#pragma once

#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/Subscription.h"
#include "platform/Vector2.h"
#include "platform/input/InputEvent.h"

namespace platform {

// Writes what the player does as a scenario file that `--script` plays back to the same state: the
// seed first, then the fingers (tap, hold, drag, pinch; the mouse wheel as a pinch), the trips to the
// background (away SECONDS when the device's clocks moved meanwhile, pause and resume otherwise) and
// the time between them in frames or seconds. Each line reaches the file as it is made, so a run that
// crashes leaves its recording up to that moment. Positions are written on the 1080 x 1920 reference
// screen, as the scenario commands read them. Main thread only; one recorder at a time.
class SessionRecorder {
 public:
  // A finger that moved less than this (reference pixels) between press and lift tapped or held.
  static constexpr float kStillPixels = 12.0f;
  // The wheel's notches as a pinch: reference pixels a notch.
  static constexpr float kPinchPixelsPerWheelStep = 60.0f;

  // Opens `path` for writing, writes the header and the seed and starts listening; null with `error`
  // when it cannot.
  static std::unique_ptr<SessionRecorder> Start(const std::string& path, uint64_t seed, std::string& error);

  SessionRecorder(const SessionRecorder&) = delete;
  SessionRecorder& operator=(const SessionRecorder&) = delete;
  ~SessionRecorder();

  // The time up to the end of the run; nothing is written after it.
  void Finish();
  // A scenario command the run played that changes what the fingers meet (the game's own test
  // affordances, such as ending its tutorial), written as it stands at this moment of the run.
  void Note(const std::string& command);

 private:
  struct Finger {
    double downAt = 0.0;
    Vector2 down;
    Vector2 last;
    float farthest = 0.0f;  // the greatest distance from `down`
  };

  SessionRecorder() = default;
  void OnEvent(const InputEvent& event);
  // Writes the wheel's notches gathered so far as one pinch.
  void FlushWheel();
  void OnPaused(bool paused);
  // The time from the last command's end to `at`, in whole frames when it is that.
  void WaitUntil(double at);
  void Write(const std::string& line);
  static Vector2 ToReference(Vector2 screen);
  static std::string Number(double value);
  static std::string Number(float value);

  std::unique_ptr<std::ofstream> _out;
  std::string _path;
  Subscription _fed;
  Subscription _paused;
  // The game time (Time::unscaledTime) at which a replay has played everything written so far.
  double _replayedUntil = 0.0;
  std::map<int64_t, Finger> _fingers;
  // While two fingers are down: the distance when the second came down, and the latest.
  std::optional<float> _pinchFrom;
  float _pinchTo = 0.0f;
  double _pinchAt = 0.0;
  // Notches of the wheel not written yet: those turned while the pinch of the first would still play
  // back are written as one.
  float _wheelPixels = 0.0f;
  double _wheelAt = 0.0;
  // The device's clocks when the game went to the background.
  std::optional<double> _pausedAtDeviceSeconds;
  bool _finished = false;
};

}  // namespace platform
