/*
 * Draws one parcel slot and turns its two buttons into actions. LookOf works out the whole
 * appearance from the manager without touching a widget, and Redraw, run from Start and from each
 * Update, copies it onto the widgets that exist. Clicks look the parcel up afresh: the action
 * button opens it or hands over to ParcelInfoPanel, while the speed-up goes through a SmallPanel
 * confirmation.
 */
#include "ui/goals/ParcelElement.h"

#include <utility>

#include "foundation/NumbersTools.h"
#include "foundation/TimeTools.h"
#include "platform/TimeSpan.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/MessageObject.h"
#include "progression/ParcelManager.h"
#include "progression/RewardTools.h"
#include "ui/goals/ParcelInfoPanel.h"
#include "ui/goals/ParcelTerms.h"
#include "ui/goals/ParcelsPanel.h"
#include "ui/panels/SmallPanel.h"

namespace brickvale {
namespace {

// Built piecewise: chained + on strings trips GCC 12's -O3 warnings.
std::string GoldPrice(const Parcel& parcel) {
  std::string text = "<sprite=13>";
  text += std::to_string(parcel.InstantBuyPrice());
  return text;
}

// Serves both the cell's speed-up button and the confirmation pop-up, so the two give the same
// figure.
std::string ReduceText(const Parcel& parcel) {
  std::string text = "-";
  text += TimeTools::FormatShort(parcel.ReduceTime(), false);
  text += "<sprite=16>";
  return text;
}

}  // namespace

ParcelElement::Look ParcelElement::LookOf(ParcelManager& parcels, int32_t slot) {
  Look look;
  // Look starts with empty set to true, so both early returns give the empty look. With 4 parcels,
  // slots 0 to 3 pass and 4 is already out of range.
  if (slot < 0 || static_cast<size_t>(slot) >= parcels.Parcels.size()) return look;
  Parcel& parcel = parcels.Parcels[static_cast<size_t>(slot)];
  if (parcel.ParcelType == ParcelType::Empty) return look;
  look.empty = false;
  look.title = ParcelTerms::TypeName(parcel.ParcelType);
  look.image = parcels.ImageByParcel(parcel);
  // Yellow is the default for locked and unlocking parcels; the unlocked case below replaces it
  // with green.
  look.buttonSprite = "ButtonSmallYellow";
  look.buttonPressedSprite = "ButtonSmallYellowPressed";
  switch (parcel.ParcelStatus()) {
    case ParcelStatus::Unlocked:
      look.buttonText = ParcelTerms::Term(ParcelTerms::kOpen);
      look.buttonSprite = "ButtonSmallGreen";
      look.buttonPressedSprite = "ButtonSmallGreenPressed";
      break;
    case ParcelStatus::Unlocking:
      // A second more than is left, so the title never reads "0s" while the parcel still unlocks.
      look.title = TimeTools::FormatShort(parcel.EndTimeSpan() + platform::TimeSpan::FromSeconds(1.0), true);
      look.buttonText = GoldPrice(parcel);
      // Without an offer reduceText stays empty and Redraw hides the speed-up button.
      look.showReduce = parcels.CanReduce(parcel);
      if (look.showReduce) look.reduceText = ReduceText(parcel);
      break;
    case ParcelStatus::Locked:
      // The time on the button is how long unlocking would take. When no unlocking can start, the
      // button carries the gold price instead and the title remains the parcel's type name.
      if (parcels.CanStartUnlocking()) {
        look.title = ParcelTerms::Term(ParcelTerms::kUnlock);
        look.buttonText = TimeTools::FormatShort(parcel.UnlockTime(), true);
      } else {
        look.buttonText = GoldPrice(parcel);
      }
      break;
  }
  return look;
}

void ParcelElement::Start() {
  if (_button) _onButton = _button->onClick.Subscribe([this] { ButtonClick(); });
  if (_reduceButton) _onReduce = _reduceButton->onClick.Subscribe([this] { ReduceClick(); });
  Redraw();
}

void ParcelElement::Update() {
  Redraw();
}

void ParcelElement::Redraw() {
  // Between two cities there is no manager: the cell keeps what it showed last.
  ParcelManager* parcels = ParcelManager::Instance;
  if (!parcels) return;
  const Look look = LookOf(*parcels, ParcelID);
  if (_empty) _empty->SetActive(look.empty);
  if (_used) _used->SetActive(!look.empty);
  // The remaining widgets keep their last content while the slot is empty and are drawn again once
  // it holds a parcel.
  if (look.empty) return;
  if (_reduceButton) _reduceButton->gameObject().SetActive(look.showReduce);
  if (_reduceButtonText) _reduceButtonText->SetText(look.reduceText);
  if (_title) _title->SetText(look.title);
  if (_image) _image->SetSprite(look.image);
  if (_buttonText) _buttonText->SetText(look.buttonText);
  // Only on a change: setting the pictures applies the button's look afresh.
  if (_button && look.buttonSprite != _buttonSprite) {
    // Comparing the normal picture is enough, since LookOf picks the pressed one to match it.
    _buttonSprite = look.buttonSprite;
    _button->SetSprites(look.buttonSprite, look.buttonPressedSprite, look.buttonSprite);
  }
}

void ParcelElement::ButtonClick() {
  ParcelManager* parcels = ParcelManager::Instance;
  ParcelsPanel* panel = _panel.Get();
  // A negative ParcelID becomes a huge size_t in the cast, so this single comparison rejects it as
  // well.
  if (!parcels || !panel || static_cast<size_t>(ParcelID) >= parcels->Parcels.size()) return;
  Parcel& parcel = parcels->Parcels[static_cast<size_t>(ParcelID)];
  if (parcel.ParcelType == ParcelType::Empty) return;
  if (parcel.IsUnlocked()) {
    panel->OpenResponse(ParcelID);
    return;
  }
  if (ParcelInfoPanel* info = ParcelInfoPanel::Instance) {
    // The slot and the panel handle are captured by value, so the callback does not depend on this
    // cell still existing.
    const int32_t slot = ParcelID;
    info->ShowParcel(slot, [panel = _panel, slot] {
      if (ParcelsPanel* parcelsPanel = panel.Get()) parcelsPanel->OpenResponse(slot);
    });
  }
}

void ParcelElement::ReduceClick() {
  ParcelManager* parcels = ParcelManager::Instance;
  SmallPanel* popUp = SmallPanel::Instance;
  if (!parcels || !popUp || ParcelID < 0 || static_cast<size_t>(ParcelID) >= parcels->Parcels.size()) return;
  Parcel& parcel = parcels->Parcels[static_cast<size_t>(ParcelID)];
  // The offer may have lapsed since the button was last drawn, so it is tested again before
  // asking.
  if (!parcels->CanReduce(parcel)) return;
  std::string bottom = "Watch <sprite=17> and reduce unlocking time by ";
  bottom += TimeTools::FormatShort(parcel.ReduceTime(), false);
  const int32_t slot = ParcelID;
  popUp->Show(
      "Unlocking time", "", parcels->ImageByParcel(parcel), std::move(bottom), ReduceText(parcel),
      [slot] {
        // Confirmed later: the manager is looked up again, and the offer checked again, then.
        ParcelManager* manager = ParcelManager::Instance;
        if (!manager) return;
        // Offered only while a video is ready; should it fail to start after all, the player is told.
        if (!manager->ReduceWithAdvertisement(slot))
          RewardTools::ShowMessage(MessageObject("Error! Ad not finished"));
      },
      _reduceButton ? &_reduceButton->gameObject() : nullptr);
}

}  // namespace brickvale
