/*
 * Builds interface objects in layers: CreateRect makes the child with its RectTransform,
 * CreateImage places that and adds an Image, and CreateButton adds a Button to the image's object.
 * The RectTransform is added before the other components, an order the canvas search relies on.
 */
#include "platform/ui/UiBuilder.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace platform::ui {

Canvas& UiBuilder::CreateCanvas(std::string name, int sortOrder) {
  GameObject& object = GameObject::Create(std::move(name));
  object.AddComponent<RectTransform>();
  Canvas& canvas = object.AddComponent<Canvas>();
  canvas.SetSortOrder(sortOrder);
  return canvas;
}

RectTransform& UiBuilder::CreateRect(GameObject& parent, std::string name) {
  return parent.CreateChild(std::move(name)).AddComponent<RectTransform>();
}

Image& UiBuilder::CreateImage(GameObject& parent, std::string name, Vector2 anchor, Vector2 offset,
                              Vector2 size, Color color, std::string sprite) {
  RectTransform& rect = CreateRect(parent, std::move(name));
  rect.Place(anchor, offset, size);
  Image& image = rect.gameObject().AddComponent<Image>();
  image.SetColor(color);
  // Without a sprite name the image keeps its own default sprite and type; a named one is sliced,
  // so a bordered shape keeps its corners when stretched.
  if (!sprite.empty()) {
    image.SetSprite(std::move(sprite));
    image.SetType(Image::Type::Sliced);
  }
  return image;
}

Button& UiBuilder::CreateButton(GameObject& parent, std::string name, Vector2 anchor, Vector2 offset,
                                Vector2 size, Color color, std::string sprite) {
  Image& image = CreateImage(parent, std::move(name), anchor, offset, size, color, std::move(sprite));
  Button& button = image.gameObject().AddComponent<Button>();
  button.SetTargetGraphic(&image);
  return button;
}

}  // namespace platform::ui
