/*
 * Publishes the instance, sets the target frame rate and keeps its object across scene loads.
 */
#include "foundation/GameInit.h"

#include "platform/SceneManager.h"
#include "platform/Time.h"

namespace brickvale {

void GameInit::Awake() {
  Instance = this;
  platform::Time::SetTargetFrameRate(kTargetFrameRate);
  platform::SceneManager::Current().DontDestroyOnLoad(gameObject());
}

}  // namespace brickvale
