/*
 * Draws one day's cell and handles its tap. Refresh asks the manager for the day's status, LookOf
 * turns that status into a Look, and Refresh applies it to whichever parts are set. It runs on
 * enabling and on the reward-collected event. A tap goes through GiveReward, which leaves the
 * redrawing to that event.
 */
#include "ui/daily/DailyRewardElement.h"

#include <string>

#include "foundation/Colors.h"
#include "foundation/Sprites.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/audio/SfxManager.h"
#include "ui/panels/ButtonAnimation.h"
#include "ui/panels/PanelArt.h"
#include "ui/panels/UiPalette.h"

namespace brickvale {
namespace {

constexpr platform::Color kDailyIconWhite{1.0f, 1.0f, 1.0f, 1.0f};
// A special day without the registry: a light sky blue, on which the gifts' coloured pictures and
// the ink of the texts both read.
constexpr platform::Color kDailySpecialFallback{0.64f, 0.82f, 0.97f, 1.0f};

// The colour helpers look the registry up on each call, so a cell drawn before it exists gets its
// colours at a later Refresh.
platform::Color DailyNormalColour() {
  return Colors::Instance ? Colors::Instance->NormalRewardColor : PanelArt::kRow;
}
platform::Color DailyAvailableColour() {
  return Colors::Instance ? Colors::Instance->AvailableRewardColor : UiPalette::kGold;
}
platform::Color DailySpecialColour() {
  return Colors::Instance ? Colors::Instance->SpecialRewardColor : kDailySpecialFallback;
}
platform::Color DailyTextColour() {
  return Colors::Instance ? Colors::Instance->Text : UiPalette::kInk;
}

void DailyShowObject(const platform::Handle<platform::GameObject>& object, bool shown) {
  if (platform::GameObject* found = object.Get()) found->SetActive(shown);
}

}  // namespace

// Being special matters only for a day still to come: Afterward gives the special colour and the
// gift's picture when special, the normal colour and a question mark when not. A collected special
// day looks like any other collected one.
DailyRewardElement::Look DailyRewardElement::LookOf(ICRewardStatus status, bool special) {
  switch (status) {
    case ICRewardStatus::Collected:
      return {true, 0.5f, true, DailyNormalColour(), false};
    case ICRewardStatus::Available:
      return {false, 1.0f, true, DailyAvailableColour(), true};
    case ICRewardStatus::Afterward:
      break;
  }
  return {false, 0.8f, special, special ? DailySpecialColour() : DailyNormalColour(), false};
}

void DailyRewardElement::Awake() {
  if (platform::ui::Button* button = _button.Get())
    _onClick = button->onClick.Subscribe([this] { GiveReward(); });
}

void DailyRewardElement::OnEnable() {
  _onRewardCollected = DailyRewardManager::OnRewardCollected.Subscribe([this] { Refresh(); });
  // Collections made while the cell was disabled were not heard, so it catches up here.
  Refresh();
}

void DailyRewardElement::OnDisable() {
  _onRewardCollected.Reset();
}

void DailyRewardElement::OnDestroy() {
  _onClick.Reset();
}

void DailyRewardElement::Refresh() {
  const DailyRewardManager* daily = DailyRewardManager::Instance;
  if (!daily) return;
  const Look look = LookOf(daily->StatusByDay(_day), _reward.Special);
  // Days count from 0 in the data and from 1 on screen: _day 0 reads "Day 1".
  if (platform::ui::Text* day = _dayText.Get()) day->SetText("Day " + std::to_string(_day + 1));
  DailyShowObject(_doneImage, look.done);
  if (platform::ui::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(look.alpha);
  if (platform::ui::Text* top = _topText.Get()) top->SetText(look.shown ? _reward.ShortString() : "unknown");
  if (platform::ui::Image* icon = _icon.Get()) {
    if (look.shown) {
      icon->SetSprite(_reward.Icon());
      // White leaves the picture's own colours as they are, while the question mark takes the text
      // colour. Both branches set it, since a cell that turns from unknown to shown would
      // otherwise keep the question mark's tint.
      icon->SetColor(kDailyIconWhite);
    } else {
      icon->SetSprite(Sprites::Instance ? Sprites::Instance->QuestionMark : std::string("QuestionMark"));
      icon->SetColor(DailyTextColour());
    }
  }
  if (platform::ui::Image* cell = _cellImage.Get()) cell->SetColor(look.cell);
  if (ButtonAnimation* animation = _butonAnimation.Get()) animation->SetEnabled(look.highlighted);
  DailyShowObject(_border, look.highlighted);
  DailyShowObject(_sunburst, look.highlighted);
}

void DailyRewardElement::GiveReward() {
  DailyRewardManager* daily = DailyRewardManager::Instance;
  if (!daily) return;
  // The status is asked for again at the tap instead of being taken from the last drawn look. The
  // manager's GiveReward is not told a day, so this check is what ties the gift to this cell.
  if (daily->StatusByDay(_day) != ICRewardStatus::Available) {
    if (SfxManager::Instance) SfxManager::Instance->UIResearchUnable.Play();
    return;
  }
  if (SfxManager::Instance) SfxManager::Instance->UIButtonTouch.Play();
  daily->GiveReward();
}

}  // namespace brickvale
