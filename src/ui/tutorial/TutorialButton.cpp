/*
 * Swaps the picture on a HUD icon and wires that icon to open a panel. Enabling shows the info
 * picture and subscribes to the step-completed event, whose handler swaps in the completion
 * picture. Disabling drops the subscription, so a step completed while the icon is off does not
 * change it, and the next enable starts from the info picture again.
 */
#include "ui/tutorial/TutorialButton.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "progression/TutorialProgress.h"
#include "ui/hud/HudIconArt.h"
#include "ui/panels/PanelOpenButton.h"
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
  // Without an image this does nothing, which covers an enable that runs inside AddComponent,
  // before Build has assigned tutorialIconImage.
  if (platform::ui::Image* image = tutorialIconImage.Get()) image->SetSprite(sprite);
}

TutorialButton& TutorialButton::Build(platform::GameObject& hud, TutorialInfoPanel& panel) {
  const HudIconArt::PictureButton icon = HudIconArt::RoundPictureButton(
      hud, "TutorialButton", {0.0f, 0.0f}, kOffset, kDiameter, "QuestionMark", 100.0f);
  icon.button.gameObject().AddComponent<PanelOpenButton>()._panel = panel;
  auto& tutorial = icon.group.AddComponent<TutorialButton>();
  tutorial.tutorialIconImage = icon.picture;
  tutorial.tutorialInfoSprite = "QuestionMark";
  tutorial.completionSprite = "Done";
  tutorial.tutorialDoneSprite = "Trophy";
  // Its first enable may have come before the pictures were set.
  tutorial.ShowSprite(tutorial.tutorialInfoSprite);
  return tutorial;
}

}  // namespace brickvale
