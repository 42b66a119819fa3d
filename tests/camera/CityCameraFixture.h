#pragma once

#include <cmath>

#include "platform/GameObject.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/input/TouchInput.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/render/Camera.h"
#include "support/EngineFixture.h"

namespace brickvale::camera_testing {

// A camera rig over endless ground, seen straight from above, with the game's touch input: at the
// view size 40 on the 1080 x 1920 reference screen, 24 pixels are one world unit, screen right is
// world +x and screen up is world +z. Frames are 1/60 s.
class CityCameraFixture : public testing_support::EngineFixture {
 protected:
  static constexpr int kGroundLayer = 8;
  static constexpr double kFrame = 1.0 / 60.0;
  static constexpr float kPixelsPerUnit = 24.0f;
  static constexpr platform::Vector2 kCentre{540, 960};

  CityCameraFixture() {
    platform::GameObject& ground = platform::GameObject::Create("ground");
    ground.SetLayer(kGroundLayer);
    plane = &ground.AddComponent<platform::PlaneCollider>();
    rig = &platform::GameObject::Create("rig");
    platform::GameObject& eye = rig->CreateChild("camera");
    eye.transform().SetLocalPosition({0, 50, 0});
    eye.transform().SetLocalRotation(platform::Quaternion::Euler(90, 0, 0));
    camera = &eye.AddComponent<platform::Camera>();
    input = &platform::GameObject::Create("input").AddComponent<platform::TouchInput>();
  }

  void Frame(int count = 1) {
    for (int i = 0; i < count; ++i) Step(kFrame);
  }
  void Seconds(double seconds) { Frame(static_cast<int>(std::lround(seconds / kFrame))); }
  void Send(platform::InputEvent::Type type, int64_t finger, platform::Vector2 pixels) {
    if (type != platform::InputEvent::Type::PointerUp) fingerAt = pixels;
    platform::TouchInput::Feed(platform::InputEvent{type, finger, pixels, clock.NowSeconds(), 0.0f});
  }
  void Down(platform::Vector2 pixels, int64_t finger = 1) {
    Send(platform::InputEvent::Type::PointerDown, finger, pixels);
    Frame();
  }
  void MoveTo(platform::Vector2 pixels, int64_t finger = 1) {
    Send(platform::InputEvent::Type::PointerMove, finger, pixels);
    Frame();
  }
  void Lift(int64_t finger = 1) {
    Send(platform::InputEvent::Type::PointerUp, finger, fingerAt);
    Frame();
  }
  // Presses at the centre and slides `steps` equal steps, one a frame; the finger stays down.
  void DragFromCentre(platform::Vector2 step, int steps, int64_t finger = 1) {
    Down(kCentre, finger);
    for (int i = 1; i <= steps; ++i) MoveTo(kCentre + step * static_cast<float>(i), finger);
  }
  // Turns the wheel by as many notches as stand for `pixels` of pinch.
  void Wheel(float pixels) {
    platform::TouchInput::Feed(
        platform::InputEvent{platform::InputEvent::Type::Wheel, 0, kCentre, clock.NowSeconds(),
                             pixels / platform::GestureSettings().wheelPinchPixelsPerStep});
  }
  platform::Vector3 Rig() const { return rig->transform().Position(); }

  platform::PlaneCollider* plane = nullptr;
  platform::GameObject* rig = nullptr;
  platform::Camera* camera = nullptr;
  platform::TouchInput* input = nullptr;
  platform::Vector2 fingerAt;
};

}  // namespace brickvale::camera_testing
