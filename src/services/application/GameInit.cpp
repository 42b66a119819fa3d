/*
 * On waking, publishes itself as Instance, then sets the frame rate and protects its object from
 * scene changes before creating the ApplicationManager.
 */
#include "services/application/GameInit.h"

#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "services/application/ApplicationManager.h"

namespace brickvale {

void GameInit::Awake() {
  Instance = this;
  platform::Time::SetTargetFrameRate(kTargetFrameRate);
  platform::SceneManager::Current().DontDestroyOnLoad(gameObject());
  ApplicationManager::SingletonAndCreate(false, true);
}

}  // namespace brickvale
