#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Object.h"
#include "platform/tween/TweenState.h"

namespace platform {

struct TimeState;

// Runs every tween of the engine once a frame, after the tasks and before LateUpdate (see Engine.h).
// A tween takes its first step in the frame after the one it was made in, so a tween started from an
// Update and one started between frames behave alike. Main thread only.
class TweenManager {
 public:
  // Frame steps add up to a duration only within rounding: a loop counts as done this close.
  static constexpr double kDoneTolerance = 1e-9;

  explicit TweenManager(const TimeState& time) : _time(time) {}
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // A new tween on `target` that calls `begin` when it starts and `apply` on every step.
  std::shared_ptr<TweenState> Add(ObjectId target, float duration, std::function<void()> begin,
                                  std::function<void(float, int)> apply);

  void Update();
  // Ends `state`; with `complete` it jumps to its end values and calls its completion first.
  void Kill(TweenState& state, bool complete);
  // Ends every tween on `target`; returns how many.
  int KillAll(ObjectId target, bool complete);
  // Ends everything without callbacks; used when the engine shuts down.
  void Clear();

  size_t ActiveCount() const;
  // Whether a tween of `target` is still running.
  bool IsTweening(ObjectId target) const;
  // The shakes' own random numbers in [-1, 1]; kept apart from the game's random source so a
  // shake on screen never changes what a seed plays.
  float NextSigned();

 private:
  void Step(TweenState& state);
  void Finish(TweenState& state);
  void Sweep();

  const TimeState& _time;
  std::vector<std::shared_ptr<TweenState>> _tweens;
  uint64_t _random = 0x9E3779B97F4A7C15ull;
  bool _needsSweep = false;
  bool _updating = false;
};

}  // namespace platform
