#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"

namespace platform::ui {
class Text;
}  // namespace platform::ui

namespace brickvale {

// A banner above the promote button while the saves do not reach the disk (a full disk, say): the
// player learns that the city is kept meanwhile and what to do, and plays on under it, since it
// never takes a tap. It goes as soon as a save reaches the disk again. The component sits on the
// banner's canvas, under the panels, so an open panel covers it.
class SaveTroubleNotice : public platform::Component {
 public:
  static inline SaveTroubleNotice* Instance = nullptr;
  static constexpr int kCanvasOrder = 8;
  // From the bottom of the screen to the banner's bottom edge: clear of the promote button.
  static constexpr float kRaisedAboveBottom = 520.0f;

  static constexpr const char* kTitle = "Your game cannot be saved";
  static constexpr const char* kStorageFullText =
      "The device's storage is full. Free some space: your city is kept and saved as soon as there is room.";
  static constexpr const char* kOtherText =
      "The save cannot reach the disk. Your city is kept while the game runs, and saving goes on trying.";

  static SaveTroubleNotice& Build();

  bool IsShowing() const;

 protected:
  void Awake() override { Instance = this; }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }

 private:
  void Refresh();

  platform::Subscription _changed;
  platform::Handle<platform::GameObject> _banner;
  platform::Handle<platform::ui::Text> _body;
};

}  // namespace brickvale
