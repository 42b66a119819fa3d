/*
 * Fills one research cell and turns presses on its button into bought levels. Setup stores the ID,
 * SetUp redraws the whole cell from the live record, and SetButton redraws only the button's
 * state, which a coroutine repeats while the cell is enabled. Taps and holds meet in BuyLevel,
 * which notes the time of the attempt and then calls SetUp, so a new level shows at once. Holds
 * are paced by lastUpgrade and _currentUpgradeInterval: release puts the interval back to its
 * start, and disabling resets both.
 */
#include "ui/research/UpgradeElement.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "economy/CityManager.h"
#include "economy/GoldManager.h"
#include "foundation/MyValues.h"
#include "foundation/NumbersTools.h"
#include "foundation/SpriteFont.h"
#include "foundation/Sprites.h"
#include "platform/Log.h"
#include "platform/TaskWaits.h"
#include "platform/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/IconSheet.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/Upgrade.h"
#include "progression/UpgradesManager.h"
#include "ui/panels/SmallPanel.h"
#include "ui/panels/UISelectableEx.h"

namespace brickvale {
namespace {

// Falls back on the literal name while there is no Sprites instance.
std::string SpriteName(std::string Sprites::*field, const char* name) {
  return Sprites::Instance ? Sprites::Instance->*field : std::string(name);
}

// The research's own picture when the sheet has it, else the sheet's research picture.
std::string PictureOf(const Upgrade& upgrade, bool isEpic) {
  // The manager is used unchecked: SetUp comes here only after upgrade() has returned a record,
  // which needs a live manager.
  std::string icon = UpgradesManager::instance->IconByUpgrade(upgrade.ID, isEpic);
  if (!icon.empty() && platform::ui::IconSheet::ForName(icon)) return icon;
  return isEpic ? SpriteName(&Sprites::EpicResearch, "EpicResearch")
                : SpriteName(&Sprites::Research, "Research");
}

template <typename T>
void SetText(const platform::Handle<T>& label, std::string text) {
  if (T* found = label.Get()) found->SetText(std::move(text));
}

void Show(const platform::Handle<platform::GameObject>& object, bool shown) {
  if (platform::GameObject* found = object.Get()) found->SetActive(shown);
}

}  // namespace

void UpgradeElement::Awake() {
  // Held from Awake to OnDestroy, unlike the press subscriptions, which last only while the cell
  // is enabled. An inactive cell skips the redraw, since OnEnable draws a bound cell when it is
  // next shown.
  _onCityLoaded = CityManager::CityLoaded.Subscribe([this] {
    if (gameObject().activeInHierarchy()) SetUp();
  });
}

void UpgradeElement::OnDestroy() {
  _onCityLoaded.Reset();
}

void UpgradeElement::OnEnable() {
  // Searched for only while the handle is empty, so a detector that is already set is kept.
  if (!_uiSelectableExtension) {
    if (auto* found = gameObject().GetComponentInChildren<tessel::ui::UISelectableEx>(true))
      _uiSelectableExtension = *found;
  }
  if (tessel::ui::UISelectableEx* detector = _uiSelectableExtension.Get()) {
    _onPress = detector->OnButtonPress.Subscribe([this](auto) { OnTapUpgrade(); });
    _onHeld = detector->OnButtonHeld.Subscribe([this](auto) { OnHoldUpgrade(); });
    _onRelease = detector->OnButtonRelease.Subscribe([this](auto) { OnReleaseUpgrade(); });
  }
  _refresh = StartCoroutine(RefreshLoop());
  _refreshing = true;
  // An unbound cell has an ID of -1 and would only log a line.
  if (_upgradeId >= 0) SetUp();
}

void UpgradeElement::OnDisable() {
  // The flag keeps StopCoroutine from being called with a handle that no coroutine was started
  // for.
  if (_refreshing) StopCoroutine(_refresh);
  _refreshing = false;
  // A cell hidden in the middle of a hold gets no release through its dropped subscription, so the
  // pace is reset here too.
  _currentUpgradeInterval = startUpgradeInterval;
  lastUpgrade = 0.0;
  _onPress.Reset();
  _onHeld.Reset();
  _onRelease.Reset();
}

platform::Task UpgradeElement::RefreshLoop() {
  while (true) {
    // Waits before the first refresh, because OnEnable has already drawn a bound cell.
    co_await platform::WaitForSeconds(kRefreshSeconds);
    SetButton();
  }
}

Upgrade* UpgradeElement::upgrade() const {
  UpgradesManager* upgrades = UpgradesManager::instance;
  if (!upgrades || _upgradeId < 0) return nullptr;
  return _isEpicUpgrade ? upgrades->EpicUpgradeById(_upgradeId) : upgrades->CommonUpgradeById(_upgradeId);
}

void UpgradeElement::Setup(const Upgrade& research, bool isEpic) {
  _upgradeId = research.ID;
  _isEpicUpgrade = isEpic;
  SetUp();
}

void UpgradeElement::SetUp() {
  const Upgrade* research = upgrade();
  if (!research) {
    platform::Log::Line("[UpgradeElement] upgrade null, epic=" +
                        std::string(_isEpicUpgrade ? "True" : "False"));
    return;
  }
  const bool hidden = _isEpicUpgrade && research->Level == 0;
  if (hidden) {
    // Not found yet: the research is a surprise of the special parcels.
    if (_canvasGroup) _canvasGroup->SetAlpha(0.8f);
    SetText(_desctiptionText, "Can be found in special parcels");
    SetText(_nameText, "Unknown research");
    SetText(_benefitText, "");
    if (_levelUtilizationBar) _levelUtilizationBar->SetFillAmount(0.0f);
    Show(_upgradeButton, false);
    SetText(_levelText, "...");
    if (_upgradeImage) _upgradeImage->SetSprite(SpriteName(&Sprites::QuestionMark, "QuestionMark"));
    Show(_lockedImage, true);
  } else {
    Show(_lockedImage, false);
    if (_canvasGroup) _canvasGroup->SetAlpha(1.0f);
    SetText(_desctiptionText, research->Description);
    SetText(_nameText, research->Name);
    // An empty benefit at level 0 lets FitTopLine give the name the whole line.
    SetText(_benefitText, research->Level == 0 ? std::string() : research->BenefitString());
    std::string cost(_isEpicUpgrade ? SpriteFont::GOLD : SpriteFont::MONEY);
    // An epic research shows its plain cost in gold, a common one its reduced cost in money.
    cost +=
        NumbersTools::FormatShort(_isEpicUpgrade ? research->UpgradeCost() : research->UpgradeCostReduced());
    const bool complete = research->Level >= research->MaxLevel;
    SetText(_costText, complete ? std::string("MAX") : cost);
    if (_levelUtilizationBar) {
      // Level 5 of 20 fills 0.25 of the bar. A MaxLevel of 0 counts as full, which avoids a
      // division by zero, and the clamp below holds a level above the maximum at 1.
      const double share =
          research->MaxLevel > 0 ? static_cast<double>(research->Level) / research->MaxLevel : 1.0;
      _levelUtilizationBar->SetFillAmount(static_cast<float>(std::clamp(share, 0.0, 1.0)));
    }
    std::string level = "x";  // built piecewise: "x" + to_string trips GCC 12's -O3 warnings
    level += std::to_string(research->Level);
    SetText(_levelText, std::move(level));
    if (_upgradeImage) _upgradeImage->SetSprite(PictureOf(*research, _isEpicUpgrade));
  }
  // Must follow the label texts set in both branches, since it measures them.
  FitTopLine();
  SetButton();
}

std::pair<float, float> UpgradeElement::SplitTopLine(float lineWidth, float nameWidth, float benefitWidth) {
  lineWidth = std::max(lineWidth, 0.0f);
  nameWidth = std::max(nameWidth, 0.0f);
  benefitWidth = std::max(benefitWidth, 0.0f);
  if (benefitWidth == 0.0f) return {lineWidth, 0.0f};
  const float room = std::max(lineWidth - kTopLineGap, 0.0f);
  // On a line of 400 the room is 384 after the gap. A name of 200 and a benefit of 100 fit, so the
  // name gets 284 and the benefit its 100.
  if (nameWidth + benefitWidth <= room) return {room - benefitWidth, benefitWidth};
  // A name of 300 and a benefit of 212 want 512 of 384, so the factor is 0.75 and they get 225 and
  // 159. The sum is above zero here, because a zero benefit has already returned.
  const float factor = room / (nameWidth + benefitWidth);
  return {nameWidth * factor, benefitWidth * factor};
}

void UpgradeElement::FitTopLine() {
  platform::ui::Text* name = _nameText.Get();
  platform::ui::Text* benefit = _benefitText.Get();
  // A top line width of zero or less leaves both labels as they are laid out.
  if (!name || !benefit || _topLineWidth <= 0.0f) return;
  // Wanted widths at the labels' own sizes; best fit then shrinks the type to the widths given.
  const auto [nameWidth, benefitWidth] = SplitTopLine(
      _topLineWidth, name->preferredWidth(), benefit->text().empty() ? 0.0f : benefit->preferredWidth());
  platform::ui::RectTransform& nameRect = name->rectTransform();
  // Only the width and the horizontal position change; each label keeps its own height and
  // vertical position.
  nameRect.SetSizeDelta({nameWidth, nameRect.sizeDelta().y});
  nameRect.SetAnchoredPosition({_topLineLeft, nameRect.anchoredPosition().y});
  platform::ui::RectTransform& benefitRect = benefit->rectTransform();
  benefitRect.SetSizeDelta({benefitWidth, benefitRect.sizeDelta().y});
  benefitRect.SetAnchoredPosition(
      {_topLineLeft + _topLineWidth - benefitWidth, benefitRect.anchoredPosition().y});
}

void UpgradeElement::SetButton() {
  // Looked up on every call, so the loop's refreshes follow a record replaced since the last one.
  const Upgrade* research = upgrade();
  UpgradesManager* upgrades = UpgradesManager::instance;
  if (!research || !upgrades) return;
  const bool complete = research->Level >= research->MaxLevel;
  Show(_completedImage, complete);
  if (_isEpicUpgrade) {
    // No picture, but still the button's tap target.
    if (_buttonImage) _buttonImage->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    // Level 0 is a research not found yet, so an epic button shows from level 1 up to the last
    // level before the maximum.
    const bool forSale = research->Level > 0 && !complete;
    Show(_upgradeButton, forSale);
    if (_uiSelectableExtension)
      _uiSelectableExtension->SetInteractable(forSale && research->UpgradeCost() > 0.0);
    return;
  }
  const bool affordable = upgrades->CanUpgradeCommon(*research);
  if (_buttonImage) {
    _buttonImage->SetSprite(
        affordable ? SpriteName(&Sprites::ButtonSmallYellow, "ButtonSmallYellow")
                   : SpriteName(&Sprites::ButtonSmallYellosDisabled, "ButtonSmallYellosDisabled"));
    _buttonImage->SetColor(affordable ? MyValues::ButtonNormalColor : MyValues::ButtonDisabledColor);
  }
  Show(_upgradeButton, !complete);
  // A common button stays pressable when money is short; only its sprite and colour show that. The
  // press still reaches BuyLevel.
  if (_uiSelectableExtension) _uiSelectableExtension->SetInteractable(!complete);
}

void UpgradeElement::OnTapUpgrade() {
  // No interval check, so each tap tries a purchase. It also notes the time, so a hold that
  // follows waits the start interval first.
  BuyLevel();
}

void UpgradeElement::OnHoldUpgrade() {
  const double now = platform::Time::time();
  if (now < lastUpgrade + _currentUpgradeInterval) return;
  BuyLevel();
  // The wait shrinks from 0.25 to 0.16 and then stays at 0.09, as the next step would give 0.07.
  // It shrinks after a refused purchase too.
  _currentUpgradeInterval = std::max(_currentUpgradeInterval - minUpgradeInterval, minUpgradeInterval);
}

void UpgradeElement::OnReleaseUpgrade() {
  _currentUpgradeInterval = startUpgradeInterval;
}

void UpgradeElement::BuyLevel() {
  Upgrade* research = upgrade();
  UpgradesManager* upgrades = UpgradesManager::instance;
  if (!research || !upgrades) return;
  // Noted before the outcome is known, so refused attempts are spaced out like successful ones.
  lastUpgrade = platform::Time::time();
  if (_isEpicUpgrade) {
    // Price and shortage are worked out before the attempt, from the level and gold it starts
    // with. A cost of 10.2 counts as 11. The popup's number is capped at the int32_t maximum,
    // because converting a larger double would be undefined.
    const double price = std::ceil(research->UpgradeCost());
    const bool goldShort = research->Level < research->MaxLevel && GoldManager::instance &&
                           price > static_cast<double>(GoldManager::instance->Gold);
    // Once, not at every repeat of a held button.
    if (!upgrades->BuyEpic(*research) && goldShort && SmallPanel::Instance &&
        !SmallPanel::Instance->IsShown())
      SmallPanel::Instance->ShowNotEnoughGold(
          static_cast<int32_t>(std::min(price, static_cast<double>(std::numeric_limits<int32_t>::max()))),
          _upgradeButton.Get());
  } else {
    upgrades->UpgradeCommon(*research);
  }
  // Redraws after a refusal as well, so the cell matches the record either way.
  SetUp();
}

}  // namespace brickvale
