#pragma once

#include <string>

#include "foundation/QuoteType.h"
#include "foundation/SpeechBubble.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/ui/Text.h"

namespace brickvale {

// A speech bubble with an emoji over a vehicle in the city, or over the loading screen's car: it pops
// in, stays a moment and shrinks away. The bubble is drawn on the interface, over the point of the
// world it floats above, so it always faces the player whatever the vehicle does. Main thread only.
class Quote : public platform::Component, public SpeechBubble {
 public:
  static constexpr float kPopSeconds = 0.5f;
  static constexpr float kTypedQuoteSeconds = 2.5f;
  // Where a city bubble sits, in screen pixels above its anchor point.
  static constexpr float kScreenLift = 70.0f;
  static constexpr int kCanvasOrder = 3;

  // With probability `chancesRatio` (0 never), shows an emoji drawn from the mood's list; false
  // when it does not show, when a bubble is up, or when the mood has no emojis (logged).
  bool ShowQuote(QuoteType quoteType, float chancesRatio) override;
  // Shows this emoji (as text, "😀") for `hideIn` seconds; false while a bubble is up.
  bool ShowQuote(const std::string& quote, float hideIn) override;
  // Shrinks the bubble away, then hides it.
  void HideQuote();
  // Hides the bubble at once.
  void InstaHideQuote();
  // No bubble is up, or shrinking away.
  bool CanShow() const override;

  // The emoji the bubble shows.
  const platform::ui::Text* childRenderer() const { return _childRenderer.Get(); }

  // The interface canvas the bubbles are drawn on, made on first use and kept.
  static platform::GameObject& BubblesCanvas();

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  platform::GameObject* Bubble() const { return _bubble.Get(); }
  void Place();

  platform::Handle<platform::GameObject> _bubble;
  platform::Handle<platform::ui::Text> _childRenderer;
};

}  // namespace brickvale
