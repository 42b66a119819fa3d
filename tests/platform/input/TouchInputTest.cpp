/*
 * Checks how the TouchInput component passes fed events on to the shared gesture events. Feed only
 * queues an event; the gestures are raised during the next Step, and the fixture writes them to a
 * journal as kind and finger index. Disabling the component is the exception, as it raises cancels
 * at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/input/TouchInput.h"
#include "support/EngineFixture.h"

namespace platform {
namespace {

using Journal = std::vector<std::string>;
using Type = InputEvent::Type;

class TouchInputs : public testing_support::EngineFixture {
 protected:
  TouchInputs() {
    GestureEvents& shared = GestureEvents::Shared();
    Listen(shared.OnTouchStart, "start");
    Listen(shared.OnTouchUp, "up");
    Listen(shared.OnTouchCancel, "cancel");
    Listen(shared.OnSimpleTap, "tap");
  }
  void Feed(Type type, int64_t id) {
    TouchInput::Feed(InputEvent{type, id, {200, 300}, clock.NowSeconds(), 0.0f});
  }
  // Returns the journal and empties it, so each check sees only what came since the last one.
  Journal Take() { return std::exchange(journal, {}); }

  Journal journal;

 private:
  void Listen(Event<const Gesture&>& event, std::string kind) {
    _subscriptions.push_back(event.Subscribe(
        [this, kind](const Gesture& g) { journal.push_back(kind + " " + std::to_string(g.fingerIndex)); }));
  }
  std::vector<Subscription> _subscriptions;
};

TEST_F(TouchInputs, FedEventsAreHandledInTheNextFrameOnTheSharedEvents) {
  GameObject::Create("input").AddComponent<TouchInput>();
  Feed(Type::PointerDown, 42);
  EXPECT_TRUE(Take().empty()) << "nothing is raised outside the frame";
  Step();
  EXPECT_EQ(Take(), (Journal{"start 0"}));
  Feed(Type::PointerUp, 42);
  Step();
  EXPECT_EQ(Take(), (Journal{"up 0", "tap 0"}));
}

TEST_F(TouchInputs, DisablingCancelsTheTouchesDownAndDropsWhatComesMeanwhile) {
  auto& input = GameObject::Create("input").AddComponent<TouchInput>();
  Feed(Type::PointerDown, 42);
  Step();
  Take();
  input.SetEnabled(false);
  // Checked without a Step in between: the cancel comes from SetEnabled itself.
  EXPECT_EQ(Take(), (Journal{"cancel 0"})) << "no listener is left holding the finger";
  Feed(Type::PointerUp, 42);
  // Had this press been kept, the next frame would report a start for it.
  Feed(Type::PointerDown, 43);
  input.SetEnabled(true);
  Step();
  EXPECT_TRUE(Take().empty()) << "events fed while no input listened are gone";
  Feed(Type::PointerDown, 44);
  Step();
  // Index 0 again: the cancelled finger no longer occupies it.
  EXPECT_EQ(Take(), (Journal{"start 0"}));
}

}  // namespace
}  // namespace platform
