#pragma once

#include <cstdint>
#include <string>

#include "foundation/JsonX.h"

namespace tessel::billing {

enum class IABProductType : int32_t { CONSUME = 0, NONCONSUME = 1 };

// A product as the store is told of it.
class IABProduct {
 public:
  IABProduct(IABProductType type, std::string id, double cash, std::string title, std::string description);
  // From the store's JSON details; a missing key reads as "", the price as "0.00", the currency as "USD".
  static IABProduct FromJson(const common::JsonX::Value& details, IABProductType type);

  IABProductType type() const { return _type; }
  const std::string& id() const { return _id; }
  const std::string& price() const { return _price; }
  const std::string& priceCurrencyCode() const { return _priceCurrencyCode; }
  const std::string& title() const { return _title; }
  const std::string& description() const { return _description; }
  // "product_id", "price", "price_currency_code", "title", "description", in that order.
  const common::JsonX::Value& jsonDetails() const { return _jsonDetails; }

  // Two decimals with a point, whatever the locale: "0.99".
  static std::string FormatPrice(double cash);

 private:
  IABProduct() = default;
  void MakeDetails();

  IABProductType _type = IABProductType::CONSUME;
  std::string _id;
  std::string _price = "0.00";
  std::string _priceCurrencyCode = "USD";
  std::string _title;
  std::string _description;
  common::JsonX::Value _jsonDetails;
};

}  // namespace tessel::billing
