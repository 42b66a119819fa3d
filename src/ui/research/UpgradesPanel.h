#pragma once

#include "platform/Handle.h"
#include "platform/Subscription.h"
#include "ui/panels/PanelBase.h"

namespace platform::ui {
class Button;
class ScrollRect;
}  // namespace platform::ui

namespace brickvale {

// The research panel: the common researches of the current city by tier, and the epic researches,
// on two tabs. It opens on the common tab.
class UpgradesPanel : public PanelBase {
 public:
  static inline UpgradesPanel* Instance = nullptr;

  platform::Handle<platform::ui::ScrollRect> commonScrollRect;
  platform::Handle<platform::ui::ScrollRect> epicScrollRect;
  platform::Handle<platform::ui::Button> commonButton;
  platform::Handle<platform::ui::Button> epicButton;
  platform::Handle<platform::ui::Button> _closeButton;

  // Opens on the common tab (or closes, when open: the HUD button toggles it).
  void Show() override;
  void ShowCommonUpgrades();
  void ShowEpicUpgrades();
  // Closes; the research badge counts from what the player has just seen.
  void Hide() override;

  bool showingEpic() const { return _showingEpic; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SelectTab(bool epic);

  bool _showingEpic = false;
  platform::Subscription _onCommon;
  platform::Subscription _onEpic;
  platform::Subscription _onClose;
};

}  // namespace brickvale
