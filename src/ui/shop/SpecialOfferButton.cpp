/*
 * Keeps the timed offer's remaining time on a label while Awake leaves the button object switched
 * off. Refresh runs on each offer change and once a second from the coroutine begun in Start,
 * reading the offer afresh from its manager.
 */
#include "ui/shop/SpecialOfferButton.h"

#include <string>

#include "foundation/TimeTools.h"
#include "foundation/ZorvTime.h"
#include "platform/TaskWaits.h"
#include "platform/ui/Text.h"
#include "progression/SpecialOffersManager.h"

namespace brickvale {

void SpecialOfferButton::Awake() {
  _onOfferChanged = SpecialOffersManager::OnCurrentOfferChanged.Subscribe([this] { Refresh(); });
  if (_button) _button->SetActive(false);
}

void SpecialOfferButton::Start() {
  StartCoroutine(EverySecond());
}

void SpecialOfferButton::OnDestroy() {
  _onOfferChanged.Reset();
}

void SpecialOfferButton::Refresh() {
  if (!_timer) return;
  const SpecialOffersManager* offers = SpecialOffersManager::Instance;
  const platform::DateTime now = ZorvTime::UTCNow();
  // CurrentOfferStart is used as the moment the countdown runs to: while it lies 90 seconds ahead
  // the offer is running, and once now reaches it the label is emptied.
  const bool running = offers && !offers->CurrentOfferId.empty() && offers->CurrentOfferStart > now;
  _timer->SetText(running ? TimeTools::FormatShort(offers->CurrentOfferStart - now, false) : std::string());
}

platform::Task SpecialOfferButton::EverySecond() {
  while (true) {
    co_await platform::WaitForSeconds(1.0);
    Refresh();
  }
}

}  // namespace brickvale
