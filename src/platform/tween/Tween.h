#pragma once

#include <functional>
#include <memory>

#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"

namespace platform {

struct TweenState;

// A handle to a running tween, made by the Tweens factory. Copies refer to the same tween; an empty
// handle, or one whose tween has finished, been killed or lost its target, ignores every call. The
// setters return the handle so a tween is configured in one expression; settings that shape the run
// (ease, delay, loops, time) take effect only before the tween's first step.
class Tween {
 public:
  Tween() = default;
  explicit Tween(const std::shared_ptr<TweenState>& state) : _state(state) {}

  // OutQuad unless set.
  Tween& SetEase(Ease ease);
  // Seconds to wait before the tween starts; the start values are read when the wait is over.
  Tween& SetDelay(float seconds);
  // `count` runs in all; -1 runs until killed. Counts of 0 mean 1.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  // true: runs on unscaled time, through a time scale of 0 (a paused game).
  Tween& SetUpdate(bool unscaled);
  // Called once when the last loop ends, or on Kill(true). Never when the target is destroyed first.
  Tween& OnComplete(std::function<void()> call);
  // Called after every step that set the target.
  Tween& OnUpdate(std::function<void()> call);

  // Ends the tween. With `complete` it first jumps to its end values and calls OnComplete.
  void Kill(bool complete = false);
  bool IsActive() const;

 private:
  std::shared_ptr<TweenState> Pending() const;

  std::weak_ptr<TweenState> _state;
};

}  // namespace platform
