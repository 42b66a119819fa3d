/*
 * Loads the start-up scene if no SaveManager instance exists when the component awakes; otherwise
 * does nothing.
 */
#include "foundation/PreloadCheck.h"

#include "foundation/SaveManager.h"
#include "foundation/SceneIndex.h"
#include "platform/SceneManager.h"

namespace brickvale {

void PreloadCheck::Awake() {
  if (SaveManager::Instance == nullptr) platform::SceneManager::Current().LoadScene(SceneIndex::kStartUp);
}

}  // namespace brickvale
