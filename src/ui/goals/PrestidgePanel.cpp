/*
 * Shows what a prestige is worth and starts one. Data runs one way: Current copies the managers'
 * figures into a State, TextsOf turns that into strings without touching a manager, and SetUp
 * writes them to whichever widgets are assigned. Show does this before each opening, while the
 * button's click goes to Prestidge, which asks the manager again before it acts.
 */
#include "ui/goals/PrestidgePanel.h"

#include "economy/CityManager.h"
#include "foundation/NumbersTools.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/PrestidgeManager.h"
#include "progression/UpgradesManager.h"

namespace brickvale {
namespace {

std::string Plain(double value) {
  return NumbersTools::FormatedShortTextWithoutDecimals(value);
}

}  // namespace

PrestidgePanel::Texts PrestidgePanel::TextsOf(const State& state) {
  Texts texts;
  texts.points = "<sprite=21>" + Plain(state.points);
  // With 120 points at 2 percent each, 240 goes to Plain and the line offers a bonus of 240
  // percent.
  texts.earningBonus = "EARNINGS BONUS: +" + Plain(state.points * state.pointPercent) + "%";
  texts.description = "Each <sprite=21> gives your city a <#FFC542FF>+" + Plain(state.pointPercent) +
                      "%</color> earning bonus.\nWhen you prestige you restart at " + state.firstCityName +
                      " but keep: <sprite=25>, <sprite=13>, <sprite=21>";
  // Only the button's two lines depend on this; the three texts above are filled either way.
  if (!state.available) {
    texts.caption = "Prestige unavailable";
    texts.pointsLine = "Come back later";
    return texts;
  }
  texts.caption = "Prestige and collect";
  texts.pointsLine = "<sprite=21>" + Plain(state.collect);
  // Shows the research bonus as a separate extra: collect 50 and collectWithBonus 60 add 10 in
  // brackets. A factor of 1.0, the default, leaves the part out.
  if (state.bonusFactor > 1.01)
    texts.pointsLine += "  <size=70%>(+<sprite=21>" + Plain(state.collectWithBonus - state.collect) + ")";
  return texts;
}

PrestidgePanel::State PrestidgePanel::Current() {
  State state;
  // Without the manager, available stays false, so SetUp greys the button out too.
  if (const PrestidgeManager* prestige = PrestidgeManager::instance) {
    state.points = prestige->PrestigePoints;
    state.pointPercent = prestige->PrestigePointPercentValue();
    state.collect = prestige->CalculatePrestidgeCollect();
    state.collectWithBonus = prestige->PrestigePointsToCollectWithBonus();
    state.available = prestige->PrestigeAvailable();
  }
  if (const CityManager* cities = CityManager::instance; cities && !cities->Cities.empty())
    state.firstCityName = cities->Cities.front().Name;
  if (const UpgradesManager* upgrades = UpgradesManager::instance)
    state.bonusFactor = upgrades->E_MorePrestigeWhenPrestige.Value;
  return state;
}

void PrestidgePanel::Awake() {
  Instance = this;
}

void PrestidgePanel::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

// The builder assigns prestidgeButton after adding this component, so the subscription waits for
// Start instead of Awake.
void PrestidgePanel::Start() {
  if (prestidgeButton) _onButton = prestidgeButton->onClick.Subscribe([this] { Prestidge(); });
}

void PrestidgePanel::SetUp() {
  const State state = Current();
  const Texts texts = TextsOf(state);
  if (prestidgePointsText) prestidgePointsText->SetText(texts.points);
  if (earningBonusText) earningBonusText->SetText(texts.earningBonus);
  if (descriptionText) descriptionText->SetText(texts.description);
  if (_prestigeAndCollectButtonText) _prestigeAndCollectButtonText->SetText(texts.caption);
  if (_prestigepointsButtonText) _prestigepointsButtonText->SetText(texts.pointsLine);
  if (prestidgeButton) prestidgeButton->SetInteractable(state.available);
}

void PrestidgePanel::Show() {
  SetUp();
  PanelBase::Show();
}

void PrestidgePanel::Prestidge() {
  PrestidgeManager* prestige = PrestidgeManager::instance;
  if (!prestige || !prestige->PrestigeAvailable()) return;
  // Locked before the panel closes, so the button takes no second press on the way out; the next
  // SetUp sets it again from the manager.
  if (prestidgeButton) prestidgeButton->SetInteractable(false);
  Hide();
  prestige->Prestige();
}

}  // namespace brickvale
