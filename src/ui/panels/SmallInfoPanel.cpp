/*
 * Shows one help text at a time in a pop-up with a curtain around it. Awake publishes the shared
 * Instance and connects the close button and the curtain to Hide, and Show may be called again
 * while the pop-up is open. Show and Hide switch the pop-up and its curtain together.
 */
#include "ui/panels/SmallInfoPanel.h"

#include <utility>

#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/audio/SfxManager.h"
#include "ui/hud/AnimationsManager.h"

namespace brickvale {

// Sets the closed state directly instead of calling Hide, which would play a sound at start-up.
void SmallInfoPanel::Awake() {
  Instance = this;
  if (_closeButton) _onClose = _closeButton->onClick.Subscribe([this] { Hide(); });
  if (_curtain) {
    _onCurtain = _curtain->onClick.Subscribe([this] { Hide(); });
    _curtain->gameObject().SetActive(false);
  }
  if (infoPanel) infoPanel->SetActive(false);
}

void SmallInfoPanel::OnDestroy() {
  _onClose.Reset();
  _onCurtain.Reset();
  // Cleared only if it still points here, so a newer pop-up that has taken over Instance keeps it.
  if (Instance == this) Instance = nullptr;
}

void SmallInfoPanel::Show(std::string help, const platform::GameObject* from) {
  // Leaving here also keeps the curtain down; otherwise it would block taps with no pop-up in
  // sight.
  if (!infoPanel) return;
  if (text) text->SetText(std::move(help));
  // A pop-up still popping in starts over from the tapped button.
  platform::Tweens::KillAll(*infoPanel, true);
  infoPanel->SetActive(false);
  platform::Vector2 start{0.0f, 0.0f};
  const auto* space =
      infoPanel->Parent() ? infoPanel->Parent()->GetComponent<platform::ui::RectTransform>() : nullptr;
  const auto* origin = from ? from->GetComponent<platform::ui::RectTransform>() : nullptr;
  // The button may sit under another parent, so its screen position is converted into the space
  // the pop-up moves in. Without both rectangles the start stays at zero.
  if (space && origin) start = space->ScreenToLocal(origin->position());
  if (AnimationsManager::Instance) {
    AnimationsManager::Instance->ShowInfo(*infoPanel, start, {0.0f, 0.0f});
  } else {
    infoPanel->SetActive(true);
  }
  if (_curtain) _curtain->gameObject().SetActive(true);
  if (SfxManager::Instance) SfxManager::Instance->UIPanelInAnimation.Play();
}

void SmallInfoPanel::Hide() {
  if (infoPanel) {
    platform::Tweens::KillAll(*infoPanel, true);
    infoPanel->SetActive(false);
  }
  if (_curtain) _curtain->gameObject().SetActive(false);
  if (SfxManager::Instance) SfxManager::Instance->UIButtonTouch.Play();
}

}  // namespace brickvale
