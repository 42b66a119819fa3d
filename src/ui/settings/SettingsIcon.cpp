#include "ui/settings/SettingsIcon.h"

#include <optional>

#include "economy/GameManager.h"
#include "platform/TaskWaits.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"
#include "progression/TutorialProgress.h"
#include "ui/panels/PanelOpenButton.h"
#include "ui/panels/PanelParts.h"
#include "ui/panels/UiPalette.h"
#include "ui/settings/SettingsPanel.h"

namespace brickvale {

SettingsIcon& SettingsIcon::Build(platform::GameObject& hud, SettingsPanel& panel) {
  platform::ui::RectTransform& holder = platform::ui::UiBuilder::CreateRect(hud, "SettingsButtonHolder");
  holder.Place({0.0f, 0.0f}, kOffset, {kDiameter, kDiameter});
  platform::ui::RectTransform& group =
      platform::ui::UiBuilder::CreateRect(holder.gameObject(), "SettingsButtonGroup");
  group.Stretch();
  platform::ui::Image& shadow =
      platform::ui::UiBuilder::CreateImage(group.gameObject(), "SettingsButtonShadow", {0.5f, 0.5f},
                                           {0.0f, -6.0f}, {kDiameter, kDiameter}, UiPalette::kShadow);
  shadow.SetShape(platform::ui::ShapeKind::Circle, kDiameter / 2.0f);
  shadow.SetType(platform::ui::Image::Type::Sliced);
  shadow.SetRaycastTarget(false);
  platform::ui::Button& button = platform::ui::UiBuilder::CreateButton(
      group.gameObject(), "SettingsButton", {0.5f, 0.5f}, {}, {kDiameter, kDiameter}, UiPalette::kCream);
  auto* face = button.GetComponent<platform::ui::Image>();
  face->SetShape(platform::ui::ShapeKind::Circle, kDiameter / 2.0f);
  face->SetType(platform::ui::Image::Type::Sliced);
  PanelParts::Picture(button.gameObject(), "SettingsButtonIcon", {0.5f, 0.5f}, {}, 96.0f, "Settings");
  button.gameObject().AddComponent<PanelOpenButton>()._panel = panel;
  auto& icon = holder.gameObject().AddComponent<SettingsIcon>();
  icon._button = group.gameObject();
  return icon;
}

void SettingsIcon::Start() {
  StartCoroutine(WaitForTutorial());
}

platform::Task SettingsIcon::WaitForTutorial() {
  co_await platform::WaitUntil([] { return GameManager::instance != nullptr; });
  co_await platform::NextFrame{};
  if (TutorialProgress::FirstTutorialPending() != true) co_return;
  if (_button) _button->SetActive(false);
  // Ticks while no city is loaded tell nothing, and are passed over.
  while (TutorialProgress::FirstTutorialPending() != false) co_await platform::NextSlowStep{};
  if (_button) _button->SetActive(true);
}

}  // namespace brickvale
