/*
 * Awake builds the players as child objects and keeps a handle to each, and Next hands them out in
 * a ring by moving one index. Next does not look at whether a player is busy.
 */
#include "services/audio/AudioSourcePoolManager.h"

#include <string>

#include "platform/GameObject.h"

namespace brickvale {

AudioSourcePoolManager::~AudioSourcePoolManager() {
  if (Instance == this) Instance = nullptr;
}

void AudioSourcePoolManager::Awake() {
  // A duplicate leaves before making players, so its handles stay empty and Instance keeps
  // pointing to the first pool.
  if (Instance && Instance != this) {
    platform::Object::Destroy(gameObject());
    return;
  }
  Instance = this;
  // Whatever the scene left under the pool goes: the pool is exactly its own players.
  platform::GameObject& pool = gameObject();
  for (size_t i = 0; i < pool.ChildCount(); ++i) platform::Object::Destroy(pool.Child(i));
  for (int i = 0; i < AudioSourceAmount; ++i) {
    platform::GameObject& player = pool.CreateChild("audio pool " + std::to_string(i));
    _audioSources[static_cast<size_t>(i)] = player.AddComponent<platform::AudioSource>();
  }
}

platform::AudioSource* AudioSourcePoolManager::Next() {
  _currentAudioSource = (_currentAudioSource + 1) % AudioSourceAmount;
  return _audioSources[static_cast<size_t>(_currentAudioSource)].Get();
}

}  // namespace brickvale
