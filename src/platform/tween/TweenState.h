#pragma once

#include <cstdint>
#include <functional>

#include "platform/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"

namespace platform {

class TweenManager;

// One running tween as the manager keeps it; game code holds a Tween handle instead.
struct TweenState {
  TweenManager* manager = nullptr;
  ObjectId target;  // the tween ends, silently, once this object is gone
  // Reads the start values, once, when the delay is over.
  std::function<void()> begin;
  // Sets the target for an eased progress; `cycle` counts the incremental loops done before this one.
  std::function<void(float eased, int cycle)> apply;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;

  float duration = 0.0f;
  float delay = 0.0f;
  int loops = 1;  // -1: endless
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  bool unscaled = false;

  double elapsed = 0.0;  // within the current loop
  double waited = 0.0;   // of the delay
  int cycle = 0;         // loops finished
  int64_t createdFrame = 0;
  bool started = false;
  bool killed = false;
};

}  // namespace platform
