#pragma once

#include <functional>

namespace platform {

// The progress of a scene load or unload, shared between the scene manager and whoever asked.
// Loads report 0 until the scene has been read, then hold at 0.9 until activation is allowed;
// the scene's objects are created, woken and enabled in the frame after that, and progress is 1.
class AsyncOperation {
 public:
  float progress() const { return _progress; }
  bool isDone() const { return _done; }
  bool allowSceneActivation() const { return _allowActivation; }
  void SetAllowSceneActivation(bool allow) { _allowActivation = allow; }
  // Runs once the operation is done (at once if it already is).
  void OnCompleted(std::function<void()> callback);

 private:
  friend class SceneManager;
  void Finish();

  float _progress = 0.0f;
  bool _done = false;
  bool _allowActivation = true;
  std::function<void()> _completed;
};

}  // namespace platform
