#pragma once

#include <functional>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"

namespace platform::ui {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace platform::ui

namespace brickvale {

// The dimmer behind an open panel: it fades in shortly after a panel opens and out shortly after the
// last one closes, and shows the money and the money per second while it is up. Others may raise it
// themselves, with a loading indicator and an action for a tap on it.
//
// Its two figures lie exactly over the HUD's, which show through the dimming. Two labels on one spot
// that update at different moments draw a ghost of the older figure behind the newer, so the curtain
// never works its figures out itself: at the end of every frame it is up it copies the HUD's texts.
class Curtain : public platform::Component {
 public:
  static constexpr double kOnDelaySeconds = 0.15;
  static constexpr double kOffDelaySeconds = 0.2;
  static constexpr float kFadeSeconds = 0.2f;

  // Set by the builder before the curtain wakes.
  platform::Handle<platform::ui::Image> _curtain;
  platform::Handle<platform::ui::CanvasGroup> _canvasGroup;
  platform::Handle<platform::GameObject> _loading;
  platform::Handle<platform::ui::Text> _text;
  platform::Handle<platform::ui::Text> _moneysec;
  // The curtain's own button: it takes taps only while OnTap is set, so a plain panel curtain lets a
  // tap through to the city, where it closes the panel.
  platform::Handle<platform::ui::Button> _button;
  // Run when the curtain is tapped, if set.
  std::function<void()> OnTap;

  void ShowCurtain(std::function<void()> onTap, bool loading);
  void HideCurtain();
  // Bound to the curtain's button.
  void CurtainTap();
  // Fades in and starts the money labels.
  void CurtainOn();
  // Fades out and stops the money labels, unless a panel has opened in the meantime.
  void CurtainOff();
  // The money labels take the HUD's texts now; nothing while there is no HUD.
  void ShowHudFigures();

  // Whether the money labels follow the HUD's (from CurtainOn until CurtainOff).
  bool refresherRunning() const { return _running; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // After every refresher of the frame, so the copy never lags the HUD by a frame.
  void LateUpdate() override;

 private:
  bool _running = false;
  platform::Subscription _onTapped;
  platform::Subscription _onPanelActive;
  platform::Subscription _onPanelHide;
};

}  // namespace brickvale
