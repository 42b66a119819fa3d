#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "foundation/HudFootprint.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Task.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"
#include "platform/ui/PointerHandler.h"

namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

namespace brickvale {

// The tutorial's toast card. It rises from the bottom of the screen to the centre, follows the
// finger up and down, and leaves on a swipe: off the top of the screen (Hide) or up to the top edge,
// where it stays as a standing quest line (PinToTop) until HideMessage sends it off. The component
// sits on the card itself, which is active exactly while the card is up. Positions are the card's
// pivot in screen pixels, y up. Main thread only.
class MessageSystem : public platform::Component, public platform::ui::PointerHandler {
 public:
  enum class CloseAction : int32_t { Hide = 0, PinToTop = 1 };

  static inline MessageSystem* Instance = nullptr;

  static constexpr float kSmoothTime = 0.05f;

  MessageSystem();

  // Shows a card unless one is up (pinned or not): false, and nothing changes, then. The swipe hint
  // appears after `showCloseTipAfter` seconds if the card is still up and draggable; `closeCallback`
  // (may be empty) runs once, when the card has left the screen.
  bool ShowMessage(std::string message, CloseAction closeAction, std::function<void()> closeCallback,
                   float showCloseTipAfter);
  // Sends the card off the top of the screen, pinned or not; the full-screen blocker stays as it is.
  void HideMessage();
  // Replaces the card's text.
  void SetText(std::string text);

  bool IsActive() const;
  bool IsPinned() const { return _isPinned; }

  // Every frame while a finger holds the card / when it lets go.
  void OnMessageHeld();
  void OnMessageRelease();

  // A release swipes when the card moves up faster than a fortieth of the screen height a second,
  // or lies within a twentieth of the screen height of the top or the bottom edge.
  static bool IsSwipe(float cardY, float velocityY, float screenHeight);
  // The card as it rises, and as a pinned quest line: narrow enough to stand between the HUD's
  // columns of plates and buttons, and just under the money bar, so it covers none of them whichever
  // are in sight. Reference pixels of a 1080 x 1920 layout.
  static constexpr platform::Vector2 kCardSize{920.0f, 300.0f};
  static constexpr float kPinnedGap = 24.0f;
  static constexpr platform::Vector2 kPinnedSize{
      1080.0f - 2.0f * (HudFootprint::kLeftColumnWidth + kPinnedGap), 170.0f};
  static constexpr float kPinnedTop = HudFootprint::kTopBarBottom + kPinnedGap;
  // Where a pin stops: the card's top kPinnedTop under the screen's top, for a layout made at 1920
  // pixels of height. `rectTop` is the top of the card's rectangle above its pivot.
  static float PinDestinationY(float screenHeight, float rectTop);
  // Where a fly-off heads: well past the top of the screen.
  static float FlyOffDestinationY(float screenHeight, float rectTop);

  // Over everything but the loading overlay: the tutorial talks over panels and messages.
  static constexpr int kCanvasOrder = 30;

  // Builds the toast's own kept canvas: the full-screen blocker and the card (label, swipe hand).
  static MessageSystem& Build();

  bool HandlesPress() const override { return true; }
  bool HandlesDrag() const override { return true; }
  void OnPointerDown(const platform::ui::PointerEvent& event) override;
  // A tap sends the card off as a swipe does: a player expects a tap on a message to dismiss it.
  void OnPointerClick(const platform::ui::PointerEvent& event) override;
  void OnInitializeDrag(const platform::ui::PointerEvent& event) override;
  void OnDrag(const platform::ui::PointerEvent& event) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SwipeMessage();
  platform::Task FlyOff();
  platform::Task PinToTop();
  // The speed of a leaving card `elapsed` seconds after it set off: from the release velocity up to
  // the cap in half a second.
  float LeavingSpeed(double elapsed) const;
  void ShowHand(bool show);
  // In reference pixels; the text fits itself to the new size.
  void Resize(platform::Vector2 size);
  float CardTop() const;
  platform::Vector2 CardPosition() const;
  void MoveCard(platform::Vector2 position);

  platform::Handle<platform::ui::Text> _text;
  platform::Handle<platform::GameObject> _handMove;
  platform::Handle<platform::ui::Image> _fullScreenImage;
  platform::Vector2 _basePosition;
  bool _canDrag = false;
  CloseAction _currentCloseAction = CloseAction::Hide;
  std::function<void()> _currentCloseCallback;
  float _startPosY = 0.0f;
  float _startMessageY = 0.0f;
  float _differenceY = 0.0f;
  bool _pressed = false;
  float _smoothTime = kSmoothTime;
  float _maxSpeed;
  platform::Vector3 _velocity;
  bool _isPinned = false;
  float _releaseSpeed = 0.0f;
  platform::TaskHandle _leaving;

  // The finger on the card, as the interface reported it; held is judged every frame by whether
  // that finger still presses the card.
  std::optional<int> _finger;
  float _fingerY = 0.0f;
  bool _heldLastFrame = false;
};

}  // namespace brickvale
