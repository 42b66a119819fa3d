#pragma once

#include <memory>
#include <string>

#include "platform/AsyncOperation.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/audio/AudioClip.h"
#include "platform/tween/Tween.h"

namespace platform {
class AudioSource;
class Camera;
namespace ui {
class Text;
}  // namespace ui
}  // namespace platform

namespace brickvale {

struct HintsScriptableScript;
class Quote;

// The cold start, on the loading screen: checks the design data, then loads the managers, the
// characters, the interface and the saved current city while a small car cheers, and unloads the
// loading scene and the helper scenes once the city is there. Design data that cannot be used stops
// the start on the loading screen with a log line naming the file, the record and the field.
class LoadingCar : public platform::Component {
 public:
  // Seconds the car's laugh bubble stays.
  static constexpr float kLaughSeconds = 1.0f;
  // The car's cheer: short, since the game waits for it before it shows the city.
  static constexpr float kCheerSeconds = 0.5f;
  // How long the car waits after its cheer before the game takes over.
  static constexpr double kAfterCheerSeconds = 0.2;

  // Set by the loading scene's builder before the car wakes.
  platform::Handle<platform::AudioSource> _audioSource;
  platform::AudioClipPtr _happyHornClip;
  platform::Handle<platform::GameObject> _vehicleRenderer;
  // The speech bubble over the car and the emoji it laughs with.
  platform::Handle<Quote> _quote;
  std::string _laughQuote;
  platform::Handle<platform::Camera> _loadingCamera;
  platform::Handle<platform::ui::Text> _hintsText;

  // False when the design data could not be loaded; the game then stays on the loading screen.
  bool DataReady() const { return _dataReady; }

 protected:
  void Start() override;

 private:
  bool CheckDesignData();
  platform::Task Sequence();
  // The car's cheer: a hop and a wiggle; returns the tween the sequence waits for.
  platform::Tween Cheer();

  const HintsScriptableScript* _hints = nullptr;
  bool _dataReady = false;
};

}  // namespace brickvale
