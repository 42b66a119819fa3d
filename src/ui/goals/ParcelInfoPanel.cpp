/*
 * Explains the parcel of one slot and passes its button's click to whoever opened the panel.
 * ShowParcel stores the slot and the callback, draws at once and starts a coroutine that keeps
 * calling Refresh; both ways of hiding stop it. Refresh takes its strings from TextsOf, which
 * reads the manager and touches no widget.
 */
#include "ui/goals/ParcelInfoPanel.h"

#include <utility>

#include "foundation/TimeTools.h"
#include "platform/TaskWaits.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/ParcelManager.h"
#include "ui/goals/ParcelTerms.h"
#include "ui/goals/ParcelsPanel.h"

namespace brickvale {

// These amounts are literals, not read from the parcel or its manager, so they do not follow a
// change made to the rewards elsewhere.
std::string ParcelInfoPanel::ContainsAtLeast(ParcelType type) {
  switch (type) {
    case ParcelType::Empty:
      return {};
    case ParcelType::Common:
      return "<sprite=25>1";
    case ParcelType::Rare:
      return "<sprite=13>10  ,  <sprite=25>2  ,  <sprite=23>1";
    case ParcelType::Epic:
      return "<sprite=13>20  ,  <sprite=25>3  ,  <sprite=23>2";
  }
  return {};
}

ParcelInfoPanel::Texts ParcelInfoPanel::TextsOf(ParcelManager& parcels, int32_t slot) {
  Texts texts;
  if (slot < 0 || static_cast<size_t>(slot) >= parcels.Parcels.size()) return texts;
  Parcel& parcel = parcels.Parcels[static_cast<size_t>(slot)];
  const ParcelStatus status = parcel.ParcelStatus();
  // Tested first, so a finished parcel offers opening even when the manager would allow an
  // unlocking to start.
  if (status == ParcelStatus::Unlocked) {
    texts.buttonText = ParcelTerms::Term(ParcelTerms::kOpen);
  } else if (parcels.CanStartUnlocking()) {
    texts.buttonText =
        ParcelTerms::Term(ParcelTerms::kUnlock) + "\n" + TimeTools::FormatShort(parcel.UnlockTime(), true);
  } else {
    texts.buttonText = ParcelTerms::Term(ParcelTerms::kUnlockNow) + "\n<sprite=13> " +
                       std::to_string(parcel.InstantBuyPrice());
  }
  texts.header = status == ParcelStatus::Unlocking ? TimeTools::FormatShort(parcel.EndTimeSpan(), true)
                                                   : ParcelTerms::Term(ParcelTerms::kUnlock);
  texts.parcelType = ParcelTerms::TypeName(parcel.ParcelType);
  texts.containsWhat = ContainsAtLeast(parcel.ParcelType);
  texts.image = parcels.ImageByParcel(parcel);
  return texts;
}

void ParcelInfoPanel::Awake() {
  Instance = this;
}

void ParcelInfoPanel::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void ParcelInfoPanel::Start() {
  if (_button) _onButton = _button->onClick.Subscribe([this] { ButtonClick(); });
  if (_parcelsButton) {
    _onParcels = _parcelsButton->onClick.Subscribe([] {
      if (ParcelsPanel* parcels = ParcelsPanel::Instance) parcels->Open();
    });
  }
}

void ParcelInfoPanel::ShowParcel(int32_t slot, std::function<void()> callback) {
  // Set before Refresh, which reads _slot. On a panel already shown, the new slot, the new
  // callback and the redraw are all that is needed to switch parcels.
  _slot = slot;
  _currentCallback = std::move(callback);
  Refresh();
  if (!_refresh) _refresh = StartCoroutine(RefreshLoop());
  // The base InstantHide is called by name below because this class's own override would also stop
  // the refresh started just above.
  if (hidden()) {
    // Still sliding out: put away at once, so Show opens it instead of closing it.
    if (_panel && _panel->activeSelf()) PanelBase::InstantHide();
    Show();
  }
}

void ParcelInfoPanel::Hide() {
  StopRefresh();
  PanelBase::Hide();
}

void ParcelInfoPanel::InstantHide() {
  StopRefresh();
  PanelBase::InstantHide();
}

void ParcelInfoPanel::StopRefresh() {
  if (_refresh) StopCoroutine(_refresh);
  // An empty handle is what lets the next ShowParcel start the loop again.
  _refresh = {};
}

platform::Task ParcelInfoPanel::RefreshLoop() {
  while (true) {
    // Waits first, as ShowParcel has just drawn the texts itself.
    co_await platform::NextSlowStep();
    Refresh();
  }
}

void ParcelInfoPanel::Refresh() {
  ParcelManager* parcels = ParcelManager::Instance;
  // Without a manager the panel keeps its last texts; with one, a slot out of range blanks them.
  if (!parcels) return;
  const Texts texts = TextsOf(*parcels, _slot);
  if (_buttonText) _buttonText->SetText(texts.buttonText);
  if (_header) _header->SetText(texts.header);
  if (_parcelType) _parcelType->SetText(texts.parcelType);
  if (_containsWhat) _containsWhat->SetText(texts.containsWhat);
  if (_image) _image->SetSprite(texts.image);
}

void ParcelInfoPanel::ButtonClick() {
  // Copied first: acting opens the parcels panel, which hides this one.
  std::function<void()> callback = _currentCallback;
  // Calling an empty std::function throws, so a panel given no callback ignores the click.
  if (callback) callback();
}

}  // namespace brickvale
