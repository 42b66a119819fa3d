/*
 * Exercises the research panel in a running city: buying by tap and by hold, what common and epic
 * cells show, tier locks, text fitting, and how the panel behaves across a city change. Tests open
 * the panel through its shared instance, find cells and buttons by object name, and compare them
 * with the upgrade records. Many tests write to a record directly, then have the panel refreshed
 * or reopened so that the cells read it again. Game time moves on just when a test steps it, so
 * waits and intervals can be checked exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "economy/CityFixture.h"
#include "foundation/NumbersTools.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/Mission.h"
#include "progression/MissionsManager.h"
#include "progression/Upgrade.h"
#include "ui/PanelTestSupport.h"
#include "ui/hud/NotificableObject.h"
#include "ui/panels/PanelCommands.h"
#include "ui/panels/SmallPanel.h"
#include "ui/research/PopulateEpicUpgrades.h"
#include "ui/research/ResearchIcon.h"
#include "ui/research/UpgradeElement.h"
#include "ui/research/UpgradesPanel.h"

namespace brickvale::testing {
namespace {

using Support = PanelTestSupport;

class ResearchPanelTest : public CityFixture {
 protected:
  // A failed ASSERT in here leaves this helper alone; the calling test carries on after it.
  void OpenPanel() {
    UpgradesPanel::Instance->Show();
    StepSeconds(0.5);
    ASSERT_EQ(PanelCommands::OpenPanel(), "UpgradesPanel");
  }
  static UpgradeElement& Cell(const std::string& name) {
    platform::GameObject* object = platform::GameObject::Find(name);
    // Only shown objects are found: a missing cell ends the test here rather than crashing it.
    if (!object) throw std::runtime_error("no cell " + name + " is shown");
    return *object->GetComponent<UpgradeElement>();
  }
  // The name must belong to a shown object that carries a CanvasGroup, as neither lookup is
  // checked.
  static float Alpha(const std::string& name) {
    return platform::GameObject::Find(name)->GetComponent<platform::ui::CanvasGroup>()->alpha();
  }
  // The first common research of tier 1, in display order: the one in the tab's first cell.
  static Upgrade& FirstResearch() { return *Cell("Tier1Research1").upgrade(); }
};

TEST_F(ResearchPanelTest, HoldingBuysAtAQuarterSecondThenFasterDownToEveryNinetyMilliseconds) {
  StartGame();
  // Far more money than the levels cost, so timing alone limits how many are bought.
  Game().AddMoney(1e9);
  OpenPanel();
  const Upgrade& research = FirstResearch();
  ASSERT_EQ(research.Level, 0);

  // Game time of every level bought while the button is held.
  auto hold = [&](double seconds) {
    std::vector<double> bought;
    const double start = platform::Time::time();
    int level = research.Level;
    EXPECT_TRUE(Support::Down("Tier1Research1Button"));
    // No step has run since the start time was read, so a level gained by now came from the press
    // itself and is recorded as exactly 0.
    if (research.Level > level) bought.push_back(0.0);
    level = research.Level;
    while (platform::Time::time() - start < seconds) {
      // 1/256 s is exact in binary, so the steps add up without rounding error and a purchase is
      // seen at most one step late.
      Step(1.0 / 256.0);
      if (research.Level > level) bought.push_back(platform::Time::time() - start);
      level = research.Level;
    }
    EXPECT_TRUE(Support::Up("Tier1Research1Button"));
    Step(1.0 / 256.0);
    return bought;
  };
  // Each repeat waits its interval from the last level bought: 0.25 s, 0.16 s, then 0.09 s.
  const std::vector<double> gaps{0.25, 0.16, 0.09, 0.09, 0.09};
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "first hold" : "after a release: from a quarter second again");
    // In steps of 1/256 s the gaps take 64, 41, 24, 24 and 24 steps, 177 in all or about 0.691 s.
    // That fits into 0.70 s, while a further repeat would come at about 0.785 s. A hold therefore
    // buys six levels: the press and five repeats.
    const std::vector<double> bought = hold(0.70);
    ASSERT_EQ(bought.size(), gaps.size() + 1);
    EXPECT_EQ(bought[0], 0.0) << "the press buys at once";
    for (size_t i = 0; i < gaps.size(); ++i) {
      const double gap = bought[i + 1] - bought[i];
      EXPECT_GE(gap, gaps[i] - 1e-9) << i;
      EXPECT_LT(gap, gaps[i] + 1.0 / 256.0 + 1e-9) << i;
    }
    // Letting go resets the interval to its starting value; without that, the second round would
    // begin at the fast rate and buy too many.
    EXPECT_DOUBLE_EQ(Cell("Tier1Research1").currentUpgradeInterval(), UpgradeElement::startUpgradeInterval);
    StepSeconds(1.0);
  }
  // Two holds of six levels each.
  EXPECT_EQ(research.Level, 12);
  EXPECT_EQ(Support::TextOf("Tier1Research1LevelText"), "x12");
}

TEST_F(ResearchPanelTest, HoldingWithoutTheMoneyBuysNothingAndSaysSoEachTime) {
  StartGame();
  OpenPanel();
  const Upgrade& research = FirstResearch();
  // The count is taken before the press so that the difference covers this hold alone.
  const int before = Holding(Sfx().UIResearchUnable);
  ASSERT_TRUE(Support::Down("Tier1Research1Button"));
  // The interval shortens even though nothing is bought. The next repeat would fall at 0.59 s,
  // after the release.
  StepSeconds(0.55);
  ASSERT_TRUE(Support::Up("Tier1Research1Button"));
  EXPECT_EQ(research.Level, 0);
  EXPECT_EQ(Game().Money, 0.0);
  // The press, then the repeats at 0.25 and 0.41 and 0.50 s.
  EXPECT_EQ(Holding(Sfx().UIResearchUnable) - before, 4);
}

TEST_F(ResearchPanelTest, ACommonCellShowsItsLevelPriceAndTheMaximum) {
  StartGame();
  Upgrade& research = *Upgrades().CommonUpgradeById(1);
  // The level is set before the panel opens, so the cell finds it when it is first shown.
  research.SetLevel(3);
  Game().AddMoney(1e9);
  OpenPanel();
  const std::string cell = "Tier1Research1";
  ASSERT_EQ(Cell(cell).upgradeId(), 1) << "display order 1 comes first";
  EXPECT_EQ(Support::TextOf(cell + "Name"), research.Name);
  EXPECT_EQ(Support::TextOf(cell + "LevelText"), "x3");
  EXPECT_EQ(Support::TextOf(cell + "Cost"),
            "<sprite=3>" + NumbersTools::FormatShort(research.UpgradeCostReduced()));
  EXPECT_EQ(Support::TextOf(cell + "Benefit"), research.BenefitString());
  EXPECT_FLOAT_EQ(Cell(cell)._levelUtilizationBar->fillAmount(), 3.0f / research.MaxLevel);

  research.SetLevel(research.MaxLevel);
  // The record was changed behind the cell's back, so the cell is told to read it again.
  Cell(cell).SetUp();
  // Read through the cell's own pointer, since lookup by name finds only shown objects and the
  // button is hidden at the maximum.
  EXPECT_EQ(Cell(cell)._costText->text(), "MAX");
  EXPECT_TRUE(Support::Shown(cell + "Done"));
  EXPECT_FALSE(Support::Shown(cell + "Button"));
}

TEST_F(ResearchPanelTest, ALockedTierSaysHowManyResearchesOpenItAndFades) {
  StartGame();
  OpenPanel();
  const int needed = Upgrades().ResearchesNeededToUnlockTier(2);
  // Keeps the remaining count above zero, so the tier is still locked with three researches done.
  ASSERT_GT(needed, 3);
  Upgrades().CommonUpgradesDone = 3;
  // The counter is written directly, so the upgrade event is fired by hand to make the panel
  // refresh its tiers.
  Upgrades().FireOnUpgrade();
  EXPECT_EQ(Support::TextOf("Tier2Unlock"), std::to_string(needed - 3) + "<sprite=12> TO UNLOCK");
  EXPECT_FLOAT_EQ(Alpha("Tier2"), 0.3f);
  EXPECT_EQ(Support::TextOf("Tier2Title"), "TIER 2");

  // Reaching the needed number exactly is enough to open the tier.
  Upgrades().CommonUpgradesDone = needed;
  Upgrades().FireOnUpgrade();
  EXPECT_FALSE(Support::Shown("Tier2Unlock"));
  EXPECT_FLOAT_EQ(Alpha("Tier2"), 1.0f);
  EXPECT_FALSE(Support::Shown("Tier1Unlock")) << "the first tier is open from the start";
}

TEST(ResearchCellTopLine, TheNameAndTheBenefitShareTheLineAndShrinkAlikeWhenTheyAreLong) {
  const float gap = UpgradeElement::kTopLineGap;
  struct Case {
    const char* what;
    float line, name, benefit, nameGiven, benefitGiven;
  };
  // In the third case both texts want 384, so the common factor is (400 - gap) / 768 and each gets
  // half of what the gap leaves. In the last case the gap alone exceeds the line, and both widths
  // stop at zero instead of turning negative.
  const Case cases[] = {
      {"no benefit: the whole line", 400.0f, 300.0f, 0.0f, 400.0f, 0.0f},
      {"both fit: the name takes the rest", 400.0f, 200.0f, 100.0f, 400.0f - gap - 100.0f, 100.0f},
      {"too long: one factor", 400.0f, 384.0f, 384.0f, (400.0f - gap) / 2.0f, (400.0f - gap) / 2.0f},
      {"a line narrower than the gap", 10.0f, 50.0f, 50.0f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto [name, benefit] = UpgradeElement::SplitTopLine(c.line, c.name, c.benefit);
    EXPECT_FLOAT_EQ(name, c.nameGiven);
    EXPECT_FLOAT_EQ(benefit, c.benefitGiven);
    // The gap counts only when there is a benefit to separate. On a line narrower than the gap,
    // both widths are zero and the gap is the whole sum, hence the larger of the two as the limit.
    EXPECT_LE(name + benefit + (c.benefit > 0.0f ? gap : 0.0f), std::max(c.line, gap) + 1e-3f);
  }
}

TEST_F(ResearchPanelTest, AtTheLongestBenefitsNoNameRunsIntoItsFigureOnEitherScreen) {
  StartGame();
  // The longest figures the researches reach: "+1000%", "+50.0 per min", "+1000 citizens".
  for (Upgrade& research : Upgrades().Upgrades) research.SetLevel(research.MaxLevel);
  for (Upgrade& research : Upgrades().EpicUpgrades) research.SetLevel(research.MaxLevel);
  // The reference size comes last, so a full run leaves the screen at that size.
  const std::pair<int, int> screens[] = {
      {720, 1280}, {platform::Screen::kReferenceWidth, platform::Screen::kReferenceHeight}};
  for (const auto& [width, height] : screens) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    platform::Screen::SetSize(width, height);
    OpenPanel();
    // The common pass taps no tab, so it relies on the panel opening on the common one, also on
    // the second screen after the epic tab was used.
    for (const bool epic : {false, true}) {
      SCOPED_TRACE(epic ? "epic tab" : "common tab");
      if (epic) {
        ASSERT_TRUE(Support::Tap("EpicResearchTab"));
        StepSeconds(0.3);
      }
      // Building the draw lists lays out the texts, so it has to happen before the layouts are
      // read below.
      for (platform::ui::Canvas* canvas : platform::Engine::FindObjectsOfType<platform::ui::Canvas>())
        canvas->BuildDrawList();
      // Skipped cells pass silently, so they are counted against a minimum; otherwise an empty
      // list would satisfy the test.
      int checked = 0;
      for (const UpgradeElement* cell : platform::Engine::FindObjectsOfType<UpgradeElement>()) {
        if (cell->isEpic() != epic || !cell->gameObject().activeInHierarchy()) continue;
        const platform::ui::Text& name = *cell->_nameText;
        const platform::ui::Text& benefit = *cell->_benefitText;
        // Only the cells the list draws are laid out.
        if (name.layoutCount() == 0 || benefit.layoutCount() == 0) continue;
        SCOPED_TRACE(name.text() + " " + benefit.text());
        ASSERT_FALSE(benefit.text().empty());
        EXPECT_FALSE(name.layout().overflow);
        EXPECT_FALSE(benefit.layout().overflow);
        // Compared in screen coordinates, where the right edge of the name must stay strictly left
        // of the benefit.
        EXPECT_LT(name.rectTransform().ScreenRect().XMax(), benefit.rectTransform().ScreenRect().XMin());
        // Shrunk, but still of a size that reads.
        EXPECT_GE(name.layout().sizeScale * name.fontSize(), 24.0f);
        ++checked;
      }
      EXPECT_GE(checked, 5) << "cells drawn and checked";
    }
    UpgradesPanel::Instance->Hide();
    StepSeconds(0.5);
  }
}

// Adds the way to the epic tab and names for the first epic research. Cells there are named by
// record ID, so an ID of 7 would give "EpicResearch7".
class EpicResearch : public ResearchPanelTest {
 protected:
  void OpenEpicTab() {
    OpenPanel();
    ASSERT_TRUE(Support::Tap("EpicResearchTab"));
    StepSeconds(0.2);
    ASSERT_TRUE(UpgradesPanel::Instance->showingEpic());
  }
  static Upgrade& First() { return Upgrades().EpicUpgrades.front(); }
  static std::string FirstCell() { return "EpicResearch" + std::to_string(First().ID); }
};

TEST_F(EpicResearch, NotFoundYetItIsAnUnknownResearchWithoutAButton) {
  StartGame();
  // No level is set beforehand, unlike in the tests below, so the record is still as the game
  // starts it and the cell hides its name.
  OpenEpicTab();
  EXPECT_EQ(Support::TextOf(FirstCell() + "Name"), "Unknown research");
  EXPECT_EQ(Support::TextOf(FirstCell() + "Description"), "Can be found in special parcels");
  EXPECT_EQ(Support::TextOf(FirstCell() + "LevelText"), "...");
  EXPECT_FLOAT_EQ(Alpha(FirstCell()), 0.8f);
  EXPECT_TRUE(Support::Shown(FirstCell() + "Lock"));
  EXPECT_FALSE(Support::Tap(FirstCell() + "Button")) << "nothing to tap";
}

TEST_F(EpicResearch, ATapBuysALevelForItsGoldAndOffersTheShopWhenTheGoldIsShort) {
  StartGame();
  // Level 1 makes the research a found one with a button to tap. The price works out as the base
  // times the multiplier to the power of the level: 10 * 2 = 20 now, 10 * 4 = 40 after one
  // purchase.
  First().SetLevel(1);
  First().BaseCost = 10.0;
  First().CostMultiplier = 2.0;  // 20 gold for the second level, 40 for the third
  // 50 gold pays the 20 and leaves 30, which is 10 short of the next price.
  Gold().GiveGold(50, ItemType::Reward, "test");
  OpenEpicTab();
  EXPECT_EQ(Support::TextOf(FirstCell() + "Cost"), "<sprite=13>20.00");
  ASSERT_TRUE(Support::Tap(FirstCell() + "Button"));
  Step(kFrame);
  EXPECT_EQ(First().Level, 2);
  EXPECT_EQ(Gold().Gold, 30) << "the gold is taken";
  EXPECT_FALSE(SmallPanel::Instance->IsShown());
  ASSERT_TRUE(Support::Tap(FirstCell() + "Button"));
  Step(kFrame);
  EXPECT_EQ(First().Level, 2) << "40 gold needed";
  EXPECT_EQ(Gold().Gold, 30);
  ASSERT_TRUE(SmallPanel::Instance->IsShown());
  EXPECT_EQ(SmallPanel::Instance->_buttonText->text(), "To Shop");
}

TEST_F(EpicResearch, AResearchWithoutAPriceIsNotGivenAwayByATap) {
  StartGame();
  First().SetLevel(1);
  ASSERT_EQ(First().UpgradeCost(), 0.0) << "the design data gives epic researches no price";
  OpenEpicTab();
  EXPECT_EQ(Support::TextOf(FirstCell() + "Name"), First().Name);
  // The result of the tap is deliberately not checked: whether or not the button takes it, the
  // level must stay and no shop offer may appear.
  Support::Tap(FirstCell() + "Button");
  StepSeconds(0.5);
  EXPECT_EQ(First().Level, 1);
  EXPECT_FALSE(SmallPanel::Instance->IsShown()) << "no gold is short";
}

TEST_F(ResearchPanelTest, AfterACityChangeTheTabsShowTheNewCitysRecords) {
  StartGame();
  OpenPanel();
  StepSeconds(2.0);  // the epic tab fills once the ledger is there
  ASSERT_TRUE(UpgradesPanel::Instance->gameObject().GetComponent<PopulateEpicUpgrades>()->populated());
  UpgradesPanel::Instance->Hide();
  // The flag is set by hand so that the city change does not depend on the player having earned
  // it.
  Cities().PrestigeAble = true;
  Cities().CityPrestideUp();
  StepUntilCityRuns();
  StepSeconds(0.5);
  // New records: the first cell holds a research of the new city's list, and shows its level.
  OpenPanel();
  // The record is looked up afresh by the ID the cell now holds, because the city change brings
  // new records.
  Upgrade* first = Upgrades().CommonUpgradeById(Cell("Tier1Research1").upgradeId());
  ASSERT_NE(first, nullptr);
  first->SetLevel(4);
  Upgrades().EpicUpgrades.front().SetLevel(2);
  // Closing and reopening makes the cells read the levels just written to the records.
  UpgradesPanel::Instance->Hide();
  StepSeconds(0.5);
  OpenPanel();
  EXPECT_EQ(Support::TextOf("Tier1Research1LevelText"), "x4");
  // One block per tier of the new city, the old ones gone.
  std::set<int32_t> tiers;
  // A set keeps one entry per distinct tier, so a block left over from the old city would make the
  // child count too large.
  for (const Upgrade& upgrade : Upgrades().Upgrades) tiers.insert(upgrade.Tier);
  EXPECT_EQ(platform::GameObject::Find("CommonResearchListContent")->ChildCount(), tiers.size());
  ASSERT_TRUE(Support::Tap("EpicResearchTab"));
  StepSeconds(0.2);
  const std::string epic = "EpicResearch" + std::to_string(Upgrades().EpicUpgrades.front().ID);
  EXPECT_EQ(Support::TextOf(epic + "LevelText"), "x2");
}

TEST_F(ResearchPanelTest, ClosingThePanelCountsTheAffordableResearchesWithoutANewBadge) {
  StartGame();
  StepSeconds(1.5);
  Game().AddMoney(20.0);
  const int32_t affordable = ResearchIcon::CalculateResearchCount();
  ASSERT_GT(affordable, 1);
  OpenPanel();
  auto* badge = platform::GameObject::Find("ResearchIcon")->GetComponentInChildren<NotificableObject>(true);
  // The badge is cleared while the panel is open, so if it is lit at the end, something after this
  // point lit it.
  badge->Notify(false);
  UpgradesPanel::Instance->Hide();
  // Checked before any time is stepped, so the counter must be updated by the closing itself.
  EXPECT_EQ(ResearchIcon::Counter, affordable);
  StepSeconds(1.5);
  EXPECT_FALSE(badge->IsNotified()) << "what the player has just seen is not announced";
}

TEST_F(ResearchPanelTest, TheButtonWaitsForTheMissionBeforeTheFirstResearchMission) {
  StartGame();
  StepSeconds(0.5);
  std::vector<Mission>& missions = MissionsManager::instance->Missions;
  const auto research = std::find_if(missions.begin(), missions.end(),
                                     [](const Mission& m) { return m.MissionType == MissionType::Research; });
  ASSERT_NE(research, missions.end());
  // Also guards the std::prev below, which must not be applied to the first element.
  ASSERT_NE(research, missions.begin()) << "the data puts other missions first";
  EXPECT_FALSE(Support::Shown("ResearchButton")) << "a new player meets research later";
  // Completing the mission just before the research one is what reveals the button, so it is there
  // before that mission's turn comes.
  std::prev(research)->Completed = true;
  StepSeconds(0.25);
  EXPECT_TRUE(Support::Shown("ResearchButton"));
  ASSERT_TRUE(Support::Tap("ResearchButton"));
  StepSeconds(0.5);
  EXPECT_EQ(PanelCommands::OpenPanel(), "UpgradesPanel");
  ASSERT_TRUE(Support::Tap("UpgradesPanelClose"));
  StepSeconds(0.5);
  EXPECT_EQ(PanelCommands::OpenPanel(), "none");
}

}  // namespace
}  // namespace brickvale::testing
