#include "foundation/PreloadCheck.h"

#include "foundation/SaveManager.h"
#include "platform/SceneManager.h"

namespace brickvale {

void PreloadCheck::Awake() {
  if (SaveManager::Instance == nullptr) platform::SceneManager::Current().LoadScene(kStartUpScene);
}

}  // namespace brickvale
