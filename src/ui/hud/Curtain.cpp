#include "ui/hud/Curtain.h"

#include <utility>

#include "platform/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/hud/GUIManager.h"

namespace brickvale {

void Curtain::OnEnable() {
  if (_curtain) _curtain->SetEnabled(false);
  if (_loading) _loading->SetActive(false);
  if (_canvasGroup) _canvasGroup->SetAlpha(0.0f);
  if (_text) _text->SetText("");
  if (_button) _onTapped = _button->onClick.Subscribe([this] { CurtainTap(); });
  _onPanelActive = GUIManager::OnPanelActive.Subscribe(
      [this] { Invoke("CurtainOn", kOnDelaySeconds, [this] { CurtainOn(); }); });
  _onPanelHide = GUIManager::OnPanelHide.Subscribe(
      [this] { Invoke("CurtainOff", kOffDelaySeconds, [this] { CurtainOff(); }); });
}

void Curtain::OnDisable() {
  _onTapped.Reset();
  _onPanelActive.Reset();
  _onPanelHide.Reset();
}

void Curtain::ShowCurtain(std::function<void()> onTap, bool loading) {
  OnTap = std::move(onTap);
  if (_loading) _loading->SetActive(loading);
  // Only a curtain with something to do on a tap stops taps; otherwise they reach the city.
  if (_curtain) _curtain->SetRaycastTarget(static_cast<bool>(OnTap));
  CancelInvoke();
  CurtainOn();
}

void Curtain::HideCurtain() {
  OnTap = nullptr;
  if (_loading) _loading->SetActive(false);
  if (_curtain) _curtain->SetRaycastTarget(false);
  CancelInvoke();
  CurtainOff();
}

void Curtain::CurtainTap() {
  if (OnTap) OnTap();
}

void Curtain::CurtainOn() {
  if (_canvasGroup) {
    // A fade-out still running would switch the curtain off under the new fade-in.
    platform::Tweens::KillAll(*_canvasGroup);
    if (_curtain) _curtain->SetEnabled(true);
    platform::Tweens::Fade(*_canvasGroup, 1.0f, kFadeSeconds);
  }
  _running = true;
  ShowHudFigures();
}

void Curtain::CurtainOff() {
  // Another panel opened in the meantime: the curtain stays.
  if (GUIManager::Instance && GUIManager::Instance->SomePanelActive()) return;
  if (_canvasGroup) {
    platform::Tweens::KillAll(*_canvasGroup);
    platform::Handle<platform::ui::Image> image = _curtain;
    platform::Tweens::Fade(*_canvasGroup, 0.0f, kFadeSeconds).OnComplete([image] {
      if (image) image->SetEnabled(false);
    });
  }
  _running = false;
}

void Curtain::LateUpdate() {
  // Still fading out, the copy is in sight and must keep up with the HUD until it is gone.
  if (_running || (_canvasGroup && _canvasGroup->alpha() > 0.0f)) ShowHudFigures();
}

void Curtain::ShowHudFigures() {
  // The HUD skips its own refreshes while a city is changing; the copy keeps what it shows too.
  const GUIManager* gui = GUIManager::Instance;
  if (!gui) return;
  if (_text && gui->moneyText) _text->SetText(gui->moneyText->text());
  if (_moneysec && gui->earningsPerSecText) _moneysec->SetText(gui->earningsPerSecText->text());
}

}  // namespace brickvale
