/*
 * Tests the daily gifts in a started city whose clock is moved by long frames, then the loading of
 * their data file. The manager's progress rests on RewardsCollected, which selects the next gift,
 * and LastRewardCollectedTime, from which the one-day wait runs; GiveReward advances them when a
 * gift is ready and otherwise does nothing. The tests of single gifts bypass the manager: they
 * call Give on a DailyReward and read the effect from gold, boosts or research, and the
 * announcement from MessagesSeen. The file tests need no city, just a scratch folder as asset
 * root.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "economy/AssetRegistry.h"
#include "economy/CityFixture.h"
#include "foundation/TimeTools.h"
#include "foundation/ZorvTime.h"
#include "platform/ScratchDirectory.h"
#include "platform/Subscription.h"
#include "progression/DailyRewardManager.h"
#include "progression/DailyRewardsData.h"
#include "progression/EpicUpgradesData.h"
#include "progression/MultipliersData.h"
#include "progression/MultipliersManager.h"
#include "progression/RewardsTestSupport.h"
#include "support/LogCapture.h"

namespace brickvale::testing {
namespace {

using platform::DateTime;
using platform::TimeSpan;

constexpr double kDay = 24 * 3600.0;

class DailyRewards : public CityFixture {
 protected:
  void SetUp() override {
    CityFixture::SetUp();
    StartGame();
  }
  // These helpers dereference the instances without a check, so they work only after StartGame has
  // run in SetUp; Boost also needs an ID that exists.
  static DailyRewardManager& Daily() { return *DailyRewardManager::Instance; }
  static int32_t Days() { return static_cast<int32_t>(Daily().DailyRewards().size()); }
  static MultiplierBoost& Boost(int32_t id) { return *MultipliersManager::Instance->BoostById(id); }
  // A snapshot in sequence order, where index 0 is the first day. It does not follow the clock, so
  // take a new one after Wait or GiveReward.
  static std::vector<ICRewardStatus> Statuses() {
    std::vector<ICRewardStatus> statuses;
    for (const DailyReward& reward : Daily().DailyRewards())
      statuses.push_back(Daily().StatusByReward(reward));
    return statuses;
  }
  // One long frame: the game clock moves with the engine's real time.
  void Wait(double seconds) { Step(seconds); }
};

TEST_F(DailyRewards, TheShippedSequenceRunsAtLeastTwoWeeks) {
  EXPECT_GE(Days(), 14);
}

TEST_F(DailyRewards, OnANewGameTheFirstGiftIsReadyAtOnce) {
  EXPECT_TRUE(Daily().IsRewardReady());
  // A negative time means the gift is overdue. With no collection on record the due moment lies in
  // the distant past, here more than 365,000 days ago.
  EXPECT_LT(Daily().TimeToNextReward(), TimeSpan(-365 * 1000, 0, 0, 0));
  const std::vector<ICRewardStatus> statuses = Statuses();
  EXPECT_EQ(statuses[0], ICRewardStatus::Available);
  for (size_t day = 1; day < statuses.size(); ++day)
    EXPECT_EQ(statuses[day], ICRewardStatus::Afterward) << day;
}

TEST_F(DailyRewards, TheNextGiftIsReadyExactlyADayAfterACollection) {
  int collected = 0;
  // Counts how often the event fires, so the refused second call below is seen to announce nothing
  // as well as to leave the count alone.
  platform::Subscription listener = DailyRewardManager::OnRewardCollected.Subscribe([&] { ++collected; });
  testing_support::LogCapture log;
  Daily().GiveReward();
  EXPECT_TRUE(log.Contains("On Reward Collected Fire"));
  EXPECT_EQ(collected, 1);
  EXPECT_EQ(Daily().RewardsCollected, 1);
  EXPECT_EQ(Daily().StatusByDay(0), ICRewardStatus::Collected);
  EXPECT_EQ(Daily().StatusByDay(1), ICRewardStatus::Afterward);
  EXPECT_NEAR(Daily().TimeToNextReward().TotalSeconds(), kDay, 1.0);
  // Not ready: nothing happens.
  Daily().GiveReward();
  EXPECT_EQ(Daily().RewardsCollected, 1);
  EXPECT_EQ(collected, 1);

  // The two waits bracket the limit of 86400 seconds: 86399 after the collection the gift is still
  // closed, 86401 after it the gift is open.
  Wait(kDay - 1);
  EXPECT_FALSE(Daily().IsRewardReady());
  EXPECT_EQ(Daily().StatusByDay(1), ICRewardStatus::Afterward);
  Wait(2);
  EXPECT_TRUE(Daily().IsRewardReady());
  EXPECT_EQ(Daily().StatusByDay(1), ICRewardStatus::Available);
  EXPECT_EQ(Daily().StatusByDay(2), ICRewardStatus::Afterward);
}

TEST_F(DailyRewards, MissedDaysResetNothingAndTheNextWaitCountsFromTheLateCollection) {
  Daily().GiveReward();
  // Three days open just one gift. The next wait starts at this late collection; if it ran from
  // the first one, the gift after it would be ready at once.
  Wait(3 * kDay);
  EXPECT_EQ(Daily().StatusByDay(1), ICRewardStatus::Available);
  Daily().GiveReward();
  EXPECT_EQ(Daily().RewardsCollected, 2);
  Wait(kDay - 1);
  EXPECT_FALSE(Daily().IsRewardReady());
  Wait(2);
  EXPECT_EQ(Daily().StatusByDay(2), ICRewardStatus::Available);
}

TEST_F(DailyRewards, AfterTheLastGiftNothingMoreIsOffered) {
  for (int32_t day = 0; day < Days(); ++day) {
    ASSERT_TRUE(Daily().IsRewardReady()) << day;
    Daily().GiveReward();
    // One second over a day, so that the next pass finds its gift ready.
    Wait(kDay + 1);
  }
  EXPECT_EQ(Daily().RewardsCollected, Days());
  // The wait is long over, so the count alone must close the sequence; without that check the next
  // gift would be looked up past the end.
  Wait(10 * kDay);
  EXPECT_FALSE(Daily().IsRewardReady());
  Daily().GiveReward();
  EXPECT_EQ(Daily().RewardsCollected, Days());
  for (ICRewardStatus status : Statuses()) EXPECT_EQ(status, ICRewardStatus::Collected);
}

TEST_F(DailyRewards, SavedStateIsBroughtWithinTheSequenceAndTheClock) {
  struct Case {
    const char* name;
    int32_t savedCollected;
    double savedAgoSeconds;  // negative: after now
    // -1 stands for the whole sequence, because its length comes from the shipped data and is
    // filled in with Days() below.
    int32_t collected;
    // Time left after loading, negative when overdue: a collection two days ago with a wait of one
    // day gives -kDay, one an hour ago gives kDay - 3600.
    double waitSeconds;
    const char* log;  // empty: nothing logged
  };
  const Case cases[] = {
      {"NegativeCount", -3, 2 * kDay, 0, -kDay, "Saved RewardsCollected -3 is outside 0.."},
      {"CountPastTheEnd", 999, 2 * kDay, -1, -kDay, "Saved RewardsCollected 999 is outside 0.."},
      {"CollectionInTheFuture", 2, -30 * kDay, 2, kDay, "is after now: taken as now"},
      {"ValidStateUntouched", 2, 3600, 2, kDay - 3600, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Daily().RewardsCollected = c.savedCollected;
    // Subtracting a negative age lands after now: -30 * kDay becomes a collection 30 days ahead,
    // which loading pulls back to now, leaving a full day to wait.
    Daily().LastRewardCollectedTime = ZorvTime::UTCNow() - TimeSpan::FromSeconds(c.savedAgoSeconds);
    testing_support::LogCapture log;
    Daily().OnSaveLoaded();
    EXPECT_EQ(Daily().RewardsCollected, c.collected < 0 ? Days() : c.collected);
    EXPECT_NEAR(Daily().TimeToNextReward().TotalSeconds(), c.waitSeconds, 1.0);
    if (*c.log) {
      EXPECT_TRUE(log.Contains(c.log));
    } else {
      EXPECT_FALSE(log.Contains("[DailyRewardManager]"));
    }
  }
}

TEST_F(DailyRewards, ACollectionAfterNowNeverMakesTheWaitLongerThanADay) {
  // OnSaveLoaded does not run here, so the saved value is not corrected first and TimeToNextReward
  // itself has to limit the wait; unlimited, it would be 31 days.
  Daily().LastRewardCollectedTime = ZorvTime::UTCNow() + TimeSpan(30, 0, 0, 0);
  EXPECT_LE(Daily().TimeToNextReward(), TimeSpan(1, 0, 0, 0));
}

TEST_F(DailyRewards, CellTextsAndPictures) {
  struct Case {
    const char* name;
    DailyReward reward;
    std::string text;
    std::string icon;
  };
  // Taken from the boost's own duration, so the table stays right when the shipped data changes.
  // One boost shows just this time; two put the number and an icon in front. Boosts 6 to 9 each
  // have a picture of their own.
  const std::string clock = TimeTools::FormatShort(Boost(6).Duration(), true);
  const Case cases[] = {
      {"Gold", {GiftType::Gold, false, 5, 0}, "<sprite=13>5", "Gold"},
      {"RandomEpic", {GiftType::RandomEpic, false, 2, 0}, "<sprite=25>2", "EpicResearch"},
      {"CustomEpic", {GiftType::CustomEpic, true, 1, 14}, "<sprite=25>1", "EpicResearch"},
      {"OneBoost", {GiftType::Boost, false, 1, 6}, clock, "MultiplierBlue"},
      {"TwoBoosts", {GiftType::Boost, false, 2, 6}, "2 <sprite=14> " + clock, "MultiplierBlue"},
      {"X4Boost",
       {GiftType::Boost, false, 1, 7},
       TimeTools::FormatShort(Boost(7).Duration(), true),
       "MultiplierRed"},
      {"X10Boost",
       {GiftType::Boost, false, 1, 8},
       TimeTools::FormatShort(Boost(8).Duration(), true),
       "MultiplierYellow"},
      {"X50Boost",
       {GiftType::Boost, false, 1, 9},
       TimeTools::FormatShort(Boost(9).Duration(), true),
       "MultiplierPink"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.reward.ShortString(), c.text);
    EXPECT_EQ(c.reward.Icon(), c.icon);
  }
}

TEST_F(DailyRewards, GoldGiftIsCreditedAndAnnounced) {
  // Created before the gift is given, since the message is sent during Give.
  MessagesSeen seen;
  const int32_t gold = Gold().Gold;
  EXPECT_TRUE(DailyReward(GiftType::Gold, false, 5, 0).Give());
  EXPECT_EQ(Gold().Gold, gold + 5);
  ASSERT_EQ(seen.messages.size(), 1u);
  EXPECT_EQ(seen.messages[0].Message, "<sprite=13>5");
  EXPECT_EQ(seen.messages[0].Image, "Gold");
  // Compares addresses: the message must point at the sound held by Sfx(), not at a copy.
  EXPECT_EQ(seen.messages[0].SfxSound, &Sfx().UINotificationPanelInAnimation);
}

TEST_F(DailyRewards, BoostGiftsGoToTheStockAndNothingStarts) {
  MessagesSeen seen;
  const int32_t owned = Boost(6).AmountOwned;
  EXPECT_TRUE(DailyReward(GiftType::Boost, false, 2, 6).Give());
  EXPECT_TRUE(DailyReward(GiftType::Boost, false, 1, 6).Give());
  // Gifts add to the stock, 2 and then 1, and the empty list of active multipliers below shows
  // that owning a boost does not start it.
  EXPECT_EQ(Boost(6).AmountOwned, owned + 3);
  EXPECT_TRUE(MultipliersManager::Instance->ActiveMultipliers().empty());
  const std::string boost =
      Boost(6).MultiplierStringWhite() + " profit boost for " + TimeTools::FormatLong(Boost(6).Duration());
  // One message for each gift. Two boosts put their number on a line of its own above the
  // description; a single one shows the description alone.
  EXPECT_EQ(seen.Texts(), (std::vector<std::string>{"2<sprite=11>\n\n" + boost, boost}));
  ASSERT_FALSE(seen.messages.empty());
  EXPECT_EQ(seen.messages[0].Image, "MultiplierBlue");
}

TEST_F(DailyRewards, ACustomEpicGiftStopsAtTheMaximumButAnnouncesTheWholeGift) {
  Upgrade& research = *Upgrades().EpicUpgradeById(14);
  // One level below the maximum, so a gift of 3 can raise it by just one, while the message still
  // says +3.
  research.SetLevel(research.MaxLevel - 1);
  MessagesSeen seen;
  EXPECT_TRUE(DailyReward(GiftType::CustomEpic, true, 3, 14).Give());
  EXPECT_EQ(research.Level, research.MaxLevel);
  ASSERT_EQ(seen.messages.size(), 1u);
  EXPECT_EQ(seen.messages[0].Message, "+3 Epic Research\n" + research.Name);
  EXPECT_EQ(seen.messages[0].Image, Upgrades().IconByUpgrade(14, true));
}

TEST_F(DailyRewards, RandomEpicGiftsGrantWhatCanStillLevelThenSayAllDone) {
  Upgrade* last = nullptr;
  for (Upgrade& research : Upgrades().EpicUpgrades) {
    research.SetLevel(research.MaxLevel);
    last = &research;
  }
  // With everything else at its maximum, this research is the only one a random gift can pick,
  // which makes the outcome certain. Of the gift's two levels the first goes here; the second
  // finds nothing left to raise and brings the closing message.
  last->SetLevel(last->MaxLevel - 1);
  MessagesSeen seen;
  EXPECT_TRUE(DailyReward(GiftType::RandomEpic, false, 2, 0).Give());
  EXPECT_EQ(last->Level, last->MaxLevel);
  ASSERT_EQ(seen.messages.size(), 2u);
  EXPECT_EQ(seen.messages[0].Message, last->Description);
  EXPECT_EQ(seen.messages[0].Image, Upgrades().IconByUpgrade(last->ID, true));
  EXPECT_EQ(seen.messages[1].Message, "All <sprite=25> DONE!");
  EXPECT_EQ(seen.messages[1].Image, "");
}

TEST_F(DailyRewards, AGiftNamingNoBoostOrResearchIsSkippedWithALogLineAndNoMessage) {
  MessagesSeen seen;
  testing_support::LogCapture log;
  // Give returns false when nothing was given, so the caller can tell a skipped gift from a
  // granted one.
  EXPECT_FALSE(DailyReward(GiftType::Boost, false, 1, 42).Give());
  EXPECT_FALSE(DailyReward(GiftType::CustomEpic, false, 1, 999).Give());
  EXPECT_TRUE(log.Contains("[DailyReward] No profit boost has ID 42: gift skipped"));
  EXPECT_TRUE(log.Contains("[DailyReward] No epic research has ID 999: gift skipped"));
  EXPECT_TRUE(seen.messages.empty());
}

// The sequence read from a scratch folder that also holds the shipped catalogues it refers to.
class DailyRewardsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // Gift keys are checked against these catalogues while the sequence loads, so they must lie in
    // the same root for the key cases to fail on the key itself.
    for (std::string_view resource : {MultipliersData::kResourceName, EpicUpgradesData::kResourceName}) {
      const std::string file = std::string(resource) + ".json";
      std::filesystem::copy_file(AssetRegistry::DefaultRoot() / file, _folder.Path() / file);
    }
    AssetRegistry::SetRoot(_folder.Path());
  }
  void TearDown() override {
    // The registry is shared by the whole test program: without the clearing and the old root,
    // later tests would go on with assets from the scratch folder.
    AssetRegistry::Clear();
    AssetRegistry::SetRoot(AssetRegistry::DefaultRoot());
  }
  std::string ErrorOf(const std::string& gifts) {
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // on disk before it is loaded. The argument is the inside of the array: one record, or several
    // with commas between them.
    std::ofstream(_folder.Path() / "DailyRewardsData.json") << R"({"DailyRewards": [)" << gifts << "]}";
    // Drops what an earlier call loaded; otherwise Load could return that and never read the new
    // file.
    AssetRegistry::Clear();
    try {
      AssetRegistry::Load<DailyRewardsData>(DailyRewardsData::kResourceName);
    } catch (const AssetError& error) {
      return error.what();
    }
    // Marks success with text that is no error message, so a case that wrongly loads fails with a
    // readable difference. Exceptions other than AssetError pass through and fail the test.
    return "(loaded)";
  }

  platform::ScratchDirectory _folder;
};

TEST_F(DailyRewardsFile, AGiftThatCannotBeGivenStopsTheLoadNamingFileRecordAndField) {
  struct Case {
    const char* name;
    const char* gifts;
    const char* expected;
  };
  // Records are numbered from 0. UnknownBoost puts a valid gift first, so its message has to name
  // record 1 and not simply the first one.
  const Case cases[] = {
      {"UnknownType", R"({"Type": "Silver", "Special": false, "Amount": 5, "Key": 0})",
       R"(DailyRewardsData.json: DailyRewards[0]: field "Type" must be Gold, Boost, RandomEpic or CustomEpic, not "Silver")"},
      {"NoAmount", R"({"Type": "Gold", "Special": false, "Amount": 0, "Key": 0})",
       R"(DailyRewardsData.json: DailyRewards[0]: field "Amount" must be 1 or more)"},
      {"MissingKey", R"({"Type": "Gold", "Special": false, "Amount": 5})",
       R"(DailyRewardsData.json: DailyRewards[0]: field "Key" is missing)"},
      {"UnknownBoost",
       R"({"Type": "Gold", "Special": false, "Amount": 5, "Key": 0}, {"Type": "Boost", "Special": false, "Amount": 1, "Key": 42})",
       R"(DailyRewardsData.json: DailyRewards[1]: field "Key" must name a profit boost of MultipliersData, not 42)"},
      {"UnknownEpic", R"({"Type": "CustomEpic", "Special": true, "Amount": 1, "Key": 999})",
       R"(DailyRewardsData.json: DailyRewards[0]: field "Key" must name an epic research of U EpicUpgradesData, not 999)"},
      {"NoGifts", "", "DailyRewardsData.json: DailyRewards must hold at least one gift"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THAT(ErrorOf(c.gifts), ::testing::HasSubstr(c.expected));
  }
  // The counterpart to the failures above: a correct record loads from the same folder, so those
  // errors come from the records and not from the setup.
  EXPECT_EQ(ErrorOf(R"({"Type": "Boost", "Special": true, "Amount": 2, "Key": 9})"), "(loaded)");
}

}  // namespace
}  // namespace brickvale::testing
