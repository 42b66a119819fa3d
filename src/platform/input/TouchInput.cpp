/*
 * Queues fed events for each enabled component and hands them to its recognizer once a frame, in
 * the order they came, before the recognizer's own Update gets the time.
 */
#include "platform/input/TouchInput.h"

#include <algorithm>

#include "platform/Engine.h"

namespace platform {
namespace {

std::vector<TouchInput*>& Listening() {
  static std::vector<TouchInput*> inputs;
  return inputs;
}

}  // namespace

TouchInput::TouchInput(uint32_t pickLayers) : _recognizer(GestureEvents::Shared(), pickLayers) {}

TouchInput::~TouchInput() {
  Unlist();
}

void TouchInput::Feed(const InputEvent& event) {
  OnFed.Raise(event);
  for (TouchInput* input : Listening()) input->_pending.push_back(event);
}

void TouchInput::OnEnable() {
  if (_listed) return;
  Listening().push_back(this);
  _listed = true;
}

void TouchInput::Update() {
  // Swapped out first: a listener may feed more, which then waits for the next frame.
  std::vector<InputEvent> events;
  events.swap(_pending);
  for (const InputEvent& event : events) _recognizer.Process(event);
  _recognizer.Update(Engine::Current().Clock().NowSeconds());
}

void TouchInput::OnDisable() {
  // Off the list and emptied before the cancelling: its listeners may feed events, and those must
  // not wait here for a later enable.
  Unlist();
  _pending.clear();
  _recognizer.CancelAll();
}

void TouchInput::Unlist() {
  if (!_listed) return;
  std::erase(Listening(), this);
  _listed = false;
}

}  // namespace platform
