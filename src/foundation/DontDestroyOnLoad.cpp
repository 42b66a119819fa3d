/*
 * Hands its object to the scene manager's persistent scene on Awake.
 */
#include "foundation/DontDestroyOnLoad.h"

#include "platform/SceneManager.h"

namespace brickvale {

void DontDestroyOnLoad::Awake() {
  platform::SceneManager::Current().DontDestroyOnLoad(gameObject());
}

}  // namespace brickvale
