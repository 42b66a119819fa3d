/*
 * Tests the parcel slots: how a parcel arrives, unlocks with time, is hurried by videos or gold,
 * is opened for its reward and comes back from a save. Tests fill a slot directly through Slot or
 * Unlocking and then drive the scene's ParcelManager. Whether a parcel is unlocked follows from
 * its stored status and its end time at the moment of asking, so tests shift the start time or let
 * the clock run. The messages for the player land in shown, so what was announced can be compared
 * with what was given. Random results are checked against ranges, or with a fixed seed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "economy/CityFixture.h"
#include "foundation/SaveCodec.h"
#include "foundation/SceneIndex.h"
#include "foundation/ZorvTime.h"
#include "progression/MultipliersManager.h"
#include "progression/ParcelManager.h"
#include "progression/ParcelReward.h"
#include "services/ads/ScriptedAdvertisementService.h"
#include "support/LogCapture.h"
#include "ui/hud/GUIManager.h"
#include "ui/hud/NotificableObject.h"
#include "ui/messages/MessageUI.h"

namespace brickvale::testing {
namespace {

using platform::DateTime;
using platform::TimeSpan;

// A running first city with its four empty slots; the messages the player is shown are collected.
class Parcels : public CityFixture {
 protected:
  void SetUp() override {
    CityFixture::SetUp();
    StartGame();
    // The card lives on the interface; where the interface has none yet, a bare card stands in.
    if (!MessageUI::Instance)
      engine.Scenes().GetActiveScene().CreateObject("MessageUI").AddComponent<MessageUI>();
    // Messages arrive in batches; flattening them into one list of texts lets tests check their
    // number and order across several raises.
    _onMessages = MessageUI::OnMessagesShown.Subscribe([this](const std::vector<MessageObject>& messages) {
      for (const MessageObject& message : messages) shown.push_back(message.Message);
    });
  }
  void TearDown() override {
    // The service is installed for the whole process and would outlive the fixture, so one test's
    // service must not be left to serve the next test.
    IAdvertisementService::Install(nullptr);
    CityFixture::TearDown();
  }
  static ParcelManager& Manager() { return *ParcelManager::Instance; }
  // The reference points into the manager's vector and dies with it, so a slot has to be fetched
  // again after a restart. The index is not checked.
  static Parcel& Slot(int index) { return Manager().Parcels[static_cast<size_t>(index)]; }
  static DateTime Now() { return ZorvTime::UTCNow(); }
  // A parcel of that type in the slot, unlocking with `left` to go.
  static Parcel& Unlocking(int index, ParcelType type, TimeSpan left) {
    Parcel& parcel = Slot(index);
    parcel.SetParcel(type);
    parcel.StartUnlocking();
    // Works back from the wanted end. A Rare takes 240 minutes, so with 100 to go it started 140
    // minutes ago. StartUnlocking must come first, since it sets the start to the present and
    // would overwrite this value.
    parcel.StartUnlockingTime = Now() + left - parcel.UnlockTime();
    return parcel;
  }
  // Restarts the game on a save holding only these records.
  void RestartWith(std::vector<SaveManager::SaveObject> records) {
    // Once the records are written, the scenes are dropped and the game loads from the start-up
    // scene, so new managers read them. References to the old manager or its slots are dead
    // afterwards.
    SaveManager::Instance->Save(records);
    engine.Scenes().UnloadEverything();
    engine.Scenes().LoadScene(SceneIndex::kStartUp);
    StepUntilCityRuns();
  }
  // A saved slot as an edited save may hold it: any numbers for the type and the status.
  static platform::NrbfValue SavedSlot(int32_t type, DateTime start, int32_t status, int32_t reduces) {
    // Built member by member and not from a Parcel, so that numbers outside the enums can be
    // written too.
    platform::NrbfClassRecord record{ParcelSave::kClassName, "", {}};
    record.members.emplace_back("ParcelType", platform::NrbfValue::FromInt32(type));
    record.members.emplace_back("StartUnlockingTime", platform::NrbfValue::FromDateTime(start));
    record.members.emplace_back("ParcelStatus", platform::NrbfValue::FromInt32(status));
    record.members.emplace_back("Reduces", platform::NrbfValue::FromInt32(reduces));
    return platform::NrbfValue::FromClass(std::move(record));
  }
  // The order of the vector is the order of the slots after loading: the first record becomes slot
  // 0.
  static SaveManager::SaveObject SavedSlots(std::vector<platform::NrbfValue> slots) {
    return {"ParcelSave",
            platform::NrbfValue::FromList({SaveCodec<ParcelSave>::ElementType(), std::move(slots)}),
            "Permanent"};
  }

  std::vector<std::string> shown;

 private:
  platform::Subscription _onMessages;
};

TEST_F(Parcels, UnlockTimesAndGoldPrices) {
  struct Case {
    const char* name;
    ParcelType type;
    double factor;       // E_ParcelsUnlockTimeDecreased
    double leftMinutes;  // < 0: locked
    // The full time for the type after research, also for a parcel that is already part of the way
    // through.
    double unlockMinutes;
    // One gold for each started minute, of the full time while locked and of the rest while
    // unlocking. So 90 minutes and 20 seconds cost 91, and half a second costs 1.
    int32_t price;
  };
  const Case cases[] = {
      {"LockedCommon", ParcelType::Common, 1, -1, 120, 120},
      {"LockedRare", ParcelType::Rare, 1, -1, 240, 240},
      {"RareWithResearch", ParcelType::Rare, 0.75, -1, 180, 180},
      // 1 − 0.70 in doubles is 0.30000000000000004: still 36 minutes, not 37 gold.
      {"SeventyPercentOff", ParcelType::Common, 1 - 0.70, -1, 36, 36},
      {"EpicWithTheRestToPay", ParcelType::Epic, 1, 90 + 20.0 / 60, 480, 91},
      {"EpicSecondsLeft", ParcelType::Epic, 1, 0.5 / 60, 480, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Must be set before Unlocking, which subtracts UnlockTime; a later change would move the end
    // away from the wanted rest.
    Upgrades().E_ParcelsUnlockTimeDecreased.Value = c.factor;
    Parcel& parcel = Slot(0);
    parcel.SetParcel(c.type);
    if (c.leftMinutes >= 0) Unlocking(0, c.type, TimeSpan::FromMinutes(c.leftMinutes));
    EXPECT_EQ(parcel.UnlockTime(), TimeSpan::FromMinutes(c.unlockMinutes));
    EXPECT_EQ(parcel.InstantBuyPrice(), c.price);
    EXPECT_EQ(parcel.ParcelStatus(), c.leftMinutes >= 0 ? ParcelStatus::Unlocking : ParcelStatus::Locked);
  }
  // Both ends of the range: a price too big for int32 stops at its maximum, and a time already
  // past costs 0, not a negative price that would hand out gold.
  EXPECT_EQ(Parcel::BuyPrice(TimeSpan::MaxValue()), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(Parcel::BuyPrice(-TimeSpan::FromMinutes(5)), 0);
}

TEST_F(Parcels, AnUnlockingParcelBecomesUnlockedWhenItsTimeIsUp) {
  // Two seconds to go: after 1.5 seconds it is still unlocking, after 2.5 its time is up.
  Parcel& parcel = Unlocking(0, ParcelType::Common, TimeSpan(0, 0, 0, 2));
  EXPECT_TRUE(parcel.IsUnlocking());
  EXPECT_FALSE(Manager().CanStartUnlocking());
  StepSeconds(1.5);
  EXPECT_EQ(parcel.ParcelStatus(), ParcelStatus::Unlocking);
  StepSeconds(1);
  EXPECT_TRUE(parcel.IsUnlocked());
  // ParcelStatus() works out Unlocked from the end time while the stored value stays as it was.
  // Code that reads StoredStatus alone would take a finished parcel for one still unlocking.
  EXPECT_EQ(parcel.StoredStatus(), ParcelStatus::Unlocking) << "no timer moves it on";
  EXPECT_EQ(parcel.ParcelStatus(), ParcelStatus::Unlocked);
  EXPECT_TRUE(Manager().CanStartUnlocking());
}

TEST_F(Parcels, OnlyOneUnlocksAtATimeAndAnotherCanBeBoughtOutright) {
  Unlocking(0, ParcelType::Rare, TimeSpan::FromMinutes(100));
  Parcel& second = Slot(1);
  second.SetParcel(ParcelType::Common);
  EXPECT_FALSE(Manager().CanStartUnlocking());
  // One gold short of the 120 minutes of a Common, so the attempt must change neither the gold nor
  // the parcel.
  Gold().Gold = 119;
  EXPECT_EQ(Manager().ActOnSlot(second), ParcelManager::SlotAction::NotEnoughGold);
  EXPECT_EQ(Gold().Gold, 119);
  EXPECT_EQ(second.ParcelStatus(), ParcelStatus::Locked);
  Gold().Gold = 120;
  // While another slot is unlocking, acting on a locked parcel buys it at its full price. With no
  // other in the way the same call starts its clock, as the Epic in slot 2 shows below.
  EXPECT_EQ(Manager().ActOnSlot(second), ParcelManager::SlotAction::Bought);
  EXPECT_EQ(Gold().Gold, 0);
  EXPECT_EQ(second.ParcelStatus(), ParcelStatus::Unlocked);
  EXPECT_TRUE(Slot(0).IsUnlocking()) << "the other one unlocks on";
  EXPECT_FALSE(Manager().InstantOpenParcel(second)) << "nothing left to pay for";
  EXPECT_EQ(Manager().ActOnSlot(second), ParcelManager::SlotAction::Opened);
  EXPECT_EQ(second.ParcelType, ParcelType::Empty);
  // Opening empties the slot, so a further tap finds nothing to act on and the count of opened
  // parcels stays at 1.
  EXPECT_EQ(Manager().ActOnSlot(second), ParcelManager::SlotAction::Nothing)
      << "an opened slot is not opened again";
  EXPECT_FALSE(Manager().OpenParcel(second));
  EXPECT_EQ(Manager().OpenedParcels, 1);

  // The one unlocking can be finished for the minutes it has left.
  Gold().Gold = 100;
  // 100 of the Rare's 240 minutes are left, so exactly 100 gold goes and not the full price.
  EXPECT_EQ(Manager().ActOnSlot(Slot(0)), ParcelManager::SlotAction::Bought);
  EXPECT_EQ(Gold().Gold, 0);
  // Slot 0 is unlocked by now and no longer blocks the others, so this parcel starts its clock
  // without any gold.
  Slot(2).SetParcel(ParcelType::Epic);
  EXPECT_EQ(Manager().ActOnSlot(Slot(2)), ParcelManager::SlotAction::StartedUnlocking);
  EXPECT_EQ(Slot(2).StartUnlockingTime, Now());
}

TEST_F(Parcels, AdvertisementsTakeOffTimeTwice) {
  auto& ads = ScriptedAdvertisementService::Installed();
  Parcel& parcel = Unlocking(0, ParcelType::Epic, TimeSpan(0, 8, 0, 0));
  const DateTime end = parcel.EndTime();
  // The call still returns true because a video was shown, but an unfinished one takes no time off
  // and uses up neither of the two reductions. The player is told why.
  ads.SetRewardedFinished(false);
  EXPECT_TRUE(Manager().ReduceWithAdvertisement(0));
  EXPECT_EQ(parcel.EndTime(), end);
  EXPECT_EQ(parcel.Reduces, 0);
  EXPECT_EQ(shown, (std::vector<std::string>{"Error! Ad not finished"}));

  ads.SetRewardedFinished(true);
  EXPECT_TRUE(Manager().ReduceWithAdvertisement(0));
  EXPECT_TRUE(Manager().CanReduce(parcel));
  EXPECT_TRUE(Manager().ReduceWithAdvertisement(0));
  // Each finished video brings the end 45 minutes closer: 2 × 45 = 90.
  EXPECT_EQ(end - parcel.EndTime(), TimeSpan::FromMinutes(90));
  EXPECT_EQ(parcel.Reduces, 2);
  EXPECT_FALSE(Manager().CanReduce(parcel));
  EXPECT_FALSE(Manager().ReduceWithAdvertisement(0)) << "a third is not offered";
  // One unfinished and two finished videos; the refused call did not show another.
  EXPECT_EQ(ads.RewardedShown(), 3);
  // One error text and one for each of the two reductions.
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown.back(), "-45m<sprite=16>");

  // This parcel has had no reduction yet, so the missing video is what withdraws the offer.
  ads.SetReady(false);
  Parcel& other = Unlocking(1, ParcelType::Common, TimeSpan::FromMinutes(60));
  EXPECT_FALSE(Manager().CanReduce(other)) << "no video is ready";
  EXPECT_FALSE(Manager().ReduceWithAdvertisement(7));
}

// A service whose rewarded video closes only when the test says so, as a real one does later.
class LateAds : public IAdvertisementService {
 public:
  bool isRewardvideoAdReady() const override { return true; }
  bool isInterstitialAdReady() const override { return true; }
  // Keeps the callback instead of running it, and reports that the video is showing.
  bool showRewardvideoAd(int, RewardedCompleted handle) override {
    pending = std::move(handle);
    return true;
  }
  bool showInterstitialAd(int, InterstitialCompleted) override { return false; }

  // Empty until a video has been asked for; a test calls it to play the moment of closing.
  RewardedCompleted pending;
};

TEST_F(Parcels, AVideoThatClosesBeforeTheSlotsHaveLoadedShortensNothing) {
  auto service = std::make_unique<LateAds>();
  // Taken before the move, since the pointer is given away to Install. The object itself stays
  // where it is, so the reference remains good while the service is installed.
  LateAds& ads = *service;
  IAdvertisementService::Install(std::move(service));
  Unlocking(2, ParcelType::Rare, TimeSpan::FromMinutes(100));
  ASSERT_TRUE(Manager().ReduceWithAdvertisement(2));
  ASSERT_TRUE(ads.pending);
  // The answer comes while the next scene's manager still waits for its save.
  Manager().Parcels.clear();
  // Asks for the storage to be released as well, so that a callback holding on to the old slot
  // would touch freed memory instead of quietly finding old bytes.
  Manager().Parcels.shrink_to_fit();
  // Slot 2 is gone by now. The callback has to look it up at this moment, find nothing and leave
  // without a message.
  ads.pending(0, "reward", 1.0f);
  EXPECT_TRUE(Manager().Parcels.empty());
  EXPECT_TRUE(shown.empty());
}

TEST_F(Parcels, RaritiesAreDrawnSevenToThreeToOne) {
  // There are eleven draws, 0 to 10: seven give Common, three Rare and one Epic.
  for (int r = 0; r <= 10; ++r) {
    EXPECT_EQ(ParcelManager::TypeOfDraw(r), r < 7    ? ParcelType::Common
                                            : r < 10 ? ParcelType::Rare
                                                     : ParcelType::Epic)
        << r;
  }
  // The fixed seed repeats the same counts on every run. Of 11000 draws, 11000 × 7 / 11 = 7000
  // should be Common, 3000 Rare and 1000 Epic.
  platform::Random::InitState(2024);
  // Indexed by the number of the type, from 0 for Empty to 3 for Epic.
  std::array<int, 4> drawn{};
  for (int i = 0; i < 11000; ++i) {
    ASSERT_TRUE(Manager().GiveParcel());
    ++drawn[static_cast<size_t>(Slot(0).ParcelType)];
    // Emptied so that the next parcel lands in slot 0 again; otherwise the slots would soon be
    // full and GiveParcel would fail.
    Slot(0).ParcelType = ParcelType::Empty;
  }
  EXPECT_EQ(drawn[0], 0);
  EXPECT_NEAR(drawn[1], 7000, 250);
  EXPECT_NEAR(drawn[2], 3000, 200);
  EXPECT_NEAR(drawn[3], 1000, 120);
}

TEST_F(Parcels, ANewParcelTakesTheFirstEmptySlotAndIsLostWhenAllAreFull) {
  ASSERT_NE(GUIManager::Instance, nullptr);
  auto* badge = GUIManager::Instance->ParcelsButton->GetComponent<NotificableObject>();
  ASSERT_NE(badge, nullptr);
  EXPECT_FALSE(badge->IsNotified());
  // With slot 0 taken, the new parcel must go into slot 1 and leave this one alone.
  Slot(0).SetParcel(ParcelType::Rare);
  ASSERT_TRUE(Manager().GiveParcel());
  EXPECT_TRUE(badge->IsNotified()) << "the parcels button says a parcel came";
  EXPECT_EQ(badge->text(), "");
  EXPECT_NE(Slot(1).ParcelType, ParcelType::Empty);
  EXPECT_EQ(Slot(1).ParcelStatus(), ParcelStatus::Locked);
  // A locked parcel has no start yet, which is kept as the smallest DateTime.
  EXPECT_EQ(Slot(1).StartUnlockingTime, DateTime::MinValue());
  ASSERT_TRUE(Manager().GiveParcel());
  ASSERT_TRUE(Manager().GiveParcel());
  EXPECT_FALSE(Manager().AnySlotEmpty());
  std::vector<ParcelType> before;
  for (const Parcel& parcel : Manager().Parcels) before.push_back(parcel.ParcelType);
  // With no empty slot the new parcel is lost: the call says so by returning false, and no waiting
  // parcel is overwritten.
  EXPECT_FALSE(Manager().GiveParcel());
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(Manager().Parcels[i].ParcelType, before[i]);
}

TEST_F(Parcels, BoostsAreDrawnByTheirRunningWeights) {
  struct Case {
    bool epic;
    double v;
    int32_t id;
  };
  // A larger v moves on to a later boost: in the epic list 0.45 gives 7 and 0.61 gives 8. The 1.5
  // lies past the end of the weights and falls back to 0.
  const Case cases[] = {{false, 0.0, 0}, {false, 0.5, 0}, {false, 0.65, 6}, {false, 0.95, 8}, {false, 1.0, 8},
                        {true, 0.3, 6},  {true, 0.45, 7}, {true, 0.61, 8},  {true, 0.9, 9},   {true, 1.5, 0}};
  for (const Case& c : cases) {
    const int32_t id = c.epic ? ParcelReward::DrawBoost(ParcelReward::EpicBoosts, c.v)
                              : ParcelReward::DrawBoost(ParcelReward::RareBoosts, c.v);
    EXPECT_EQ(id, c.id) << (c.epic ? "epic " : "rare ") << c.v;
  }
}

TEST_F(Parcels, RewardsGrowWithRarity) {
  BuyFirstBuildings();
  // Reward money is counted in minutes of income, so the city needs some income or the division
  // below would be by zero.
  Houses().Houses[0].PeopleCount = 10;
  const double perSecond = Game().MoneyPerSec();
  ASSERT_GT(perSecond, 0.0);
  struct Case {
    ParcelType type;
    // Both ends of a range count. With an income of 10 a second, an Epic would pay at least 55 ×
    // 60 × 10 = 33000.
    int minMinutes, maxMinutes, minGold, maxGold, minResearch, maxResearch;
    size_t boosts;
  };
  const Case cases[] = {{ParcelType::Empty, 0, 0, 0, 0, 0, 0, 0},
                        {ParcelType::Common, 10, 14, 0, 0, 1, 1, 0},
                        {ParcelType::Rare, 25, 34, 10, 19, 2, 3, 1},
                        {ParcelType::Epic, 55, 64, 20, 29, 3, 4, 2}};
  platform::Random::InitState(99);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    std::array<bool, 2> researchSeen{};
    for (int draw = 0; draw < 200; ++draw) {
      const ParcelReward reward = ParcelReward::RewardByType(c.type);
      // Turns the money back into minutes, which have to come out whole apart from rounding in the
      // doubles.
      const double minutes = reward.Money / perSecond / 60.0;
      EXPECT_NEAR(minutes, std::round(minutes), 1e-9);
      EXPECT_GE(minutes, c.minMinutes - 1e-9);
      EXPECT_LE(minutes, c.maxMinutes + 1e-9);
      EXPECT_GE(reward.Gold, c.minGold);
      EXPECT_LE(reward.Gold, c.maxGold);
      EXPECT_GE(reward.Research, c.minResearch);
      EXPECT_LE(reward.Research, c.maxResearch);
      // The ranges are at most two wide, so for a Rare a count of 2 sets the first flag and 3 the
      // second. The remainder keeps an unexpected count inside the array.
      researchSeen[static_cast<size_t>(reward.Research - c.minResearch) % 2] = true;
      EXPECT_EQ(reward.BoostsIDs.size(), c.boosts);
    }
    // A Common gives exactly 1, so its second flag could not be set and the check is left out.
    if (c.maxResearch > c.minResearch) {
      EXPECT_TRUE(researchSeen[0] && researchSeen[1]) << "one more now and then";
    }
  }
}

TEST_F(Parcels, OpeningAnEpicWithEveryEpicResearchDoneStillPays) {
  BuyFirstBuildings();
  Houses().Houses[0].PeopleCount = 10;
  // Every epic research stands at its top level, so the parcel's research has nothing left to
  // raise.
  for (Upgrade& upgrade : Upgrades().EpicUpgrades) upgrade.SetLevel(upgrade.MaxLevel);
  const double money = Game().Money;
  // Which boosts come is random, so the stock is summed over the whole catalogue and its growth by
  // two is checked, not a particular boost.
  int32_t owned = 0;
  for (const MultiplierBoost& boost : MultipliersManager::Instance->MultiplierBoosts)
    owned += boost.AmountOwned;
  testing_support::LogCapture log;
  Parcel& parcel = Slot(3);
  parcel.SetParcel(ParcelType::Epic);
  // Skips the eight hours that an Epic would otherwise take.
  parcel.MarkUnlocked();
  ASSERT_TRUE(Manager().OpenParcel(parcel));

  EXPECT_GT(Game().Money, money);
  // The gold is compared as it stands, which relies on the game having started with none.
  EXPECT_GE(Gold().Gold, 20);
  EXPECT_LE(Gold().Gold, 29);
  // An Epic brings 3 or 4 research grants, and each one that finds nothing to raise shows this
  // text instead.
  const auto done = std::count(shown.begin(), shown.end(), "All <sprite=25> DONE!");
  EXPECT_TRUE(done == 3 || done == 4) << done;
  // Two messages for money and gold, one for each research grant and two for the boosts: with
  // three grants, 2 + 3 + 2 = 7.
  ASSERT_EQ(shown.size(), static_cast<size_t>(2 + done + 2));
  EXPECT_EQ(shown[1], "<sprite=13>" + std::to_string(Gold().Gold));
  EXPECT_NE(shown.back().find(" profit boost for "), std::string::npos) << shown.back();
  int32_t ownedAfter = 0;
  for (const MultiplierBoost& boost : MultipliersManager::Instance->MultiplierBoosts)
    ownedAfter += boost.AmountOwned;
  EXPECT_EQ(ownedAfter, owned + 2);
  EXPECT_EQ(parcel.ParcelType, ParcelType::Empty);
  EXPECT_EQ(Manager().OpenedParcels, 1);
  EXPECT_TRUE(log.Contains("OpenedParcels 1"));
}

TEST_F(Parcels, ABoostMissingFromTheCatalogueIsSkippedWithALogLineAndNoMessage) {
  BuyFirstBuildings();
  Houses().Houses[0].PeopleCount = 10;
  // Takes out 6 to 9, the boosts that the epic weights lead to, so whichever two are drawn are
  // missing.
  std::erase_if(MultipliersManager::Instance->MultiplierBoosts,
                [](const MultiplierBoost& boost) { return boost.ID >= 6 && boost.ID <= 9; });
  testing_support::LogCapture log;
  Parcel& parcel = Slot(0);
  parcel.SetParcel(ParcelType::Epic);
  parcel.MarkUnlocked();
  ASSERT_TRUE(Manager().OpenParcel(parcel));
  EXPECT_TRUE(log.Contains("[ParcelManager] no profit boost "));
  EXPECT_TRUE(log.Contains(" in the catalogue: skipped"));
  EXPECT_TRUE(std::none_of(shown.begin(), shown.end(), [](const std::string& text) {
    return text.find(" profit boost for ") != std::string::npos;
  }));
  EXPECT_GE(Gold().Gold, 20) << "the rest of the parcel is still given";
  EXPECT_EQ(parcel.ParcelType, ParcelType::Empty);
  EXPECT_EQ(Manager().OpenedParcels, 1);
}

TEST_F(Parcels, EpicGrantsAreAnnouncedOnePerLevelGiven) {
  platform::Random::InitState(5);
  const int32_t before = Upgrades().EpicUpgradesDone();
  Parcel& parcel = Slot(0);
  parcel.SetParcel(ParcelType::Rare);
  parcel.MarkUnlocked();
  ASSERT_TRUE(Manager().OpenParcel(parcel));
  const int32_t granted = Upgrades().EpicUpgradesDone() - before;
  // A Rare carries 2 or 3 research grants, and here none of them is lost to a finished research.
  EXPECT_TRUE(granted == 2 || granted == 3) << granted;
  int described = 0;
  for (const Upgrade& upgrade : Upgrades().EpicUpgrades) {
    // Counts how often the description of a raised upgrade was shown, so one raised twice has to
    // be announced twice.
    if (upgrade.Level > 0)
      described += static_cast<int>(std::count(shown.begin(), shown.end(), upgrade.Description));
  }
  EXPECT_EQ(described, granted);
}

TEST_F(Parcels, SavedSlotsAreTakenWithCare) {
  const DateTime now = Now();
  const DateTime earliest = DateTime::MinValue();
  // Six records for four slots; the numbers in each are the type, the start, the status and the
  // reductions.
  RestartWith({SavedSlots({
                   SavedSlot(3, now + TimeSpan(30, 0, 0, 0), 1, 1),  // a clock set back a month
                   SavedSlot(9, earliest, 0, 0),                     // a type no parcel has
                   SavedSlot(2, earliest, 7, -3),                    // a status no parcel has
                   SavedSlot(1, now - TimeSpan(0, 5, 0, 0), 1, 0),   // done while the game was closed
                   SavedSlot(2, earliest, 0, 0),                     // a fifth slot
                   SavedSlot(3, earliest, 0, 0),
               }),
               {"OpenedParcels", platform::NrbfValue::FromInt32(-4), "Permanent"}});
  ASSERT_EQ(Manager().Parcels.size(), 4u);
  Parcel& epic = Slot(0);
  EXPECT_TRUE(epic.IsUnlocking());
  // Taken as it stands, a start 30 days ahead would mean waiting more than 30 days. The wait is
  // held to the Epic's 480 minutes, and the price follows from that.
  EXPECT_LE(epic.EndTimeSpan(), epic.UnlockTime()) << "never longer than its own unlock time";
  EXPECT_EQ(epic.InstantBuyPrice(), 480);
  EXPECT_EQ(Slot(1).ParcelType, ParcelType::Empty);
  // What is usable in a record is kept: the type 2 stays a Rare, while the status 7 becomes Locked
  // and the −3 reductions become 0.
  EXPECT_EQ(Slot(2).ParcelType, ParcelType::Rare);
  EXPECT_EQ(Slot(2).ParcelStatus(), ParcelStatus::Locked);
  EXPECT_EQ(Slot(2).Reduces, 0);
  // Started five hours ago and needing two, so it is ready as soon as the game has loaded.
  EXPECT_EQ(Slot(3).ParcelStatus(), ParcelStatus::Unlocked);
  EXPECT_EQ(Manager().OpenedParcels, 0);

  // Fewer records than slots: the three are taken in order and the fourth slot is filled up as
  // empty and locked.
  RestartWith({SavedSlots(
      {SavedSlot(2, earliest, 0, 0), SavedSlot(1, earliest, 0, 0), SavedSlot(3, earliest, 0, 0)})});
  ASSERT_EQ(Manager().Parcels.size(), 4u);
  EXPECT_EQ(Slot(2).ParcelType, ParcelType::Epic);
  EXPECT_EQ(Slot(3).ParcelType, ParcelType::Empty);
  EXPECT_EQ(Slot(3).ParcelStatus(), ParcelStatus::Locked);
}

TEST_F(Parcels, SlotsSurviveARestartWithTheirClocks) {
  Parcel& parcel = Unlocking(1, ParcelType::Rare, TimeSpan::FromMinutes(100));
  parcel.Reduces = 1;
  // Copied out before the restart, as the reference to the parcel does not outlive the old
  // manager.
  const DateTime start = parcel.StartUnlockingTime;
  Slot(2).SetParcel(ParcelType::Common);
  Manager().OpenedParcels = 6;
  SaveManager::Instance->Save();
  engine.Scenes().UnloadEverything();
  engine.Scenes().LoadScene(SceneIndex::kStartUp);
  StepUntilCityRuns();
  EXPECT_EQ(Slot(1).ParcelType, ParcelType::Rare);
  // The moment of the start is saved, not the time left, so unlocking goes on while the game is
  // closed.
  EXPECT_EQ(Slot(1).StartUnlockingTime, start);
  EXPECT_EQ(Slot(1).Reduces, 1);
  EXPECT_TRUE(Slot(1).IsUnlocking());
  EXPECT_EQ(Slot(2).ParcelType, ParcelType::Common);
  EXPECT_EQ(Slot(0).ParcelType, ParcelType::Empty);
  EXPECT_EQ(Manager().OpenedParcels, 6);
}

TEST_F(Parcels, PicturesFollowTypeAndStatus) {
  Parcel& parcel = Slot(0);
  // An empty slot has a picture of its own. For a filled one the name joins status and type, so
  // Unlocking and Epic give ParcelUnlockingEpic.
  EXPECT_EQ(Manager().ImageByParcel(parcel), "Clock");
  parcel.SetParcel(ParcelType::Rare);
  EXPECT_EQ(Manager().ImageByParcel(parcel), "ParcelLockedRare");
  Unlocking(0, ParcelType::Epic, TimeSpan::FromMinutes(5));
  EXPECT_EQ(Manager().ImageByParcel(parcel), "ParcelUnlockingEpic");
  parcel.MarkUnlocked();
  EXPECT_EQ(Manager().ImageByParcel(parcel), "ParcelUnlockedEpic");
}

}  // namespace
}  // namespace brickvale::testing
