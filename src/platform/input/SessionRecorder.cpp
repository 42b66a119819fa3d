/*
 * Turns the live stream of finger, wheel and pause events into a script of timed commands. Start
 * opens the file and subscribes; the handlers then gather fingers and wheel notches and write a
 * command once its gesture is over. What ties them together is _replayedUntil, the moment a replay
 * will have reached: before a command WaitUntil writes the gap since then, and after it the mark
 * moves on by the time the command takes to play. Finish writes the pending wheel notches and the
 * closing gap, then unsubscribes.
 */
#include "platform/input/SessionRecorder.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/Engine.h"
#include "platform/ScenarioCommands.h"
#include "platform/Screen.h"
#include "platform/SystemClocks.h"
#include "platform/Time.h"
#include "platform/input/TouchInput.h"

namespace platform {
namespace {

double RecorderFrameSeconds() {
  const int rate = Time::targetFrameRate();
  return rate > 0 ? 1.0 / rate : 1.0 / 60.0;
}

// What a scripted finger command takes after its press: the frames it plays, as ScriptedInput plays them.
constexpr int kPinchCommandFrames = 12;

// The boot clock is preferred and UTC stands in when it gives no value; only the difference
// between two readings is used.
double DeviceSeconds() {
  const SystemClocks& clocks = SystemClocks::Current();
  if (auto boot = clocks.BootTimeMilliseconds()) return *boot / 1000.0;
  return clocks.UtcNow().ToUnixSeconds();
}

}  // namespace

std::unique_ptr<SessionRecorder> SessionRecorder::Start(const std::string& path, uint64_t seed,
                                                        std::string& error) {
  std::unique_ptr<SessionRecorder> recorder(new SessionRecorder());
  recorder->_out = std::make_unique<std::ofstream>(path, std::ios::trunc);
  if (!recorder->_out->is_open()) {
    error = "cannot write the recording " + path;
    return nullptr;
  }
  recorder->_path = path;
  // Script time starts here, so the part of the run before the recording does not become a wait.
  recorder->_replayedUntil = Time::unscaledTime();
  recorder->Write("# A Brickvale session, recorded with --record. Play it again on a fresh data directory:");
  recorder->Write("#   brickvale --data-dir NEW-DIR --script " + path);
  recorder->Write("seed " + std::to_string(seed));
  SessionRecorder* self = recorder.get();
  // Both handlers hold a raw pointer. The recorder stays at one heap address while its unique_ptr
  // is handed on, and Finish, which the destructor calls too, drops the subscriptions.
  recorder->_fed = TouchInput::OnFed.Subscribe([self](const InputEvent& event) { self->OnEvent(event); });
  recorder->_paused = Engine::OnPausedChanged.Subscribe([self](bool paused) { self->OnPaused(paused); });
  return recorder;
}

SessionRecorder::~SessionRecorder() {
  if (_out) Finish();
}

void SessionRecorder::Finish() {
  if (_finished || !_out) return;
  // The wheel's pinch began before now, so it goes out ahead of the closing wait.
  FlushWheel();
  WaitUntil(Time::unscaledTime());
  _finished = true;
  _fed.Reset();
  _paused.Reset();
  _out->flush();
}

void SessionRecorder::OnEvent(const InputEvent& event) {
  if (_finished) return;
  const double now = Time::unscaledTime();
  // A finger event closes the wheel's pinch, which so stands in the script before that finger's
  // own command.
  if (event.type != InputEvent::Type::Wheel) FlushWheel();
  switch (event.type) {
    case InputEvent::Type::PointerDown: {
      Finger finger{now, ToReference(event.position), ToReference(event.position), 0.0f};
      _fingers[event.fingerId] = finger;
      // A set _pinchFrom means a pinch is under way, so a further finger does not restart it. The
      // pinch is dated from the earlier of the two presses.
      if (_fingers.size() == 2 && !_pinchFrom) {
        const Vector2 a = _fingers.begin()->second.last;
        const Vector2 b = std::next(_fingers.begin())->second.last;
        _pinchFrom = (a - b).Magnitude();
        _pinchTo = *_pinchFrom;
        _pinchAt = std::min(_fingers.begin()->second.downAt, std::next(_fingers.begin())->second.downAt);
      }
      return;
    }
    case InputEvent::Type::PointerMove: {
      auto found = _fingers.find(event.fingerId);
      if (found == _fingers.end()) return;
      found->second.last = ToReference(event.position);
      found->second.farthest =
          std::max(found->second.farthest, (found->second.last - found->second.down).Magnitude());
      if (_pinchFrom && _fingers.size() >= 2) {
        const Vector2 a = _fingers.begin()->second.last;
        const Vector2 b = std::next(_fingers.begin())->second.last;
        _pinchTo = (a - b).Magnitude();
      }
      return;
    }
    case InputEvent::Type::PointerUp:
    case InputEvent::Type::PointerCancel: {
      auto found = _fingers.find(event.fingerId);
      if (found == _fingers.end()) return;
      Finger finger = found->second;
      finger.last = ToReference(event.position);
      finger.farthest = std::max(finger.farthest, (finger.last - finger.down).Magnitude());
      _fingers.erase(found);
      const double frame = RecorderFrameSeconds();
      if (_pinchFrom) {
        // The pinch ends with its last finger.
        if (!_fingers.empty()) return;
        // Fingers 200 pixels apart at the start and 320 at the end give "pinch 120"; a negative
        // number is a pinch closing. The replay takes its fixed 12 frames however long the player
        // took.
        WaitUntil(_pinchAt);
        Write("pinch " + Number(_pinchTo - *_pinchFrom));
        _replayedUntil = _pinchAt + kPinchCommandFrames * frame;
        _pinchFrom.reset();
        return;
      }
      // A lone finger that was cancelled did nothing to replay. The pinch branch comes first, so a
      // pinch is written even when its last finger is cancelled.
      if (event.type == InputEvent::Type::PointerCancel) return;
      const double held = now - finger.downAt;
      WaitUntil(finger.downAt);
      const Vector2 at = finger.down;
      if (finger.farthest < kStillPixels) {
        // At 60 frames a second a still finger lifted within 25 ms is a tap; a longer press keeps
        // its length as a hold.
        if (held <= frame * 1.5) {
          Write("tap " + Number(at.x) + " " + Number(at.y));
          _replayedUntil = finger.downAt + 2 * frame;
        } else {
          Write("hold " + Number(at.x) + " " + Number(at.y) + " " + Number(held));
          _replayedUntil = finger.downAt + held + frame;
        }
      } else {
        // The drag command slides for its seconds after the press and lifts one frame later.
        const double sliding = std::max(frame, held - frame);
        Write("drag " + Number(at.x) + " " + Number(at.y) + " " + Number(finger.last.x) + " " +
              Number(finger.last.y) + " " + Number(sliding));
        // At 60 frames a second a drag held 0.5 s slides for 0.4833 s, which is 29 steps, so the
        // mark lands 31 frames after the press. The 1e-9 keeps a quotient a hair above 29 from
        // becoming 30 steps.
        const int steps = std::max(1, static_cast<int>(std::ceil(sliding / frame - 1e-9)));
        _replayedUntil = finger.downAt + (steps + 2) * frame;
      }
      return;
    }
    case InputEvent::Type::Wheel: {
      if (!std::isfinite(event.wheelSteps) || event.wheelSteps == 0.0f) return;
      const double frame = RecorderFrameSeconds();
      // Zero pixels means nothing is gathered, so this notch dates a new pinch. So does one that
      // comes after the first notch's 12 frames, 0.2 s at 60 frames a second.
      if (_wheelPixels == 0.0f || now >= _wheelAt + kPinchCommandFrames * frame) {
        FlushWheel();
        _wheelAt = now;
      }
      _wheelPixels =
          std::clamp(_wheelPixels + event.wheelSteps * kPinchPixelsPerWheelStep, -1600.0f, 1600.0f);
      return;
    }
  }
}

void SessionRecorder::OnPaused(bool paused) {
  if (_finished) return;
  FlushWheel();
  // Leaving only notes the device clock; how long the trip was is known on the return, which
  // writes the command.
  if (paused) {
    WaitUntil(Time::unscaledTime());
    _pausedAtDeviceSeconds = DeviceSeconds();
    return;
  }
  if (!_pausedAtDeviceSeconds) return;
  const double away = DeviceSeconds() - *_pausedAtDeviceSeconds;
  _pausedAtDeviceSeconds.reset();
  if (away > 1e-3) {
    // The away command comes back and plays two frames, in which the earnings are reckoned.
    Write("away " + Number(away));
    _replayedUntil = Time::unscaledTime() + 2 * RecorderFrameSeconds();
  } else {
    Write("pause");
    Write("resume");
  }
}

void SessionRecorder::FlushWheel() {
  if (_wheelPixels == 0.0f) return;
  WaitUntil(_wheelAt);
  Write("pinch " + Number(_wheelPixels));
  _replayedUntil = _wheelAt + kPinchCommandFrames * RecorderFrameSeconds();
  _wheelPixels = 0.0f;
}

void SessionRecorder::WaitUntil(double at) {
  const double wait = at - _replayedUntil;
  // A command that began before the replay is done with the last one gets no wait, and the mark is
  // not moved back.
  if (wait <= 1e-9) return;
  const double frame = RecorderFrameSeconds();
  const double frames = std::round(wait / frame);
  // At 60 frames a second a gap of 0.5 s is written as 30 frames, while 0.51 s lies between 30 and
  // 31 and is written as seconds.
  if (std::abs(wait - frames * frame) < 1e-6) {
    Write("frames " + std::to_string(static_cast<long long>(frames)));
  } else {
    Write("advance " + Number(wait));
  }
  _replayedUntil = at;
}

void SessionRecorder::Note(const std::string& command) {
  if (!_out) return;
  WaitUntil(Time::unscaledTime());
  Write(command);
}

void SessionRecorder::Write(const std::string& line) {
  *_out << line << '\n';
  _out->flush();
}

// Each axis scales by itself: on a 540 x 960 screen the point (270, 480) becomes (540, 960). The
// floor of 1 avoids a division by zero while the screen has no size.
Vector2 SessionRecorder::ToReference(Vector2 screen) {
  const int width = std::max(1, Screen::width());
  const int height = std::max(1, Screen::height());
  return {screen.x * static_cast<float>(Screen::kReferenceWidth) / static_cast<float>(width),
          screen.y * static_cast<float>(Screen::kReferenceHeight) / static_cast<float>(height)};
}

std::string SessionRecorder::Number(double value) {
  // Times to the microsecond: finer than any frame, and no trail of binary fractions.
  return ScenarioCommands::FormatNumber(std::round(value * 1e6) / 1e6);
}

std::string SessionRecorder::Number(float value) {
  // The shortest text that reads back as this float: a replayed finger lands where it was.
  char buffer[32];
  // to_chars writes no terminating zero, so the string is built from the range it returns.
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

}  // namespace platform
