/*
 * Puts a round picture button on a holder in the HUD, hooks it to the settings panel, and hides it
 * while the first tutorial is pending. Build makes the parts; Start launches a coroutine that
 * waits for the game manager, looks at the tutorial one frame later, and either ends there or
 * polls until the tutorial is over.
 */
#include "ui/settings/SettingsIcon.h"

#include <optional>

#include "economy/GameManager.h"
#include "platform/TaskWaits.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"
#include "progression/TutorialProgress.h"
#include "ui/hud/HudIconArt.h"
#include "ui/panels/PanelOpenButton.h"
#include "ui/settings/SettingsPanel.h"

namespace brickvale {

SettingsIcon& SettingsIcon::Build(platform::GameObject& hud, SettingsPanel& panel) {
  platform::ui::RectTransform& holder = platform::ui::UiBuilder::CreateRect(hud, "SettingsButtonHolder");
  holder.Place({0.0f, 0.0f}, kOffset, {kDiameter, kDiameter});
  const HudIconArt::PictureButton button = HudIconArt::RoundPictureButton(
      holder.gameObject(), "SettingsButton", {0.5f, 0.5f}, {}, kDiameter, "Settings", 96.0f);
  button.button.gameObject().AddComponent<PanelOpenButton>()._panel = panel;
  auto& icon = holder.gameObject().AddComponent<SettingsIcon>();
  icon._button = button.group;
  return icon;
}

void SettingsIcon::Start() {
  StartCoroutine(WaitForTutorial());
}

platform::Task SettingsIcon::WaitForTutorial() {
  co_await platform::WaitUntil([] { return GameManager::instance != nullptr; });
  co_await platform::NextFrame{};
  // An empty optional differs from true as well, so both "not pending" and "cannot tell" end the
  // task here, with the button left showing.
  if (TutorialProgress::FirstTutorialPending() != true) co_return;
  if (_button) _button->SetActive(false);
  // Ticks while no city is loaded tell nothing, and are passed over.
  while (TutorialProgress::FirstTutorialPending() != false) co_await platform::NextSlowStep{};
  if (_button) _button->SetActive(true);
}

}  // namespace brickvale
