#pragma once

namespace brickvale {

// Whether the tutorial of the first play is over, for the buttons that stay hidden until it is (the
// shop's). The tutorial publishes itself here while it lives; with no tutorial nothing waits on it.
class TutorialProgress {
 public:
  static inline const TutorialProgress* instance = nullptr;

  // False until the tutorial's steps have all run, or it skipped itself (a later city, a prestige).
  bool Done = false;

 protected:
  TutorialProgress() = default;
  ~TutorialProgress() = default;
};

}  // namespace brickvale
