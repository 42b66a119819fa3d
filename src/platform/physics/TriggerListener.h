#pragma once

namespace platform {

class Collider;

// Implemented by components that want to hear about trigger contacts on their own object: a trigger
// there started or stopped overlapping `other`, or a collider there started or stopped overlapping the
// trigger `other`. Only active and enabled components hear them. `other` is valid during the call.
class TriggerListener {
 public:
  virtual ~TriggerListener() = default;
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace platform
