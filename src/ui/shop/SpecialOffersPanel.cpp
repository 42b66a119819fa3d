/*
 * Presents the fixed starter bundle and, while the panel is open, updates the timed offer's
 * countdown each second. ShowX2Boost fills the widgets from the header's constants, shows the
 * panel and starts the refresh coroutine; both ways of hiding stop it. Buy taps and bank taps end
 * in ShopPanel's not-for-sale notice, so nothing here charges or grants anything.
 */
#include "ui/shop/SpecialOffersPanel.h"

#include <string>

#include "economy/BankTaps.h"
#include "foundation/TimeTools.h"
#include "foundation/ZorvTime.h"
#include "platform/TaskWaits.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/SpecialOffersManager.h"
#include "services/audio/SfxManager.h"
#include "ui/shop/OfferElement.h"
#include "ui/shop/ShopPanel.h"

namespace brickvale {

void SpecialOffersPanel::Awake() {
  Instance = this;
  if (_buyButton) _clicks.push_back(_buyButton->onClick.Subscribe([this] { ButtonClick(); }));
  if (_closeButton) _clicks.push_back(_closeButton->onClick.Subscribe([this] { Hide(); }));
  // A bank tap comes with no source object, so the notice receives a null `from`.
  _clicks.push_back(BankTaps::OnTapped.Subscribe([this] { SshowX2Offline(); }));
}

void SpecialOffersPanel::OnDestroy() {
  _clicks.clear();
  if (Instance == this) Instance = nullptr;
}

void SpecialOffersPanel::ShowX2Boost() {
  // Read before Show, which can change both states. Only a panel that is hidden and inactive
  // counts as opening; in any other state Show is called without a fill or a new coroutine.
  const bool opening = hidden() && _panel && !_panel->activeSelf();
  if (opening) Fill();
  Show();
  if (!opening) return;
  // Assigning over a live handle would lose the means to stop that coroutine, so any earlier one
  // is ended first.
  StopRefreshing();
  _refresher = StartCoroutine(TimeLeftEverySecond());
}

void SpecialOffersPanel::Fill() {
  if (_title) _title->SetText(std::string(kTitle));
  if (_image) _image->SetSprite(std::string(kImage));
  if (_startOffer) _startOffer->SetActive(true);
  if (_startOfferText) _startOfferText->SetText(std::string(kStartText));
  for (size_t i = 0; i < _offerElements.size(); ++i) {
    OfferElement* element = _offerElements[i].Get();
    if (!element) continue;
    // Elements beyond the bundle are switched off: kLines holds 3 entries, so a fourth element, at
    // index 3, is hidden.
    if (i >= kLines.size()) {
      element->gameObject().SetActive(false);
      continue;
    }
    const Line& line = kLines[i];
    if (line.title.empty()) {
      element->Setup(std::string(line.image), std::string(line.text), line.count);
    } else {
      element->Setup(std::string(line.image), std::string(line.title), std::string(line.text), line.count);
    }
  }
  if (_price) _price->SetText(std::string(kPrice));
  if (_value) _value->SetActive(true);
  if (_valueText) _valueText->SetText(std::string(kValue));
  // Needed here because the coroutine waits a full second before its own first update.
  ShowTimeLeft();
}

void SpecialOffersPanel::ShowTimeLeft() {
  const SpecialOffersManager* offers = SpecialOffersManager::Instance;
  // The same test as in SpecialOfferButton::Refresh: an offer id is set and CurrentOfferStart is
  // still ahead of now.
  const bool running =
      offers && !offers->CurrentOfferId.empty() && offers->CurrentOfferStart > ZorvTime::UTCNow();
  if (_endOffer) _endOffer->SetActive(running);
  if (running && _endOfferText)
    _endOfferText->SetText("Ends in " +
                           TimeTools::FormatShort(offers->CurrentOfferStart - ZorvTime::UTCNow(), true));
}

platform::Task SpecialOffersPanel::TimeLeftEverySecond() {
  while (true) {
    co_await platform::WaitForSeconds(1.0);
    ShowTimeLeft();
  }
}

void SpecialOffersPanel::StopRefreshing() {
  if (_refresher) StopCoroutine(_refresher);
  // Emptied so that a second call, such as InstantHide after Hide, finds nothing to stop.
  _refresher = {};
}

void SpecialOffersPanel::Hide() {
  StopRefreshing();
  PanelBase::Hide();
}

void SpecialOffersPanel::InstantHide() {
  StopRefreshing();
  PanelBase::InstantHide();
}

void SpecialOffersPanel::SshowX2Offline(const platform::GameObject* from) {
  ShopPanel::TellNotForSale(from);
}

void SpecialOffersPanel::ButtonClick() {
  if (SfxManager::Instance) SfxManager::Instance->UIButtonTouch.Play();
  ShopPanel::TellNotForSale(_buyButton ? &_buyButton->gameObject() : nullptr);
}

}  // namespace brickvale
