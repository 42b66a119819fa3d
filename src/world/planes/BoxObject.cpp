/*
 * Drops a package from its plane and sees it through to its removal. SetUp stores the reward and
 * starts the fall, the end of the fall calls Land, and Land shows the reward and starts the
 * coroutine that destroys the object.
 */
#include "world/planes/BoxObject.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/TaskWaits.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "progression/RewardTextDisplay.h"
#include "services/audio/SfxManager.h"

namespace brickvale {

float BoxObject::FallSeconds(float height) {
  // From a height of 34 the fall takes 25 × 0.08 = 2 seconds. The absolute value keeps the time
  // from going negative below 9: a height of 4 gives 0.4 seconds.
  return std::abs(height - kFallReferenceHeight) * kFallSecondsPerUnit;
}

void BoxObject::SetUp(const ICReward& dropped, const std::string& name) {
  reward = dropped;
  platform::GameObject& box = gameObject();
  // World position and rotation are read before the change of parent and written back after it, so
  // the package stays where the plane let go of it.
  const platform::Vector3 position = box.transform().Position();
  const platform::Quaternion rotation = box.transform().Rotation();
  platform::GameObject& city = box.Root();
  platform::GameObject* fallen = city.FindChild(kFallenParent);
  if (!fallen) fallen = &city.CreateChild(kFallenParent);
  box.SetParent(fallen);
  box.SetName(name);
  box.transform().SetPosition(position);
  box.transform().SetRotation(rotation);
  // Bound to the package: a package taken away mid-fall (a change of city) neither lands nor pays.
  platform::Tweens::MoveY(box.transform(), 0.0f, FallSeconds(position.y))
      .SetEase(platform::Ease::InQuad)
      .OnComplete([this] { Land(); });
}

void BoxObject::Land() {
  _landed = true;
  platform::Vector2 screen;
  if (const platform::Camera* camera = platform::Camera::main()) {
    const platform::Vector3 point = camera->WorldToScreenPoint(transform().Position());
    screen = {point.x, point.y};
  }
  RewardTextDisplay::Show(reward, screen);
  if (SfxManager::Instance) SfxManager::Instance->UIPackageFall.Play();
  StartCoroutine(GoneAfterLanding());
}

platform::Task BoxObject::GoneAfterLanding() {
  co_await platform::WaitForSeconds(kGoneAfterLanding);
  platform::Object::Destroy(gameObject());
}

}  // namespace brickvale
