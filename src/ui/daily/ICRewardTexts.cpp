#include "ui/daily/ICRewardTexts.h"

#include <string>

#include "platform/Log.h"
#include "platform/TaskWaits.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "progression/ICReward.h"
#include "ui/panels/PanelParts.h"
#include "ui/panels/UiPalette.h"

namespace brickvale {
namespace {

constexpr float kRewardTextHeight = 84.0f;
constexpr float kRewardTextPadding = 28.0f;  // each side of the text on its pill

}  // namespace

void ICRewardTexts::Awake() {
  instance = this;
  RewardTextDisplay::instance = this;
  texts.clear();
  for (platform::ui::Text* label : gameObject().GetComponentsInChildren<platform::ui::Text>(true)) {
    texts.emplace_back(*label);
    Shown(*label).SetActive(false);
  }
}

void ICRewardTexts::OnDestroy() {
  if (instance == this) instance = nullptr;
  if (RewardTextDisplay::instance == this) RewardTextDisplay::instance = nullptr;
}

platform::GameObject& ICRewardTexts::Shown(platform::ui::Text& label) const {
  platform::GameObject* shown = &label.gameObject();
  while (shown->Parent() && shown->Parent() != &gameObject()) shown = shown->Parent();
  return *shown;
}

void ICRewardTexts::ShowRewardText(ICReward& reward, platform::Vector2 position) {
  if (texts.empty()) {
    platform::Log::Line("[ICRewardTexts] You have to setup texts first on " + gameObject().name());
    reward.GiveReward(false, false);
    return;
  }
  currentText = (currentText + 1) % static_cast<int>(texts.size());
  // Read before giving: a money reward below 1 is raised to 1 by its text, and given so.
  const std::string text = reward.ToString();
  reward.GiveReward(false, false);
  platform::ui::Text* label = texts[static_cast<size_t>(currentText)].Get();
  if (!label) return;
  label->SetText(text);
  platform::GameObject& shown = Shown(*label);
  // A label taken while still rising starts again from the new place.
  platform::Tweens::KillAll(shown);
  shown.SetActive(true);
  auto* rect = shown.GetComponent<platform::ui::RectTransform>();
  if (!rect) return;
  if (&shown != &label->gameObject() && shown.GetComponent<platform::ui::Image>())
    rect->SetSizeDelta({label->preferredWidth() + 2 * kRewardTextPadding, rect->sizeDelta().y});
  rect->SetPosition(position);
  const platform::Vector3 start = shown.transform().Position();
  platform::Tweens::Move(shown.transform(), {start.x, start.y + kRisePixels, start.z}, kShowSeconds);
  // The hide of an earlier use still comes on its own time, so a label reused within the second
  // may go early.
  StartCoroutine(HideAfterShowing(shown));
}

platform::Task ICRewardTexts::HideAfterShowing(platform::Handle<platform::GameObject> shown) {
  co_await platform::WaitForSeconds(kShowSeconds);
  if (platform::GameObject* object = shown.Get()) object->SetActive(false);
}

ICRewardTexts& ICRewardTexts::Build(platform::GameObject& hud, int labels) {
  platform::ui::RectTransform& layer = platform::ui::UiBuilder::CreateRect(hud, "RewardTexts");
  layer.Stretch();
  for (int i = 0; i < labels; ++i) {
    const std::string name = "RewardText" + std::to_string(i);
    platform::ui::Image& pill =
        PanelParts::Plate(layer.gameObject(), name + "Plate", {0.5f, 0.5f}, {}, {200.0f, kRewardTextHeight},
                          UiPalette::kPlate, kRewardTextHeight / 2.0f);
    // Centred on the pill, whatever width the pill takes for its text.
    PanelParts::Label(pill.gameObject(), name, {0.5f, 0.5f}, {}, {520.0f, kRewardTextHeight - 12.0f}, 56.0f,
                      UiPalette::kLight, platform::ui::HorizontalAlign::Center, true);
  }
  return layer.gameObject().AddComponent<ICRewardTexts>();
}

}  // namespace brickvale
