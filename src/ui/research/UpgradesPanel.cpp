/*
 * Switches the research panel between its common and epic lists. The tab buttons and Show all go
 * through SelectTab, which sets the flag, the lists and the buttons together so they cannot
 * disagree.
 */
#include "ui/research/UpgradesPanel.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "ui/research/ResearchIcon.h"

namespace brickvale {

void UpgradesPanel::Awake() {
  Instance = this;
  if (commonButton) _onCommon = commonButton->onClick.Subscribe([this] { ShowCommonUpgrades(); });
  if (epicButton) _onEpic = epicButton->onClick.Subscribe([this] { ShowEpicUpgrades(); });
  if (_closeButton) _onClose = _closeButton->onClick.Subscribe([this] { Hide(); });
}

void UpgradesPanel::OnDestroy() {
  _onCommon.Reset();
  _onEpic.Reset();
  _onClose.Reset();
  // Cleared only if it still points here, so a panel that has since taken over stays registered.
  if (Instance == this) Instance = nullptr;
}

void UpgradesPanel::Show() {
  // Each opening starts on the common tab, whichever was shown last.
  SelectTab(false);
  PanelBase::Show();
}

void UpgradesPanel::ShowCommonUpgrades() {
  SelectTab(false);
}

void UpgradesPanel::ShowEpicUpgrades() {
  SelectTab(true);
}

void UpgradesPanel::SelectTab(bool epic) {
  _showingEpic = epic;
  if (commonScrollRect) commonScrollRect->gameObject().SetActive(!epic);
  if (epicScrollRect) epicScrollRect->gameObject().SetActive(epic);
  // The tab shown is the one that cannot be pressed.
  if (commonButton) commonButton->SetInteractable(epic);
  if (epicButton) epicButton->SetInteractable(!epic);
}

void UpgradesPanel::Hide() {
  // Asked before the base call, so the count is taken only when a shown panel closes, not on a
  // repeated Hide.
  if (!hidden()) ResearchIcon::Counter = ResearchIcon::CalculateResearchCount();
  PanelBase::Hide();
}

}  // namespace brickvale
