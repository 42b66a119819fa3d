#pragma once

#include <optional>

#include "platform/Event.h"

namespace brickvale {

// How far the tutorial of the first play has got, for what lies below the tutorial and waits for it:
// the HUD's settings and shop buttons stay out of sight in a first run's first city until the
// tutorial is over. The tutorial publishes itself here while it lives.
class TutorialProgress {
 public:
  static inline const TutorialProgress* instance = nullptr;

  // A step of the tutorial is over; the tutorial's icon follows it.
  static inline platform::Event<> OnTutorialStepCompleted;

  // The sequence has ended, or was skipped because this is not a first run's first city. Not saved:
  // every start of the game decides it afresh from the saved economy.
  bool Done = false;

  // Whether a tutorial is loaded and over.
  static bool IsDone() { return instance && instance->Done; }
  // Whether the first play's tutorial still holds the waiting buttons back: the first city, no
  // prestige yet, and the tutorial not over (or not loaded yet). Empty while no city is loaded, when
  // there is nothing to judge by.
  static std::optional<bool> FirstTutorialPending();

 protected:
  TutorialProgress() = default;
  ~TutorialProgress() = default;
};

}  // namespace brickvale
