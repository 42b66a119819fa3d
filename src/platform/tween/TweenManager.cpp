#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/Time.h"

namespace platform {

std::shared_ptr<TweenState> TweenManager::Add(ObjectId target, float duration, std::function<void()> begin,
                                              std::function<void(float, int)> apply) {
  auto state = std::make_shared<TweenState>();
  state->manager = this;
  state->target = target;
  state->duration = duration;
  state->begin = std::move(begin);
  state->apply = std::move(apply);
  state->createdFrame = _time.frameCount;
  _tweens.push_back(state);
  return state;
}

void TweenManager::Update() {
  // Index loop over the count at the start: tweens made by a callback wait for the next frame.
  const size_t count = _tweens.size();
  _updating = true;
  for (size_t i = 0; i < count; ++i) {
    // Callbacks may add tweens (the list may move) or kill them, but only Sweep below removes any, so
    // the state itself stays put.
    TweenState* state = _tweens[i].get();
    if (!state->killed && state->createdFrame != _time.frameCount) Step(*state);
  }
  _updating = false;
  if (_needsSweep) Sweep();
}

void TweenManager::Step(TweenState& state) {
  if (!Object::Find(state.target)) {
    state.killed = true;
    _needsSweep = true;
    return;
  }
  double step = state.unscaled ? _time.unscaledDeltaTime : _time.deltaTime;
  if (!state.started) {
    state.waited += step;
    if (state.waited + kDoneTolerance < state.delay) return;
    // What the frame held beyond the delay counts towards the tween.
    step = std::max(0.0, state.waited - state.delay);
    state.started = true;
    if (state.begin) state.begin();
    if (state.killed) return;
  }
  state.elapsed += step;
  const double duration = state.duration;
  // Loops the frame has gone past; at most one for a loop of no length, so an endless one still ends
  // each frame rather than spinning.
  while (state.loops < 0 || state.cycle + 1 < state.loops) {
    if (duration > 0.0 ? state.elapsed + kDoneTolerance < duration : state.elapsed < 0.0) break;
    state.elapsed = duration > 0.0 ? std::max(0.0, state.elapsed - duration) : 0.0;
    ++state.cycle;
    if (!(duration > 0.0)) break;
  }
  const bool lastLoop = state.loops >= 0 && state.cycle + 1 >= state.loops;
  if (lastLoop && (!(duration > 0.0) || state.elapsed + kDoneTolerance >= duration)) {
    Finish(state);
    return;
  }
  const float linear = duration > 0.0 ? static_cast<float>(std::min(1.0, state.elapsed / duration)) : 1.0f;
  const bool backwards = state.loopType == LoopType::Yoyo && state.cycle % 2 == 1;
  const float eased = Evaluate(state.ease, backwards ? 1.0f - linear : linear);
  state.apply(eased, state.loopType == LoopType::Incremental ? state.cycle : 0);
  if (!state.killed && state.onUpdate) state.onUpdate();
}

void TweenManager::Finish(TweenState& state) {
  // Over before its last step runs, so a callback that kills or completes it again finds it done.
  state.killed = true;
  _needsSweep = true;
  if (!state.started) {
    state.started = true;
    if (state.begin) state.begin();
  }
  // The end of the loop the tween is in: an endless one stops where its current loop ends.
  const int cycle = state.loops < 0 ? state.cycle : std::max(0, state.loops - 1);
  const bool backwards = state.loopType == LoopType::Yoyo && cycle % 2 == 1;
  state.apply(backwards ? 0.0f : 1.0f, state.loopType == LoopType::Incremental ? cycle : 0);
  if (state.onUpdate) state.onUpdate();
  if (state.onComplete) state.onComplete();
}

void TweenManager::Kill(TweenState& state, bool complete) {
  if (state.killed) return;
  if (complete && Object::Find(state.target)) {
    Finish(state);
    return;
  }
  state.killed = true;
  _needsSweep = true;
}

int TweenManager::KillAll(ObjectId target, bool complete) {
  int killed = 0;
  // Completions may add tweens: only those present now are ended.
  const size_t count = _tweens.size();
  for (size_t i = 0; i < count; ++i) {
    TweenState* state = _tweens[i].get();
    if (state->killed || !(state->target == target)) continue;
    Kill(*state, complete);
    ++killed;
  }
  return killed;
}

void TweenManager::Clear() {
  for (const auto& state : _tweens) state->killed = true;
  // From inside a callback the pass still holds the states: they go when it ends.
  if (_updating) {
    _needsSweep = true;
    return;
  }
  _tweens.clear();
  _needsSweep = false;
}

bool TweenManager::IsTweening(ObjectId target) const {
  return std::any_of(_tweens.begin(), _tweens.end(),
                     [target](const auto& state) { return !state->killed && state->target == target; });
}

size_t TweenManager::ActiveCount() const {
  return static_cast<size_t>(
      std::count_if(_tweens.begin(), _tweens.end(), [](const auto& state) { return !state->killed; }));
}

float TweenManager::NextSigned() {
  // splitmix64: small, fast and well spread.
  uint64_t z = (_random += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  return static_cast<float>(static_cast<double>(z >> 11) / static_cast<double>(1ull << 53)) * 2.0f - 1.0f;
}

void TweenManager::Sweep() {
  std::erase_if(_tweens, [](const auto& state) { return state->killed; });
  _needsSweep = false;
}

}  // namespace platform
