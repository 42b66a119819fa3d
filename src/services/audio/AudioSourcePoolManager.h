#pragma once

#include <array>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/audio/AudioSource.h"

namespace brickvale {

// A fixed pool of players for the sound effects, used in turn, so that many short effects overlap
// without players being made while the game runs. When every player is busy the next one is the one
// used longest ago, and its effect is cut off for the new one.
class AudioSourcePoolManager : public platform::Component {
 public:
  // The first pool to wake; a later one destroys its own object.
  static inline AudioSourcePoolManager* Instance = nullptr;
  static constexpr int AudioSourceAmount = 25;

  ~AudioSourcePoolManager() override;

  // The player after the one used last, wrapping round: the first call gives player 1, and player 0
  // comes after player 24. nullptr only when someone has destroyed a player of the pool.
  platform::AudioSource* Next();

 protected:
  void Awake() override;

 private:
  std::array<platform::Handle<platform::AudioSource>, AudioSourceAmount> _audioSources;
  int _currentAudioSource = 0;
};

}  // namespace brickvale
