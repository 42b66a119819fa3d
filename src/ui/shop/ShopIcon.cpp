#include "ui/shop/ShopIcon.h"

#include "economy/CityManager.h"
#include "economy/GameManager.h"
#include "platform/TaskWaits.h"
#include "platform/ui/Button.h"
#include "progression/PrestidgeManager.h"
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

bool ShopIcon::WaitsForTutorial() {
  const TutorialProgress* tutorial = TutorialProgress::instance;
  const CityManager* cities = CityManager::instance;
  const PrestidgeManager* prestige = PrestidgeManager::instance;
  if (!tutorial || tutorial->Done || !cities || !cities->CurrentCity || !prestige) return false;
  return cities->CurrentCityID() == 0 && prestige->Prestiges == 0;
}

platform::Task ShopIcon::WatchTutorial() {
  co_await platform::WaitUntil([] { return GameManager::instance != nullptr; });
  co_await platform::NextFrame();
  if (!WaitsForTutorial()) co_return;
  if (_button) _button->SetActive(false);
  while (WaitsForTutorial()) co_await platform::NextSlowStep{};
  if (_button) _button->SetActive(true);
}

}  // namespace brickvale
