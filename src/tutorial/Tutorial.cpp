#include "tutorial/Tutorial.h"

#include "platform/tween/Tweens.h"
#include "tutorial/WorldHand.h"

namespace brickvale {

void Tutorial::Awake() {
  Instance = this;
  TutorialPanels::instance = this;
}

void Tutorial::OnDestroy() {
  _handBob.Kill();
  if (Instance == this) Instance = nullptr;
  if (TutorialPanels::instance == this) TutorialPanels::instance = nullptr;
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
