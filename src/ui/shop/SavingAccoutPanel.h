#pragma once

#include "platform/Handle.h"
#include "platform/Subscription.h"
#include "ui/panels/PanelBase.h"

namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

namespace brickvale {

// The savings account, opened from the shop: what the bank does for the earnings made while the game
// is closed. It keeps the panel contract; closed by its own button it goes back to the shop, closed
// by another panel or a tap on the city it does not.
class SavingAccoutPanel : public PanelBase {
 public:
  static inline SavingAccoutPanel* Instance = nullptr;

  // The account's text, laid out with the panel.
  platform::Handle<platform::ui::Text> savingsText;
  platform::Handle<platform::ui::Button> _closeButton;

  // Opens the panel, or closes it (back to the shop) when it is open.
  void ShowSavingsPanel();
  // The close button: closes and opens the shop; nothing while closed.
  void HideSavingsPanel();
  // Closes without going back to the shop: another panel opens, or the city was tapped.
  void CLoseAll() { PanelBase::Hide(); }

  void Show() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  platform::Subscription _onClose;
};

}  // namespace brickvale
