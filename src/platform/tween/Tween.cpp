/*
 * Each call goes through Pending, which turns the weak reference into a live state or null, so a
 * handle neither keeps a tween alive nor fails once it is over. Settings also check that the tween
 * has not started, while callbacks can be replaced until it ends.
 */
#include "platform/tween/Tween.h"

#include <utility>

#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenState.h"

namespace platform {

std::shared_ptr<TweenState> Tween::Pending() const {
  std::shared_ptr<TweenState> state = _state.lock();
  if (!state || state->killed) return nullptr;
  return state;
}

Tween& Tween::SetEase(Ease ease) {
  if (auto state = Pending(); state && !state->started) state->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (auto state = Pending(); state && !state->started) state->delay = seconds > 0.0f ? seconds : 0.0f;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (auto state = Pending(); state && !state->started) {
    // A count of -5 is stored as -1, which the manager runs endlessly.
    state->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
    state->loopType = type;
  }
  return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
  if (auto state = Pending(); state && !state->started) state->unscaled = unscaled;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> call) {
  if (auto state = Pending()) state->onComplete = std::move(call);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> call) {
  if (auto state = Pending()) state->onUpdate = std::move(call);
  return *this;
}

void Tween::Kill(bool complete) {
  if (auto state = Pending()) state->manager->Kill(*state, complete);
}

bool Tween::IsActive() const {
  auto state = Pending();
  // The manager notices a destroyed target only at its next step, so the lookup gives the answer
  // before then.
  return state && Object::Find(state->target) != nullptr;
}

}  // namespace platform
