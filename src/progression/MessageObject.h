#pragma once

#include <string>
#include <utility>

#include "services/audio/SfxManager.h"

namespace brickvale {

// One message of the message card or the loading overlay: a rich text, an optional picture and an
// optional sound played when it shows.
struct MessageObject {
  std::string Message;  // may hold inline sprite tags; empty shows no text line
  std::string Image;    // a picture of the sprite sheet by name; empty for none
  const SfxManager::SfxSound* SfxSound = nullptr;

  MessageObject() = default;
  explicit MessageObject(std::string message) : Message(std::move(message)) {}
  MessageObject(std::string message, std::string image)
      : Message(std::move(message)), Image(std::move(image)) {}
  MessageObject(std::string message, std::string image, const SfxManager::SfxSound* sfxSound)
      : Message(std::move(message)), Image(std::move(image)), SfxSound(sfxSound) {}
};

}  // namespace brickvale
