#pragma once

#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Task.h"
#include "platform/Vector3.h"
#include "ui/messages/MessageSystem.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace brickvale {

class HouseBuilding;

class Tutorial;

// One step of the tutorial: a preparation that shows instructions and points at things, a condition
// read from the game state, and an ending that celebrates and explains. The sequencer runs the
// preparation to its end, waits until the condition holds and runs the ending; a step already met
// runs neither. Steps sit on the tutorial's object and read every manager afresh when they use it.
class TutorialStepBase : public platform::Component {
 public:
  // Seconds the steps put between two messages.
  static constexpr double MessageInterval = 0.7;
  // The swipe hint of a message appears after this many seconds.
  static constexpr float kCloseTipSeconds = 10.0f;

  virtual platform::Task PrepareCoroutine() = 0;
  virtual platform::Task EndCoroutine() = 0;
  virtual bool IsMet() = 0;
  // Immediate, before the first step runs, for every step not yet met: hides what the step reveals.
  virtual void PrePrepare() {}
  // The step's name, for the log and the scenarios: "BuyCar" for BuyCarTutorialStep.
  virtual std::string_view Name() const = 0;

  // "<sprite=N>": an icon of the interface's icon sheet inside a text.
  static std::string Sprite(int index);

 protected:
  using CloseAction = MessageSystem::CloseAction;

  static Tutorial* Owner();
  static MessageSystem* Messages();
  // Puts the card up as soon as no other card is up, then returns. Without a message box it does
  // nothing: the step goes on as if the player had read it.
  static platform::Task ShowMessage(std::string text, CloseAction closeAction);
  // Shows a card that leaves when swiped, and returns once it has been shown and has gone.
  static platform::Task ShowAndWaitGone(std::string text, float closeTipAfter = kCloseTipSeconds);
  static platform::Task WaitPinned();
  // Sends the card off (pinned or not) and returns once no card is up.
  static platform::Task HideMessageAndWait();
  static bool MessageUp();

  // Locks the city camera on `target` with that view size; nothing without a camera.
  static void LockCamera(platform::Transform& target, float viewSize);
  static void UnlockCamera();
  // Glides the city camera to `point` in kGlideSeconds; nothing without a camera.
  static constexpr float kGlideSeconds = 2.0f;
  static void GlideCamera(platform::Vector3 point);
  // The plot of the unbuilt house with the lowest record id, where a new house goes; null when every
  // house stands or the map has no such plot.
  static HouseBuilding* NextHousePlot();
  // The point of the city the camera looks at while citizens are invited: the tram stop.
  static platform::GameObject* TramViewpoint();
  // Shows or hides an interface piece of the tutorial's; nothing when it is absent.
  static void SetShown(platform::GameObject* piece, bool shown);
};

}  // namespace brickvale
