/*
 * Builds a product from a shop item's values or from the store's JSON, and packs its fields into
 * the JSON object sent to the store. Both ways end in MakeDetails, which copies the fields and so
 * has to run after they are set.
 */
#include "services/store/IABProduct.h"

#include <charconv>
#include <cmath>

namespace tessel::billing {

using common::JsonX;

IABProduct::IABProduct(IABProductType type, std::string id, double cash, std::string title,
                       std::string description)
    : _type(type),
      _id(std::move(id)),
      _price(FormatPrice(cash)),
      _title(std::move(title)),
      _description(std::move(description)) {
  MakeDetails();
}

IABProduct IABProduct::FromJson(const JsonX::Value& details, IABProductType type) {
  auto text = [&](const char* key, const char* fallback) {
    const JsonX::Value* value = details.Find(key);
    // A value that is not a string takes the fallback like a missing key, so a numeric price reads
    // as "0.00".
    const std::string* found = value ? value->Get<std::string>() : nullptr;
    return found ? *found : std::string(fallback);
  };
  IABProduct product;
  product._type = type;
  product._id = text("product_id", "");
  product._price = text("price", "0.00");
  product._priceCurrencyCode = text("price_currency_code", "USD");
  product._title = text("title", "");
  product._description = text("description", "");
  product.MakeDetails();
  return product;
}

std::string IABProduct::FormatPrice(double cash) {
  if (!std::isfinite(cash)) cash = 0.0;
  char text[64];
  // A float needs at most 43 characters here; a double such as 1e100 does not fit and gives
  // "0.00". A float's 0.99, slightly off once widened, still rounds to "0.99".
  auto [end, error] = std::to_chars(text, text + sizeof text, cash, std::chars_format::fixed, 2);
  return error == std::errc() ? std::string(text, end) : std::string("0.00");
}

void IABProduct::MakeDetails() {
  _jsonDetails = JsonX::Object{{"product_id", _id},
                               {"price", _price},
                               {"price_currency_code", _priceCurrencyCode},
                               {"title", _title},
                               {"description", _description}};
}

}  // namespace tessel::billing
