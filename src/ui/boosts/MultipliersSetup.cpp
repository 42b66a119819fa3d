/*
 * Fills the boosts list from the catalogue the first time it is enabled with a manager present,
 * then refreshes and stacks the rows on every enabling.
 */
#include "ui/boosts/MultipliersSetup.h"

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "progression/MultipliersManager.h"
#include "ui/boosts/BoostMultiplierElement.h"

namespace brickvale {

void MultipliersSetup::OnEnable() {
  // Made once, when a catalogue exists: the cities share one catalogue, so later shows only refresh.
  if (_elements.empty() && MultipliersManager::Instance) {
    for (const MultiplierBoost& boost : MultipliersManager::Instance->MultiplierBoosts) {
      BoostMultiplierElement& element = BoostMultiplierElement::Build(gameObject(), rowWidth);
      element._boostId = boost.ID;
      _elements.emplace_back(element);
    }
  }
  RefreshAll();
}

void MultipliersSetup::RefreshAll() {
  for (const auto& element : _elements) {
    if (element) element->Refresh();
  }
  Arrange();
}

void MultipliersSetup::Arrange() {
  float top = 0.0f;
  for (const auto& element : _elements) {
    // Runs after the refreshes, since it reads each row's active state. A skipped row adds nothing
    // to top: with the second of three inactive, the third sits at -kHeight.
    if (!element || !element->gameObject().activeSelf()) continue;
    element->GetComponent<platform::ui::RectTransform>()->SetAnchoredPosition({0.0f, -top});
    top += BoostMultiplierElement::kHeight;
  }
}

}  // namespace brickvale
