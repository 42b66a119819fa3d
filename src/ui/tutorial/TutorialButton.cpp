#include "ui/tutorial/TutorialButton.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"
#include "progression/TutorialProgress.h"
#include "ui/panels/PanelArt.h"
#include "ui/panels/PanelOpenButton.h"
#include "ui/panels/PanelParts.h"
#include "ui/panels/UiPalette.h"
#include "ui/tutorial/TutorialInfoPanel.h"

namespace brickvale {

void TutorialButton::OnEnable() {
  ShowSprite(tutorialInfoSprite);
  _onStepCompleted = TutorialProgress::OnTutorialStepCompleted.Subscribe([this] { ShowCompletionSprite(); });
}

void TutorialButton::OnDisable() {
  _onStepCompleted = {};
}

void TutorialButton::ShowCompletionSprite() {
  ShowSprite(completionSprite);
}

void TutorialButton::ShowTutorialDoneSprite() {
  ShowSprite(tutorialDoneSprite);
}

void TutorialButton::DeactivateTutorialButton() {
  gameObject().SetActive(false);
}

void TutorialButton::ShowSprite(const std::string& sprite) {
  if (platform::ui::Image* image = tutorialIconImage.Get()) image->SetSprite(sprite);
}

TutorialButton& TutorialButton::Build(platform::GameObject& hud, TutorialInfoPanel& panel) {
  platform::ui::RectTransform& group = platform::ui::UiBuilder::CreateRect(hud, "TutorialButtonGroup");
  group.Place({0.0f, 0.0f}, kOffset, {kDiameter, kDiameter});
  platform::ui::Image& shadow =
      platform::ui::UiBuilder::CreateImage(group.gameObject(), "TutorialButtonShadow", {0.5f, 0.5f},
                                           {0.0f, -6.0f}, {kDiameter, kDiameter}, UiPalette::kShadow);
  shadow.SetShape(platform::ui::ShapeKind::Circle, kDiameter / 2.0f);
  shadow.SetType(platform::ui::Image::Type::Sliced);
  shadow.SetRaycastTarget(false);
  platform::ui::Button& button = platform::ui::UiBuilder::CreateButton(
      group.gameObject(), "TutorialButton", {0.5f, 0.5f}, {}, {kDiameter, kDiameter}, UiPalette::kCream);
  auto* face = button.GetComponent<platform::ui::Image>();
  face->SetShape(platform::ui::ShapeKind::Circle, kDiameter / 2.0f);
  face->SetType(platform::ui::Image::Type::Sliced);
  button.gameObject().AddComponent<PanelOpenButton>()._panel = panel;

  platform::ui::Image& icon = PanelParts::Picture(button.gameObject(), "TutorialButtonIcon", {0.5f, 0.5f}, {},
                                                  100.0f, "QuestionMark");
  auto& tutorial = group.gameObject().AddComponent<TutorialButton>();
  tutorial.tutorialIconImage = icon;
  tutorial.tutorialInfoSprite = "QuestionMark";
  tutorial.completionSprite = "Done";
  tutorial.tutorialDoneSprite = "Trophy";
  // Its first enable may have come before the pictures were set.
  tutorial.ShowSprite(tutorial.tutorialInfoSprite);
  return tutorial;
}

}  // namespace brickvale
