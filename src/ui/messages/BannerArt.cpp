/*
 * Assembles a banner from a rounded face and its three children, the stripe, the title and the
 * message, laid out from the size in the Look. Parts hands back plain pointers to the face and the
 * two texts for the caller to fill and show; the stripe is not handed back.
 */
#include "ui/messages/BannerArt.h"

#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

namespace brickvale {

BannerArt::Parts BannerArt::Build(platform::GameObject& canvas, const std::string& faceName,
                                  const std::string& prefix, const Look& look) {
  using platform::ui::UiBuilder;
  Parts parts;
  platform::ui::Image& face =
      UiBuilder::CreateImage(canvas, faceName, look.anchor, look.position, look.size, look.face);
  face.SetShape(platform::ui::ShapeKind::RoundedRect, 36.0f);
  face.SetType(platform::ui::Image::Type::Sliced);
  face.SetRaycastTarget(false);
  parts.face = &face;

  // The stripe is 56 shorter than the face, so a 200-high face gets a 144-high stripe with 28 left
  // above and below, the same as its distance from the left edge.
  platform::ui::Image& stripe =
      UiBuilder::CreateImage(face.gameObject(), prefix + "Stripe", {0.0f, 0.5f}, {28.0f, 0.0f},
                             {16.0f, look.size.y - 56.0f}, look.stripe);
  stripe.SetShape(platform::ui::ShapeKind::RoundedRect, 8.0f);
  stripe.SetRaycastTarget(false);

  auto& title = UiBuilder::Create<platform::ui::Text>(face.gameObject(), prefix + "Title");
  title.rectTransform().Place({0.5f, 1.0f}, {24.0f, -24.0f}, {look.size.x - 140.0f, 56.0f});
  title.SetFontSize(look.titleSize);
  title.SetBold(true);
  title.SetColor(look.titleColor);
  title.SetAlignment(platform::ui::HorizontalAlign::Left);
  title.SetVerticalAlignment(platform::ui::VerticalAlign::Middle);
  title.SetRaycastTarget(false);
  parts.title = &title;

  auto& text = UiBuilder::Create<platform::ui::Text>(face.gameObject(), prefix + "Text");
  // The width and sideways offset match the title's, so the left edges of both texts line up; a
  // change to one belongs in the other. On a 200-high face the message is 96 high.
  text.rectTransform().Place({0.5f, 0.0f}, {24.0f, 22.0f}, {look.size.x - 140.0f, look.size.y - 104.0f});
  text.SetFontSize(look.textSize);
  text.SetBold(look.boldText);
  text.SetColor(look.textColor);
  text.SetAlignment(platform::ui::HorizontalAlign::Left);
  text.SetVerticalAlignment(platform::ui::VerticalAlign::Middle);
  text.SetAutoSize(true, look.smallestTextSize, look.textSize);
  text.SetRaycastTarget(false);
  parts.text = &text;

  face.gameObject().SetActive(false);
  return parts;
}

}  // namespace brickvale
