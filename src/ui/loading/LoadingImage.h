#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Vector3.h"

namespace brickvale {

// A spinner of the loading screen: turns its image steadily about the view axis.
class LoadingImage : public platform::Component {
 public:
  platform::Handle<platform::GameObject> SpinnerImage;
  float stepInterval = 0.1f;
  // Degrees per second before stepInterval scales them.
  platform::Vector3 AddRotation{0.0f, 0.0f, -360.0f};

  // Turns the spinner by AddRotation once.
  void Animate();

  // The spinner's turn so far, Euler degrees.
  platform::Vector3 eulerAngles() const { return _euler; }

 protected:
  void Update() override;

 private:
  void Turn(platform::Vector3 degrees);

  // Kept here rather than read back from the rotation, so whole turns add up without drift.
  platform::Vector3 _euler;
};

}  // namespace brickvale
