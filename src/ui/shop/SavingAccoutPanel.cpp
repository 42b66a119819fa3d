#include "ui/shop/SavingAccoutPanel.h"

#include "platform/ui/Button.h"
#include "ui/shop/ShopPanel.h"

namespace brickvale {

void SavingAccoutPanel::Awake() {
  Instance = this;
  if (_closeButton) _onClose = _closeButton->onClick.Subscribe([this] { HideSavingsPanel(); });
}

void SavingAccoutPanel::OnDestroy() {
  _onClose.Reset();
  if (Instance == this) Instance = nullptr;
}

void SavingAccoutPanel::Show() {
  // Its own toggle goes back to the shop, as the close button does.
  if (_panel && _panel->activeSelf()) {
    HideSavingsPanel();
    return;
  }
  PanelBase::Show();
}

void SavingAccoutPanel::ShowSavingsPanel() {
  Show();
}

void SavingAccoutPanel::HideSavingsPanel() {
  if (hidden()) return;
  CLoseAll();
  if (ShopPanel::Instance) ShopPanel::Instance->Open();
}

}  // namespace brickvale
