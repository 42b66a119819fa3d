#pragma once

#include <string>
#include <utility>

#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/Vector2.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

class Button;
class Canvas;
class Image;

// Short ways to build screens in code. Every object made here has a RectTransform (its first
// component), so the canvas finds it cheaply.
class UiBuilder {
 public:
  // A root object covering the screen with a Canvas.
  static Canvas& CreateCanvas(std::string name, int sortOrder = 0);
  // A child of `parent` with only a RectTransform (centred, 100 x 100 until placed).
  static RectTransform& CreateRect(GameObject& parent, std::string name);
  // A child of `parent` with a RectTransform and a T; T's constructor gets `args`.
  template <typename T, typename... Args>
  static T& Create(GameObject& parent, std::string name, Args&&... args) {
    RectTransform& rect = CreateRect(parent, std::move(name));
    return rect.gameObject().AddComponent<T>(std::forward<Args>(args)...);
  }
  // A plain-colour (or, with `sprite`, pictured) image, placed as RectTransform::Place does.
  static Image& CreateImage(GameObject& parent, std::string name, Vector2 anchor, Vector2 offset,
                            Vector2 size, Color color, std::string sprite = {});
  // A button on an image (its target graphic), placed as RectTransform::Place does.
  static Button& CreateButton(GameObject& parent, std::string name, Vector2 anchor, Vector2 offset,
                              Vector2 size, Color color, std::string sprite = {});
};

}  // namespace platform::ui
