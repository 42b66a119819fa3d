/*
 * Checks research from the arithmetic of a single upgrade up to the manager that sells, saves and
 * resets it. The first tests apply one Upgrade to a variable of their own; the later ones run a
 * first city and mostly replace its lists with small ones whose prices and tiers are known. Levels
 * feed CalculateMultipliers, which rewrites the variables the rest of the game reads. The last
 * tests follow levels through a reload and a city move, and the reminder that leads to a first
 * research.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "economy/CityFixture.h"
#include "foundation/MyDouble.h"
#include "foundation/SceneIndex.h"
#include "platform/GameObject.h"
#include "progression/Upgrade.h"
#include "progression/UpgradeTools.h"
#include "support/LogCapture.h"

namespace brickvale::testing {
namespace {

// The upgrade refers to the caller's variable and writes to it when applied, so the variable must
// outlive it. The maximum level here is 100, the base cost 100 and the cost multiplier 2.
Upgrade Make(MyDouble& variable, UpgradeType type, double step, int32_t level, std::string suffix = "") {
  Upgrade upgrade(1, 1, "Test", "A test research", variable, type, step, 100, 100.0, 2.0, 1, "",
                  std::move(suffix));
  upgrade.SetLevel(level);
  return upgrade;
}

TEST(UpgradeEffect, EachTypeAppliedToItsVariable) {
  struct Case {
    const char* name;
    UpgradeType type;
    double step;
    int32_t level;
    double base;
    double expected;
    int32_t valuePercent;
    const char* benefit;
  };
  // Percent steps add up: three levels of 10 give 1.3, not 1.1 × 1.1 × 1.1 = 1.331. AddInt cuts
  // the step before multiplying, so 2.5 at level 2 gives 2 × 2 = 4, not 5. Multiply raises step /
  // 100 to the level and then cuts: 150 gives 1.5, cut to 1, at level 1 and 2.25, cut to 2, at
  // level 2. At level 0 the power is 1, so the base of 3 stays.
  const Case cases[] = {
      {"IncreasePercentAddsNotCompounds", UpgradeType::IncreasePercent, 10, 3, 1.0, 1.3, 30, "+30%"},
      {"ReducePercentSubtractsFractions", UpgradeType::ReducePercent, 5, 4, 1.0, 0.8, 20, "-20%"},
      {"AddIntAddsThePercentValue", UpgradeType::AddInt, 2, 3, 0.0, 6.0, 6, "+6s"},
      {"AddIntCutsTheStep", UpgradeType::AddInt, 2.5, 2, 0.0, 4.0, 4, "+4s"},
      {"AddDoubleUsesTheExactStep", UpgradeType::AddDouble, 0.5, 3, 0.0, 1.5, 0, "+1.5s"},
      {"MultiplyDoublesPerLevel", UpgradeType::Multiply, 200, 3, 1.0, 8.0, 800, "x8"},
      {"MultiplyCutsThePowerLevel1", UpgradeType::Multiply, 150, 1, 1.0, 1.0, 100, "x1"},
      {"MultiplyCutsThePowerLevel2", UpgradeType::Multiply, 150, 2, 1.0, 2.0, 200, "x2"},
      {"LevelZeroChangesNothing", UpgradeType::Multiply, 150, 0, 3.0, 3.0, 100, "x1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MyDouble variable(c.base);
    const Upgrade upgrade = Make(variable, c.type, c.step, c.level, "s");
    upgrade.ApplyUpgrade();
    // Steps such as 0.05 have no exact binary form, so the result is compared with a small
    // tolerance.
    EXPECT_NEAR(variable.Value, c.expected, 1e-12);
    EXPECT_EQ(upgrade.ValuePercent(), c.valuePercent);
    EXPECT_EQ(upgrade.BenefitString(), c.benefit);
  }
}

TEST(UpgradeEffect, ValuePercentSaturatesInsteadOfOverflowing) {
  MyDouble variable(1.0);
  // Two to the power 25, times 100, is 3355443200, above the largest 32-bit value of 2147483647.
  // One level less gives 1677721600, which still fits and must come out exact.
  EXPECT_EQ(Make(variable, UpgradeType::Multiply, 200, 25, "").ValuePercent(),
            std::numeric_limits<int32_t>::max());
  EXPECT_EQ(Make(variable, UpgradeType::IncreasePercent, 1e9, 1000, "").ValuePercent(),
            std::numeric_limits<int32_t>::max());
  EXPECT_EQ(Make(variable, UpgradeType::Multiply, 200, 24, "").ValuePercent(), 1677721600);
}

// The managers of a running first city, with their research lists replaced by small ones the tests
// describe.
class Research : public CityFixture {
 protected:
  void SetUp() override {
    CityFixture::SetUp();
    StartGame();
  }
  // Adds a research bound to the manager's own variable and returns the entry in the list itself,
  // so a level set on it counts at the next CalculateMultipliers. The ID also serves for the name,
  // so 1 becomes R1.
  Upgrade& AddCommon(int32_t id, ReferenceValue target, UpgradeType type, double step, int32_t maxLevel,
                     double baseCost, double costMultiplier, int32_t tier) {
    return Upgrades().Upgrades.emplace_back(id, id, std::string("R").append(std::to_string(id)), "",
                                            Upgrades().Variable(target), type, step, maxLevel, baseCost,
                                            costMultiplier, tier, "", "");
  }
};

TEST_F(Research, ANewGameHoldsEveryVariableAtItsBase) {
  // Walks the codes from 0 to kCount, so a newly added value is covered without a change here.
  for (int code = 0; code < ReferenceValues::kCount; ++code) {
    const auto value = static_cast<ReferenceValue>(code);
    SCOPED_TRACE(std::string(ReferenceValues::Name(value)));
    EXPECT_EQ(Upgrades().Variable(value).Value, ReferenceValues::Base(value));
  }
  EXPECT_EQ(Houses().BirthsPerHousePerMinute(), 0.0);
  EXPECT_EQ(Upgrades().E_FullHousesBirths(), 0.0);
}

TEST_F(Research, EpicEffectsComeFirstAndCommonOnTop) {
  Upgrades().Upgrades.clear();
  Upgrades().EpicUpgrades.clear();
  AddCommon(1, ReferenceValue::C_PurchaseValueIncreased, UpgradeType::IncreasePercent, 10, 10, 1, 1, 1)
      .SetLevel(3);
  Upgrades().EpicUpgrades.emplace_back(2, 2, "E", "", Upgrades().C_PurchaseValueIncreased,
                                       UpgradeType::IncreasePercent, 50, 10, 0, 1, 0, "", "");
  Upgrades().EpicUpgrades.back().SetLevel(1);
  Upgrades().CalculateMultipliers();
  // The epic level makes 1.5 and the three common levels multiply that by 1.3, giving 1.95; adding
  // the percentages together would give 1.8.
  EXPECT_NEAR(Upgrades().C_PurchaseValueIncreased.Value, 1.95, 1e-12);
}

TEST_F(Research, ReductionsNeverMakeAPriceFreeOrNegative) {
  Upgrades().Upgrades.clear();
  Upgrades().EpicUpgrades.clear();
  // A saved level far beyond the designed maximum: 1 - 25 × 0.05 would be -0.25.
  Upgrades().EpicUpgrades.emplace_back(1, 1, "E", "", Upgrades().E_HouseCostReduced,
                                       UpgradeType::ReducePercent, 5, 15, 0, 1, 0, "", "");
  Upgrades().EpicUpgrades.back().SetLevel(25);
  Upgrades().EpicUpgrades.emplace_back(2, 2, "E", "", Upgrades().E_ResearchCostReduced,
                                       UpgradeType::ReducePercent, 5, 15, 0, 1, 0, "", "");
  // Levels above the maximum of 15 count in full: 19 × 0.05 leaves a factor of 0.05, which is
  // above the floor and so is kept.
  Upgrades().EpicUpgrades.back().SetLevel(19);
  Upgrades().CalculateMultipliers();
  EXPECT_EQ(Upgrades().E_HouseCostReduced.Value, UpgradesManager::kMinimumCostFactor);
  EXPECT_NEAR(Upgrades().E_ResearchCostReduced.Value, 0.05, 1e-12);
  Game().Money = 1000;
  Houses().Houses[1].BuildCost = 1000;
  ASSERT_TRUE(Houses().BuildHouse(1));
  ASSERT_TRUE(Houses().BuildHouse(2));
  // The two houses take 10 of the 1000 between them, so even the lowest factor leaves something to
  // pay.
  EXPECT_NEAR(Game().Money, 990, 1e-9);
}

TEST_F(Research, BuyingCommonLevelsPaysThePriceBeforeTheLevelChanges) {
  Upgrades().Upgrades.clear();
  Upgrade& research =
      AddCommon(1, ReferenceValue::C_PurchaseInterval, UpgradeType::IncreasePercent, 10, 3, 100, 2, 1);
  int raised = 0;
  platform::Subscription onUpgrade = UpgradesManager::OnUpgrade.Subscribe([&] { ++raised; });
  Game().Money = 700;
  // The price starts at 100 and doubles with each level: 700 - 100 = 600, 600 - 200 = 400, 400 -
  // 400 = 0. Were the level raised before paying, the first purchase would already cost 200.
  const std::vector<double> moneyAfter = {600, 400, 0};
  for (double expected : moneyAfter) {
    Upgrades().UpgradeCommon(research);
    EXPECT_EQ(Game().Money, expected);
  }
  EXPECT_EQ(research.Level, 3);
  EXPECT_EQ(Upgrades().CommonUpgradesDone, 3);
  EXPECT_EQ(Upgrades().LifetimeCommonUpgrades, 3);
  EXPECT_EQ(raised, 3);
  EXPECT_NEAR(Upgrades().C_PurchaseInterval.Value, 1.3, 1e-12);
  // Ample money makes the maximum level of 3 the only ground for refusing the next purchase.
  Game().Money = 1e9;
  const int researched = Holding(Sfx().UIResearch);
  const int refused = Holding(Sfx().UIResearchUnable);
  Upgrades().UpgradeCommon(research);
  EXPECT_EQ(research.Level, 3);
  EXPECT_EQ(Game().Money, 1e9);
  EXPECT_EQ(Holding(Sfx().UIResearch), researched) << "a maxed research makes no sound";
  EXPECT_EQ(Holding(Sfx().UIResearchUnable), refused);
}

TEST_F(Research, RefusedLevelsChangeNothingAndSoundTheRefusal) {
  Upgrades().Upgrades.clear();
  Upgrade& cheap =
      AddCommon(1, ReferenceValue::C_PurchaseInterval, UpgradeType::IncreasePercent, 10, 10, 100, 2, 1);
  // Tier 1 is open from the start and tier 2 needs 5 researches; tier 7 is left out on purpose for
  // the last checks.
  Upgrades().TiersMinimumResearch = {{1, 0}, {2, 5}};
  Upgrade& tierTwo =
      AddCommon(2, ReferenceValue::C_RefillRateIncreased, UpgradeType::IncreasePercent, 10, 10, 1, 1, 2);
  Upgrade& noTierEntry =
      AddCommon(3, ReferenceValue::C_RefillRateIncreased, UpgradeType::IncreasePercent, 10, 10, 1, 1, 7);
  // One hundredth below the price of 100, so the refusal is tested right at its edge.
  Game().Money = 99.99;
  Upgrades().UpgradeCommon(cheap);
  EXPECT_EQ(cheap.Level, 0);
  EXPECT_EQ(Game().Money, 99.99);
  EXPECT_EQ(Holding(Sfx().UIResearchUnable), 1);

  // A tier opens exactly when its minimum is reached.
  Game().Money = 1e6;
  // The counter is set by hand, which brings the tier to one short of its minimum without buying
  // anything.
  Upgrades().CommonUpgradesDone = 4;
  Upgrades().UpgradeCommon(tierTwo);
  EXPECT_EQ(tierTwo.Level, 0);
  // Looks the research up by address, so it must be the entry in the manager's list and not a
  // copy. The list is asked for anew on each call because it changes with the counter.
  auto listed = [&](const Upgrade& u) {
    auto available = Upgrades().UpgradesAvailable();
    return std::find(available.begin(), available.end(), &u) != available.end();
  };
  EXPECT_FALSE(listed(tierTwo));
  Upgrades().CommonUpgradesDone = 5;
  EXPECT_TRUE(listed(tierTwo));
  EXPECT_TRUE(Upgrades().CanUpgradeCommon(tierTwo));
  Upgrades().UpgradeCommon(tierTwo);
  EXPECT_EQ(tierTwo.Level, 1);
  // A tier missing from the map counts as open for buying but is never listed.
  EXPECT_TRUE(Upgrades().CanUpgradeCommon(noTierEntry));
  EXPECT_FALSE(listed(noTierEntry));
  EXPECT_EQ(Upgrades().ResearchesNeededToUnlockTier(2), 5);
  EXPECT_EQ(Upgrades().ResearchesNeededToUnlockTier(7), 0);
}

TEST_F(Research, SavedLevelsAreTakenWithJudgement) {
  Upgrades().Upgrades.clear();
  AddCommon(1, ReferenceValue::C_PurchaseInterval, UpgradeType::IncreasePercent, 10, 10, 1, 1, 1);
  AddCommon(2, ReferenceValue::C_RefillRateIncreased, UpgradeType::IncreasePercent, 10, 10, 1, 1, 1);
  struct Case {
    const char* name;
    std::vector<KeyIntPair> saved;
    int32_t level1;
    int32_t level2;
    int32_t done;
  };
  // The total counts only levels that were accepted: the 4 levels of unknown ID 99 are left out,
  // so 3 stays 3. A repeated ID counts once with its last value, 4 and not 5 + 4 = 9. Level 12 is
  // kept although the maximum is 10.
  const Case cases[] = {
      {"UnknownIdsAndZeroLevelsSkipped", {{1, 3}, {99, 4}, {2, 0}}, 3, 0, 3},
      {"RepeatedIdTakesItsLastLevelOnce", {{1, 5}, {1, 4}}, 4, 0, 4},
      {"NegativeLevelsSkipped", {{1, -3}, {2, 2}}, 0, 2, 2},
      {"LevelsAboveTheMaximumKept", {{1, 12}}, 12, 0, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Levels are cleared so that no case leans on the one before. The counter is not cleared, so
    // the expected totals also show that SetUpUpgrades counts afresh instead of adding to it.
    for (Upgrade& upgrade : Upgrades().Upgrades) upgrade.SetLevel(0);
    Upgrades().SetUpUpgrades(c.saved, {});
    EXPECT_EQ(Upgrades().Upgrades[0].Level, c.level1);
    EXPECT_EQ(Upgrades().Upgrades[1].Level, c.level2);
    EXPECT_EQ(Upgrades().CommonUpgradesDone, c.done);
  }
}

TEST_F(Research, EpicGrantsCompareGoldAndNeverSpendIt) {
  // Calling front on an empty list is undefined, so the test stops here if the game has no epic
  // research.
  ASSERT_FALSE(Upgrades().EpicUpgrades.empty());
  Upgrade& epic = Upgrades().EpicUpgrades.front();
  Gold().Gold = 3;
  ASSERT_TRUE(UpgradeTools::AnyUpgradeable(Upgrades().EpicUpgrades));
  // Gold is only compared with the price: the level rises while all 3 gold stay.
  Upgrades().UpgradeEpic(epic);
  EXPECT_EQ(epic.Level, 1);
  EXPECT_EQ(Gold().Gold, 3);
  EXPECT_EQ(Upgrades().EpicUpgradesDone(), 1);
  EXPECT_EQ(Upgrades().AllUpgradesDone(), 1);
  // A price of 10 against 3 gold now blocks the same research at level 1.
  epic.BaseCost = 10;
  Upgrades().UpgradeEpic(epic);
  EXPECT_EQ(epic.Level, 1) << "a costly epic record is gated by gold";
  // At its maximum the research drops out of the upgradeable list, while every other one stays in.
  epic.SetLevel(epic.MaxLevel);
  EXPECT_EQ(UpgradeTools::UpgradeAble(Upgrades().EpicUpgrades).size(), Upgrades().EpicUpgrades.size() - 1);
}

TEST_F(Research, ResearchLevelsSurviveAReloadButNotAMoveToTheNextCity) {
  Upgrade* research = Upgrades().CommonUpgradeById(1);
  ASSERT_NE(research, nullptr);
  Game().Money = 1e6;
  Upgrades().UpgradeCommon(*research);
  Upgrades().UpgradeCommon(*research);
  Upgrades().UpgradeEpic(Upgrades().EpicUpgrades.front());
  // Two levels are owned by now, so this is the price of the third; after the reload it must come
  // out the same from the saved level.
  const double priceOfLevel3 = research->UpgradeCostReduced();
  const double variable = research->UpgradeVariable->Value;

  SaveManager::Instance->Save();
  engine.Scenes().LoadScene(SceneIndex::kFirstCity);
  StepUntilCityRuns();
  // Fetched again because loading the scene sets the managers up anew, and the earlier pointer may
  // no longer be valid.
  research = Upgrades().CommonUpgradeById(1);
  EXPECT_EQ(research->Level, 2);
  EXPECT_EQ(Upgrades().CommonUpgradesDone, 2);
  EXPECT_EQ(research->UpgradeCostReduced(), priceOfLevel3);
  EXPECT_EQ(research->UpgradeVariable->Value, variable);

  Cities().PrestigeAble = true;
  Cities().CityPrestideUp();
  StepUntilCityRuns();
  EXPECT_EQ(Cities().CurrentCityID(), 1);
  research = Upgrades().CommonUpgradeById(1);
  EXPECT_EQ(research->Level, 0);
  EXPECT_EQ(Upgrades().CommonUpgradesDone, 0);
  // Back at level 0 the price is the base cost, changed only by the epic reduction, which outlasts
  // the move.
  EXPECT_EQ(research->UpgradeCostReduced(), research->BaseCost * Upgrades().E_ResearchCostReduced.Value);
  // The lifetime count keeps the 2 levels that the city's own counter has just lost, and the epic
  // level stays at 1.
  EXPECT_EQ(Upgrades().LifetimeCommonUpgrades, 2);
  EXPECT_EQ(Upgrades().EpicUpgrades.front().Level, 1);
}

TEST_F(Research, TheFirstResearchReminderWaitsForTheMissionPanelToClose) {
  platform::GameObject& panel = engine.Scenes().GetActiveScene().CreateObject("MissionPanel");
  panel.SetActive(false);
  Tutorial::Instance->MissionPanel = &panel;
  StepSeconds(5);
  MissionsManager::instance->CurrentMissionType = MissionType::Research;
  // The research mission alone must not bring the reminder: the panel has not been opened yet, and
  // it has to open and close first.
  StepSeconds(3);
  panel.SetActive(true);
  StepSeconds(1);
  EXPECT_TRUE(HeldNotifications(NotificationType::ResearchInfo).empty()) << "nothing while the panel is open";
  panel.SetActive(false);
  // Two frames are enough for the closing to be noticed and the tip to be raised.
  StepFrames(2);
  // The research tip carries nothing.
  EXPECT_EQ(HeldNotifications(NotificationType::ResearchInfo),
            std::vector<NotificationObject>{std::monostate{}});
}

TEST_F(Research, NoReminderOnceAResearchIsDone) {
  platform::GameObject& panel = engine.Scenes().GetActiveScene().CreateObject("MissionPanel");
  Tutorial::Instance->MissionPanel = &panel;
  MissionsManager::instance->CurrentMissionType = MissionType::Research;
  StepSeconds(1);
  // Done while the panel is open, just before the closing that would raise the reminder. An epic
  // research counts as a first research too.
  Upgrades().UpgradeEpic(Upgrades().EpicUpgrades.front());
  panel.SetActive(false);
  // Waits far longer than the two frames the reminder needs, so one that came late would be
  // caught.
  StepSeconds(3);
  EXPECT_TRUE(HeldNotifications(NotificationType::ResearchInfo).empty());
}

}  // namespace
}  // namespace brickvale::testing
