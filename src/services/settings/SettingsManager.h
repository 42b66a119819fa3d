#pragma once

#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Event.h"

namespace brickvale {

// The player's switches: music, sound effects, pedestrian collisions, shadows, and a language code.
// Every change is written to the key-value store and made to last at once, so a crash right after a
// toggle keeps it. Keys: "Music", "SFX", "Collisions", "Shadows" (integers 1/0; an absent key reads
// as off) and "Language" (text; empty means the game has never run, and it then starts with every
// switch on and the language "none"). Main thread only.
class SettingsManager : public platform::Component {
 public:
  // Set when the manager wakes; cleared when it goes.
  static inline SettingsManager* Instance = nullptr;

  // Raised by every write of the switch, changed or not.
  static inline platform::Event<> OnMusicValueChanged;
  static inline platform::Event<> OnSFXValueChanged;
  // Raised only when the switch changes. The city view follows the second and switches the
  // renderer's shadow map. The pool of citizens follows the first: it sets the collider and obstacle
  // avoidance of every citizen it has made, and the citizens it makes later read Collisions()
  // themselves.
  static inline platform::Event<> OnCollisionsValueChanged;
  static inline platform::Event<> OnShadowsValueChanged;

  static constexpr std::string_view kMusicKey = "Music";
  static constexpr std::string_view kSfxKey = "SFX";
  static constexpr std::string_view kCollisionsKey = "Collisions";
  static constexpr std::string_view kShadowsKey = "Shadows";
  static constexpr std::string_view kLanguageKey = "Language";
  static constexpr std::string_view kNoLanguage = "none";

  ~SettingsManager() override;

  bool Music() const { return _music; }
  void SetMusic(bool on);
  bool SFX() const { return _sfx; }
  void SetSFX(bool on);
  // Setting the value it already has does nothing, not even a write.
  bool Collisions() const { return _collisions; }
  void SetCollisions(bool on);
  bool Shadows() const { return _shadows; }
  void SetShadows(bool on);
  const std::string& Language() const { return _language; }
  void SetLanguage(std::string language);

  // Whether sound effects may play: the switch, or off while no settings manager exists.
  static bool SfxOn() { return Instance && Instance->_sfx; }
  // Whether music may be heard, likewise.
  static bool MusicOn() { return Instance && Instance->_music; }

 protected:
  void Awake() override;

 private:
  void Store(std::string_view key, bool on);

  bool _music = false;
  bool _sfx = false;
  bool _collisions = false;
  bool _shadows = false;
  std::string _language;
};

}  // namespace brickvale
