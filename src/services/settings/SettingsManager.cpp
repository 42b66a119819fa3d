#include "services/settings/SettingsManager.h"

#include "foundation/BotPresence.h"
#include "platform/PlayerPrefs.h"

namespace brickvale {

SettingsManager::~SettingsManager() {
  if (Instance == this) Instance = nullptr;
}

void SettingsManager::Awake() {
  Instance = this;
  // The balancing bot plays silently and leaves the player's switches alone.
  if (BotPresence::Present()) return;
  platform::KeyValueStore& store = platform::PlayerPrefs::Store();
  SetLanguage(store.GetString(kLanguageKey));
  if (_language.empty()) {
    // "Language" doubles as the first-run marker: nothing has been stored yet.
    SetMusic(true);
    SetSFX(true);
    SetCollisions(true);
    SetShadows(true);
    SetLanguage(std::string(kNoLanguage));
    return;
  }
  // Quietly, as nothing has changed since the last run: listeners read the values when they start.
  _music = store.GetInt(kMusicKey) > 0;
  _sfx = store.GetInt(kSfxKey) > 0;
  _collisions = store.GetInt(kCollisionsKey) > 0;
  SetShadows(store.GetInt(kShadowsKey) > 0);
}

void SettingsManager::SetMusic(bool on) {
  _music = on;
  Store(kMusicKey, on);
  OnMusicValueChanged.Raise();
}

void SettingsManager::SetSFX(bool on) {
  _sfx = on;
  Store(kSfxKey, on);
  OnSFXValueChanged.Raise();
}

void SettingsManager::SetCollisions(bool on) {
  if (on == _collisions) return;
  _collisions = on;
  Store(kCollisionsKey, on);
  OnCollisionsValueChanged.Raise();
}

void SettingsManager::SetShadows(bool on) {
  const bool changed = on != _shadows;
  _shadows = on;
  Store(kShadowsKey, on);
  if (changed) OnShadowsValueChanged.Raise();
}

void SettingsManager::SetLanguage(std::string language) {
  _language = std::move(language);
  platform::KeyValueStore& store = platform::PlayerPrefs::Store();
  store.SetString(kLanguageKey, _language);
  store.Save();
}

void SettingsManager::Store(std::string_view key, bool on) {
  platform::KeyValueStore& store = platform::PlayerPrefs::Store();
  store.SetInt(key, on ? 1 : 0);
  // At once: a toggle the player made must survive a crash that comes before the next save.
  store.Save();
}

}  // namespace brickvale
