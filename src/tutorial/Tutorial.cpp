#include "tutorial/Tutorial.h"

#include "economy/CityManager.h"
#include "economy/GameManager.h"
#include "platform/TaskWaits.h"
#include "platform/tween/Tweens.h"
#include "progression/PrestidgeManager.h"
#include "tutorial/WorldHand.h"

namespace brickvale {

void Tutorial::Awake() {
  Instance = this;
  TutorialPanels::instance = this;
  TutorialProgress::instance = this;
}

void Tutorial::OnDestroy() {
  _handBob.Kill();
  if (Instance == this) Instance = nullptr;
  if (TutorialPanels::instance == this) TutorialPanels::instance = nullptr;
  if (TutorialProgress::instance == this) TutorialProgress::instance = nullptr;
}

platform::Task Tutorial::Run() {
  co_await platform::WaitUntil([] { return GameManager::instance != nullptr; });
  co_await platform::NextFrame{};
  const CityManager* cities = CityManager::instance;
  const PrestidgeManager* prestige = PrestidgeManager::instance;
  // Only a first run's first city has a tutorial.
  if (cities && cities->CurrentCity && prestige &&
      (cities->CurrentCityID() != 0 || prestige->Prestiges != 0)) {
    Done = true;
    co_return;
  }
  // The sequence: a frame, then every step not yet met in turn (none so far), then it is over.
  co_await platform::NextFrame{};
  Done = true;
}

void Tutorial::ShowWorldHand(platform::Vector3 position) {
  WorldHand* hand = HandWorldImage.Get();
  if (!hand) return;
  hand->point = {position.x, position.y + kHandAbove, position.z};
  hand->height = 0.0f;
  _handBob.Kill();
  platform::Handle<WorldHand> bobbing = hand;
  _handBob = platform::Tweens::Float(
                 0.0f, kHandBob, kHandBobSeconds,
                 [bobbing](float height) {
                   if (WorldHand* at = bobbing.Get()) at->height = height;
                 },
                 hand->gameObject())
                 .SetEase(platform::Ease::InOutSine)
                 .SetLoops(-1, platform::LoopType::Yoyo);
  hand->gameObject().SetActive(true);
}

void Tutorial::HideHand() {
  if (WorldHand* hand = HandWorldImage.Get()) hand->gameObject().SetActive(false);
  if (platform::GameObject* hand = PromoteHand1.Get()) hand->SetActive(false);
  if (platform::GameObject* hand = PromoteHand2.Get()) hand->SetActive(false);
  _handBob.Kill();
}

}  // namespace brickvale
