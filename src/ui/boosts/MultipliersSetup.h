#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace brickvale {

class BoostMultiplierElement;

// The profit boosts' list of the boosts shop: one row per catalogue entry, made the first time the
// list shows (the catalogue belongs to the city, loaded after the interface is built), refreshed every
// later time, and stacked top down with the unlisted rows left out.
class MultipliersSetup : public platform::Component {
 public:
  // How wide the rows are made, in canvas units.
  float rowWidth = 880.0f;
  // The rows, in catalogue order.
  const std::vector<platform::Handle<BoostMultiplierElement>>& Elements() const { return _elements; }
  // Every row afresh, then the listed ones stacked.
  void RefreshAll();

 protected:
  void OnEnable() override;

 private:
  void Arrange();

  std::vector<platform::Handle<BoostMultiplierElement>> _elements;
};

}  // namespace brickvale
