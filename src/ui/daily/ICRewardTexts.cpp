#include "ui/daily/ICRewardTexts.h"

#include <string>

#include "platform/Log.h"
#include "platform/TaskWaits.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "progression/ICReward.h"
#include "ui/panels/PanelParts.h"
#include "ui/panels/UiPalette.h"

namespace brickvale {

void ICRewardTexts::Awake() {
  instance = this;
  texts.clear();
  for (platform::ui::Text* label : gameObject().GetComponentsInChildren<platform::ui::Text>(true)) {
    texts.emplace_back(*label);
    label->gameObject().SetActive(false);
  }
}

void ICRewardTexts::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void ICRewardTexts::ShowRewardText(ICReward& reward, platform::Vector2 position) {
  if (texts.empty()) {
    platform::Log::Line("[ICRewardTexts] You have to setup texts first on " + gameObject().name());
    reward.GiveReward(false, false);
    return;
  }
  currentText = (currentText + 1) % static_cast<int>(texts.size());
  const platform::Handle<platform::ui::Text>& chosen = texts[static_cast<size_t>(currentText)];
  // Read before giving: a money reward below 1 is raised to 1 by its text, and given so.
  const std::string text = reward.ToString();
  reward.GiveReward(false, false);
  platform::ui::Text* label = chosen.Get();
  if (!label) return;
  label->SetText(text);
  platform::GameObject& object = label->gameObject();
  // A label taken while still rising starts again from the new place.
  platform::Tweens::KillAll(object);
  object.SetActive(true);
  label->rectTransform().SetPosition(position);
  const platform::Vector3 start = object.transform().Position();
  platform::Tweens::Move(object.transform(), {start.x, start.y + kRisePixels, start.z}, kShowSeconds);
  // The hide of an earlier use still comes on its own time, so a label reused within the second
  // may go early.
  StartCoroutine(HideAfterShowing(chosen));
}

platform::Task ICRewardTexts::HideAfterShowing(platform::Handle<platform::ui::Text> label) {
  co_await platform::WaitForSeconds(kShowSeconds);
  if (platform::ui::Text* shown = label.Get()) shown->gameObject().SetActive(false);
}

ICRewardTexts& ICRewardTexts::Build(platform::GameObject& hud, int labels) {
  platform::ui::RectTransform& layer = platform::ui::UiBuilder::CreateRect(hud, "RewardTexts");
  layer.Stretch();
  for (int i = 0; i < labels; ++i) {
    platform::ui::Text& label = PanelParts::Label(layer.gameObject(), "RewardText" + std::to_string(i),
                                                  {0.5f, 0.5f}, {}, {520.0f, 84.0f}, 60.0f, UiPalette::kLight,
                                                  platform::ui::HorizontalAlign::Center, true);
    label.SetAutoSize(true, 32.0f, 60.0f);
  }
  return layer.gameObject().AddComponent<ICRewardTexts>();
}

}  // namespace brickvale
