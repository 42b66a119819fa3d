#pragma once

#include <functional>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"
#include "platform/Task.h"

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

  bool refresherRunning() const { return _running; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  platform::Task MoneyRefresher();
  // One step of the money labels; skipped while a manager they read is absent (a city is changing).
  void RefreshMoney();

  bool _running = false;
  platform::TaskHandle _refresher;
  platform::Subscription _onTapped;
  platform::Subscription _onPanelActive;
  platform::Subscription _onPanelHide;
};

}  // namespace brickvale
