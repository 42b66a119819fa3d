/*
 * Opens the shop from its HUD button and keeps that button hidden while the first tutorial is
 * pending. Start launches a coroutine that waits for the game manager and then polls the tutorial
 * state, while the click subscription lasts from Awake to OnDestroy.
 */
#include "ui/shop/ShopIcon.h"

#include "economy/GameManager.h"
#include "platform/TaskWaits.h"
#include "platform/ui/Button.h"
#include "progression/TutorialProgress.h"
#include "services/audio/SfxManager.h"
#include "ui/shop/ShopPanel.h"

namespace brickvale {

void ShopIcon::Awake() {
  platform::ui::Button* button = _button ? _button->GetComponent<platform::ui::Button>() : nullptr;
  if (!button) return;
  _onClick = button->onClick.Subscribe([] {
    if (SfxManager::Instance) SfxManager::Instance->UIButtonTouch.Play();
    if (ShopPanel::Instance) ShopPanel::Instance->Show();
  });
}

void ShopIcon::OnDestroy() {
  _onClick.Reset();
}

void ShopIcon::Start() {
  StartCoroutine(WatchTutorial());
}

platform::Task ShopIcon::WatchTutorial() {
  co_await platform::WaitUntil([] { return GameManager::instance != nullptr; });
  co_await platform::NextFrame();
  // Only a definite true goes on to hide the button; false or no answer ends the watch with the
  // button untouched.
  if (TutorialProgress::FirstTutorialPending() != true) co_return;
  if (_button) _button->SetActive(false);
  // Ticks while no city is loaded tell nothing, and are passed over.
  while (TutorialProgress::FirstTutorialPending() != false) co_await platform::NextSlowStep{};
  if (_button) _button->SetActive(true);
}

}  // namespace brickvale
