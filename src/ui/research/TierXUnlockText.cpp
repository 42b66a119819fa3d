/*
 * Keeps a tier's label and fade in step with the number of common researches done. Setup, enabling
 * and each upgrade event end in SetText, which works everything out afresh from UpgradesManager,
 * so no earlier result is carried over.
 */
#include "ui/research/TierXUnlockText.h"

#include <string>

#include "foundation/SpriteFont.h"
#include "platform/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "progression/UpgradesManager.h"

namespace brickvale {

void TierXUnlockText::Setup(int32_t tierNumber, platform::ui::CanvasGroup* canvasGroup) {
  TierNumber = tierNumber;
  TierCanvasGroup = canvasGroup;
  SetText();
}

void TierXUnlockText::OnEnable() {
  _onUpgrade = UpgradesManager::OnUpgrade.Subscribe([this] { SetText(); });
  SetText();
}

void TierXUnlockText::OnDisable() {
  _onUpgrade.Reset();
}

void TierXUnlockText::SetText() {
  platform::ui::CanvasGroup* group = TierCanvasGroup.Get();
  UpgradesManager* upgrades = UpgradesManager::instance;
  // Without a group or a manager the label and the fade stay as they were.
  if (!group || !upgrades) return;
  const int32_t needed = upgrades->ResearchesNeededToUnlockTier(TierNumber);
  const bool open = upgrades->CommonUpgradesDone >= needed;
  if (platform::ui::Text* label = UnlockText.Get()) {
    label->gameObject().SetActive(!open);
    if (!open) {
      // Never below 1 here: with 10 needed and 7 done it reads 3.
      std::string text = std::to_string(needed - upgrades->CommonUpgradesDone);
      text += SpriteFont::RESEARCH;
      text += " TO UNLOCK";
      label->SetText(std::move(text));
    }
  }
  group->SetAlpha(open ? 1.0f : kLockedAlpha);
}

}  // namespace brickvale
