#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/Screen.h"
#include "platform/input/SessionRecorder.h"
#include "platform/input/TouchInput.h"
#include "support/EngineFixture.h"

namespace platform {
namespace {

// What the recorder makes of fingers the way a window feeds them: between frames, at any frame rate.
class Recording : public testing_support::EngineFixture {
 protected:
  void TearDown() override {
    EngineFixture::TearDown();
    std::filesystem::remove(_path);
  }

  // A reference-screen point as the backend reports it, in the screen's pixels.
  static Vector2 Pixels(float x, float y) {
    return {x * static_cast<float>(Screen::width()) / Screen::kReferenceWidth,
            y * static_cast<float>(Screen::height()) / Screen::kReferenceHeight};
  }
  static void Send(InputEvent::Type type, int64_t finger, Vector2 at, float wheel = 0.0f) {
    InputEvent event;
    event.type = type;
    event.fingerId = finger;
    event.position = at;
    event.wheelSteps = wheel;
    TouchInput::Feed(event);
  }
  std::string Lines() {
    std::ifstream in(_path);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The header's comment lines and the seed are the same in every recording.
    return all.substr(all.find("seed 9\n") + 7);
  }

  const std::string _path =
      (std::filesystem::temp_directory_path() / ("brickvale-recording-" + std::to_string(getpid()))).string();
};

TEST_F(Recording, FingersBecomeScenarioLinesWithTheTimeBetween) {
  std::string error;
  std::unique_ptr<SessionRecorder> recorder = SessionRecorder::Start(_path, 9, error);
  ASSERT_TRUE(recorder) << error;
  StepFrames(3, 0.02);  // a window at 50 frames a second
  Send(InputEvent::Type::PointerDown, 1, Pixels(300, 400));
  StepFrames(20, 0.02);
  Send(InputEvent::Type::PointerMove, 1, Pixels(305, 403));
  Send(InputEvent::Type::PointerUp, 1, Pixels(305, 403));  // a finger that barely moved: held
  StepFrames(1, 0.02);
  // Three notches in quick succession: one pinch of them all.
  Send(InputEvent::Type::Wheel, 0, Pixels(540, 960), 2.0f);
  StepFrames(1, 0.02);
  Send(InputEvent::Type::Wheel, 0, Pixels(540, 960), 1.0f);
  Send(InputEvent::Type::Wheel, 0, Pixels(540, 960), -0.5f);
  Send(InputEvent::Type::PointerDown, 2, Pixels(100, 100));
  Send(InputEvent::Type::PointerDown, 3, Pixels(100, 300));
  StepFrames(2, 0.02);
  Send(InputEvent::Type::PointerMove, 3, Pixels(100, 500));
  Send(InputEvent::Type::PointerUp, 2, Pixels(100, 100));
  Send(InputEvent::Type::PointerUp, 3, Pixels(100, 500));
  StepFrames(5, 0.02);
  recorder->Finish();
  // The hold's replay ends a frame after its lift (0.4767 s), the wheel comes 0.0033 s later; each pinch
  // replays in twelve frames, so the second starts while the first would still play and nothing is
  // left to wait for at the end.
  EXPECT_EQ(Lines(),
            "advance 0.06\n"
            "hold 300 400 0.4\n"
            "advance 0.003333\n"
            "pinch 150\n"
            "pinch 200\n");
}

}  // namespace
}  // namespace platform
