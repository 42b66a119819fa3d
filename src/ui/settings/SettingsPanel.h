#pragma once

#include <vector>

#include "platform/Handle.h"
#include "platform/Subscription.h"
#include "ui/panels/PanelBase.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace platform::ui {
class Toggle;
}  // namespace platform::ui

namespace brickvale {

// The player's four switches: music, sound effects, pedestrian collisions and shadows. It opens
// showing the switches as they are; a toggle the player flips changes its switch at once, which
// stores it and tells whoever follows it (the music falls silent, the sun's shadows go).
class SettingsPanel : public PanelBase {
 public:
  static inline SettingsPanel* Instance = nullptr;

  platform::Handle<platform::ui::Toggle> MusicToggle;
  platform::Handle<platform::ui::Toggle> SFXToggle;
  platform::Handle<platform::ui::Toggle> CollisionsToggle;
  platform::Handle<platform::ui::Toggle> ShadowsToggle;

  // Builds the panel, closed, on the panels' layer.
  static SettingsPanel& Build(platform::GameObject& layer);

  // Sets every toggle to its switch, quietly, then opens (or closes, when open).
  void Show() override;
  // The toggles' handlers: each writes its switch; nothing while no settings are loaded.
  void ToggleMusic(bool on);
  void ToggleSFX(bool on);
  void ToggleCollisions(bool on);
  void ToggleShadows(bool on);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  std::vector<platform::Subscription> _subscriptions;
};

}  // namespace brickvale
