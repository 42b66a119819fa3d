#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/SaveCodec.h"
#include "platform/NrbfNode.h"
#include "platform/NrbfValue.h"

namespace brickvale {

// The saved properties of one saveable manager, in declaration order: each a name (unique across the
// game), a reset tag ("City", "Prestige" or "Permanent") and the field it reads and writes. The
// manager registers them when it is constructed; the save store walks them.
class SavedProperties {
 public:
  struct Property {
    std::string name;
    std::string tag;
    std::string typeName;  // for diagnostics: "int32", "list<HouseSave>", ...
    std::function<platform::NrbfValue()> get;
    // Writes the field's value where a saved record's Data stands, straight from the field.
    std::function<void(platform::NrbfEncoder&)> encode;
    // Writes a stored value into the field. False, with the field untouched, when the value does not
    // fit the field's type or its rule.
    std::function<bool(const platform::NrbfNode&)> set;
  };

  // `field` must live as long as this registry (a member of the same manager). `accept`, when given,
  // must hold for a stored value before it is written; a plain function such as NonNegative will do.
  template <typename T>
  void Add(std::string name, std::string tag, T& field,
           std::type_identity_t<std::function<bool(const T&)>> accept = nullptr) {
    T* target = &field;
    _properties.push_back(
        Property{std::move(name), std::move(tag), SaveCodec<T>::TypeName(),
                 [target] { return SaveCodec<T>::ToNrbf(*target); },
                 [target](platform::NrbfEncoder& encoder) { SaveCodec<T>::Boxed(encoder, *target); },
                 [target, accept = std::move(accept)](const platform::NrbfNode& stored) {
                   auto value = SaveCodec<T>::FromNrbf(stored);
                   if (!value || (accept && !accept(*value))) return false;
                   *target = std::move(*value);
                   return true;
                 }});
  }

  const std::vector<Property>& properties() const { return _properties; }

  // The rule of money, citizens and counters: a finite amount, never below zero.
  static bool NonNegative(const double& value) { return value >= 0.0; }
  static bool NonNegativeInt(const int32_t& value) { return value >= 0; }

 private:
  std::vector<Property> _properties;
};

}  // namespace brickvale
