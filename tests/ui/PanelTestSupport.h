#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace brickvale::testing {

// A finger on the interface: down and up at the centre of the named object, through the canvas's
// event system, as a player's tap goes.
class PanelTestSupport {
 public:
  // False when no object has the name or it is not on the screen.
  static bool Tap(const std::string& name) { return Down(name) && Up(name); }
  // A tap at a point of the screen, in screen pixels.
  static void TapAt(platform::Vector2 point) {
    for (platform::ui::Canvas* canvas : platform::ui::Canvas::ActiveCanvases()) canvas->UpdateLayout();
    platform::ui::EventSystem::Shared().PointerDown(kFinger, point, platform::Time::unscaledTime());
    platform::ui::EventSystem::Shared().PointerUp(kFinger, point, platform::Time::unscaledTime());
  }
  static bool Down(const std::string& name) {
    platform::Vector2 centre;
    if (!Centre(name, centre)) return false;
    platform::ui::EventSystem::Shared().PointerDown(kFinger, centre, platform::Time::unscaledTime());
    return true;
  }
  static bool Up(const std::string& name) {
    platform::Vector2 centre;
    if (!Centre(name, centre)) return false;
    platform::ui::EventSystem::Shared().PointerUp(kFinger, centre, platform::Time::unscaledTime());
    return true;
  }
  static std::string TextOf(const std::string& name) {
    platform::GameObject* object = platform::GameObject::Find(name);
    platform::ui::Text* text = object ? object->GetComponent<platform::ui::Text>() : nullptr;
    return text ? text->text() : "<no label " + name + ">";
  }
  static bool Shown(const std::string& name) {
    platform::GameObject* object = platform::GameObject::Find(name);
    return object && object->activeInHierarchy();
  }

 private:
  static constexpr int kFinger = 4;

  static bool Centre(const std::string& name, platform::Vector2& centre) {
    for (platform::ui::Canvas* canvas : platform::ui::Canvas::ActiveCanvases()) canvas->UpdateLayout();
    platform::GameObject* object = platform::GameObject::Find(name);
    if (!object || !object->activeInHierarchy()) return false;
    const auto* rect = object->GetComponent<platform::ui::RectTransform>();
    if (!rect) return false;
    const platform::Rect r = rect->ScreenRect();
    centre = {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    return true;
  }
};

}  // namespace brickvale::testing
