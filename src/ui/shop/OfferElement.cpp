/*
 * Fills one line of an offer in either of two forms. Each Setup writes its own texts and then
 * calls Show, which sets the height, picture and count and switches the other form's texts off, so
 * a line can be reused for either form.
 */
#include "ui/shop/OfferElement.h"

#include <utility>

#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Text.h"

namespace brickvale {

void OfferElement::Setup(std::string img, std::string desc, std::optional<int32_t> count) {
  if (_main) _main->SetText(std::move(desc));
  Show(kShortHeight, std::move(img), count, false);
}

void OfferElement::Setup(std::string img, std::string title, std::string desc, std::optional<int32_t> count) {
  if (_title) _title->SetText(std::move(title));
  if (_description) _description->SetText(std::move(desc));
  Show(kLongHeight, std::move(img), count, true);
}

void OfferElement::Show(float height, std::string img, std::optional<int32_t> count, bool longForm) {
  if (_layoutElement) _layoutElement->SetPreferredSize(_layoutElement->preferredWidth(), height);
  gameObject().SetActive(true);
  if (_image) _image->SetSprite(std::move(img));
  if (_count) {
    std::string text;
    // A count of 2 gives "(2)". Without one the text is set empty rather than left alone, so an
    // earlier count does not linger.
    if (count) {
      text = "(";
      text += std::to_string(*count);
      text += ')';
    }
    _count->SetText(std::move(text));
  }
  if (_main) _main->gameObject().SetActive(!longForm);
  if (_title) _title->gameObject().SetActive(longForm);
  if (_description) _description->gameObject().SetActive(longForm);
}

}  // namespace brickvale
