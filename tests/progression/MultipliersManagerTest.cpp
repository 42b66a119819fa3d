/*
 * Checks how timed boosts combine, stack, are bought, saved and loaded, and how the boost
 * catalogue is read. Most tests load a chosen set of running entries and an advertisement doubler
 * through the save path, act on the multipliers manager, and compare the resulting factor or end
 * times. The managers are shared objects that keep their state between steps, so tests reset what
 * they need and compare counters with a value read beforehand. The last tests need no running
 * city: they build texts and catalogue data on their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/AssetReader.h"
#include "economy/AssetRegistry.h"
#include "economy/CityFixture.h"
#include "foundation/ZorvTime.h"
#include "progression/MultipliersData.h"
#include "progression/MultipliersManager.h"

namespace brickvale::testing {
namespace {

using platform::DateTime;
using platform::TimeSpan;

// A running first city; the catalogue is the shipped one (×2 up to 120 min, ×10 up to 30 min).
class Boosts : public CityFixture {
 protected:
  void SetUp() override {
    CityFixture::SetUp();
    StartGame();
  }
  static MultipliersManager& Multipliers() { return *MultipliersManager::Instance; }
  static BoostsManager& BoostsOf() { return *BoostsManager::Instance; }
  // End times are compared for exact equality with values built from this, so the clock must stand
  // still while a test body runs.
  static DateTime Now() { return ZorvTime::UTCNow(); }
  // Running entries ending `minutes` from now (negative: ended), and the doubler likewise.
  static void Running(const std::vector<std::pair<int32_t, double>>& entries, double doublerMinutes) {
    std::vector<MultiplierSave> saves;
    for (const auto& [multiplier, minutes] : entries)
      saves.push_back({multiplier, Now() + TimeSpan::FromMinutes(minutes)});
    // Goes through the same entry point as loaded saves, so its checks apply here too: bad factors
    // are dropped, equal factors merged and the doubler capped. A repeated call replaces the
    // running entries and the doubler, which lets a loop reuse it for each case.
    Multipliers().SetupMultipliers(saves, {},
                                   AdMultiplierSave{Now() + TimeSpan::FromMinutes(doublerMinutes)});
  }
  // A fresh catalogue-like entry, outside the catalogue so the tests own its numbers.
  static MultiplierBoost Entry(int32_t multiplier, double minutes, int32_t owned, int32_t price = 10) {
    MultiplierBoost boost(99, 99, multiplier, price, true, TimeSpan::FromMinutes(minutes));
    // Stock is set directly, so a test can use the boost without paying gold for it first.
    boost.AmountOwned = owned;
    return boost;
  }
};

TEST_F(Boosts, BoostValueMultipliesEveryRunningThing) {
  struct Case {
    const char* name;
    std::vector<std::pair<int32_t, double>> running;
    double doublerMinutes;
    bool x2Boost;
    double expected;
  };
  // Running factors multiply rather than add: with entries of 2 and 10, the doubler and the X2
  // boost, the value is 2 * 10 * 2 * 2 = 80. With nothing running it is 1, the neutral factor. A
  // negative time means already ended, so in the last case the 4 is left out and only the 2
  // counts.
  const Case cases[] = {
      {"Nothing", {}, -60, false, 1},
      {"OneX2", {{2, 10}}, -60, false, 2},
      {"X2AndX10", {{2, 10}, {10, 10}}, -60, false, 20},
      {"WithTheDoubler", {{2, 10}, {10, 10}}, 60, false, 40},
      {"WithX2BoostAsWell", {{2, 10}, {10, 10}}, 60, true, 80},
      {"DoublerAlone", {}, 60, false, 2},
      {"X2BoostAlone", {}, -60, true, 2},
      {"EndedEntriesDoNotCount", {{4, -1}, {2, 10}}, -1, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Running(c.running, c.doublerMinutes);
    // Set in each case, false included, because the flag would otherwise carry over from the case
    // before.
    BoostsOf().X2Boost = c.x2Boost;
    EXPECT_DOUBLE_EQ(BoostsOf().BoostValue(), c.expected);
  }
}

TEST_F(Boosts, StartingTheSameFactorTwiceAddsTimeToOneEntry) {
  Running({}, -1);
  MultiplierBoost boost = Entry(2, 30, 2);
  const int32_t used = Multipliers().MultipliersUsed;
  const int32_t lifetime = BoostsOf().LifetimeBoostUsed;
  // Each use takes one from the stock and adds 30 minutes to the entry for factor 2, so two uses
  // give one entry ending in 60 minutes. The factor stays 2, not 4.
  ASSERT_TRUE(Multipliers().UseMultiplier(boost));
  ASSERT_TRUE(Multipliers().UseMultiplier(boost));
  const auto active = Multipliers().ActiveMultipliers();
  ASSERT_EQ(active.size(), 1u);
  EXPECT_EQ(active[0].EndTime, Now() + TimeSpan::FromMinutes(60));
  EXPECT_DOUBLE_EQ(BoostsOf().BoostValue(), 2);
  EXPECT_EQ(Multipliers().MultipliersUsed, used + 2);
  EXPECT_EQ(BoostsOf().LifetimeBoostUsed, lifetime + 2);
  EXPECT_EQ(boost.AmountOwned, 0);
  // The stock is now empty, so the use is refused and the counter does not move.
  EXPECT_FALSE(Multipliers().UseMultiplier(boost));
  EXPECT_EQ(Multipliers().MultipliersUsed, used + 2);
}

TEST_F(Boosts, AnEndedEntryStartsAgainFromNow) {
  // Ended a day ago. Adding 30 minutes to that old end would leave the entry still in the past, so
  // the new time must count from now.
  Running({{2, -24 * 60}}, -1);
  MultiplierBoost boost = Entry(2, 30, 1);
  ASSERT_TRUE(Multipliers().UseMultiplier(boost));
  const auto active = Multipliers().ActiveMultipliers();
  ASSERT_EQ(active.size(), 1u);
  EXPECT_EQ(active[0].EndTime, Now() + TimeSpan::FromMinutes(30));
}

TEST_F(Boosts, TheEpicResearchLengthensBoostableEntriesOnly) {
  // A factor on the minutes: 30 * 1.5 = 45 for the boostable entry, while the fixed one keeps its
  // 30.
  Upgrades().E_MultipliersTimeIncreased.Value = 1.5;
  MultiplierBoost boostable = Entry(2, 30, 1);
  MultiplierBoost fixed = Entry(2, 30, 1);
  fixed.Boostable = false;
  EXPECT_EQ(boostable.Duration(), TimeSpan::FromMinutes(45));
  EXPECT_EQ(fixed.Duration(), TimeSpan::FromMinutes(30));
  // The stored minutes stay as set, whatever the factor.
  boostable.SetDuration(TimeSpan::FromMinutes(20));
  EXPECT_DOUBLE_EQ(boostable.BaseMinutes, 20);
  // The shipped entries are authored not Boostable, so their run-time copies count the factor once.
  Multipliers().OnSaveLoaded();
  // 45 is 30 minutes with the factor applied once; applying it again in Duration would give 67.5.
  EXPECT_EQ(Multipliers().BoostById(0)->Duration(), TimeSpan::FromMinutes(45));
}

TEST_F(Boosts, FirstEndInPicksWhatEndsFirst) {
  struct Case {
    const char* name;
    std::vector<std::pair<int32_t, double>> running;
    double doublerMinutes;
    TimeSpan expected;
  };
  // The result is the time left until the nearest end, or zero when nothing runs. An entry with
  // less than a second left is passed over: 0.5 / 60 minutes is half a second, so the doubler's 60
  // minutes win.
  const Case cases[] = {
      {"Neither", {}, -1, TimeSpan()},
      {"DoublerOnly", {}, 60, TimeSpan::FromMinutes(60)},
      {"MultiplierBeforeDoubler", {{2, 10}, {10, 20}}, 60, TimeSpan::FromMinutes(10)},
      {"DoublerBeforeMultiplier", {{2, 90}}, 60, TimeSpan::FromMinutes(60)},
      {"MultiplierUnderASecond", {{2, 0.5 / 60}}, 60, TimeSpan::FromMinutes(60)},
      {"MultiplierOnly", {{10, 20}}, -1, TimeSpan::FromMinutes(20)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Running(c.running, c.doublerMinutes);
    EXPECT_EQ(Multipliers().FirstEndIn(), c.expected);
  }
}

TEST_F(Boosts, AdvertisementsStackOnTheDoubler) {
  Running({}, -1);
  EXPECT_LE(Multipliers().AdsCount(), 0);
  const int32_t watched = Multipliers().TVAdsWatched;
  // Each advertisement adds two hours to the doubler's end, so three of them reach six hours.
  for (int i = 0; i < 3; ++i) Multipliers().AddAdBonus();
  EXPECT_EQ(Multipliers().TvAdBoost.EndTime, Now() + TimeSpan(0, 6, 0, 0));
  EXPECT_EQ(Multipliers().AdsCount(), 3);
  EXPECT_EQ(Multipliers().TVAdsWatched, watched + 3);
  // The count is worked out from the time left and rounds up: 121 minutes is one full two-hour
  // share and one minute of a second, giving 2.
  Running({}, 121);
  EXPECT_EQ(Multipliers().AdsCount(), 2);
  // The epic research lengthens each advertisement's share.
  Running({}, -1);
  // Added as minutes, unlike the factor used for multipliers: 120 + 30 = 150 for one
  // advertisement.
  Upgrades().E_DoublerTimeIncreased.Value = 30;
  Multipliers().AddAdBonus();
  EXPECT_EQ(Multipliers().TvAdBoost.EndTime, Now() + TimeSpan::FromMinutes(150));
  // Watches past the most that may be stacked still count, but the doubler holds no more.
  Running({}, -1);
  // Back to zero, so that each share is two hours again and the limit comes to ten hours.
  Upgrades().E_DoublerTimeIncreased.Value = 0;
  const int32_t before = Multipliers().TVAdsWatched;
  for (int i = 0; i < MultipliersManager::MaxAds + 2; ++i) Multipliers().AddAdBonus();
  EXPECT_EQ(Multipliers().TvAdBoost.EndTime, Now() + TimeSpan(0, 10, 0, 0));
  EXPECT_EQ(Multipliers().AdsCount(), MultipliersManager::MaxAds);
  EXPECT_EQ(Multipliers().TVAdsWatched, before + MultipliersManager::MaxAds + 2);
}

TEST_F(Boosts, BuyingNeedsThePriceInGoldAndStartsTheBoost) {
  Running({}, -1);
  MultiplierBoost boost = Entry(10, 30, 0, 25);
  // One gold short of the price of 25. A refused purchase must leave gold, stock and running
  // entries as they were.
  Gold().Gold = 24;
  EXPECT_FALSE(Multipliers().BuyMultiplier(boost));
  EXPECT_EQ(Gold().Gold, 24);
  EXPECT_EQ(boost.AmountOwned, 0);
  EXPECT_TRUE(Multipliers().ActiveMultipliers().empty());
  Gold().Gold = 25;
  EXPECT_TRUE(Multipliers().BuyMultiplier(boost));
  EXPECT_EQ(Gold().Gold, 0);
  // Zero because the bought boost is used at once: it enters the stock and leaves it again in the
  // same call.
  EXPECT_EQ(boost.AmountOwned, 0);
  EXPECT_DOUBLE_EQ(BoostsOf().BoostValue(), 10);
}

TEST_F(Boosts, GrantsAddToTheStockOfKnownIdsOnly) {
  // A grant only fills the stock and starts nothing. The returned pointer is the entry that was
  // granted, or null when the catalogue has no such id.
  MultiplierBoost* granted = Multipliers().AddMultipliersToOwned(6, 3);
  ASSERT_NE(granted, nullptr);
  EXPECT_EQ(granted->AmountOwned, 3);
  EXPECT_TRUE(Multipliers().ActiveMultipliers().empty());
  EXPECT_EQ(Multipliers().AddMultipliersToOwned(12345, 1), nullptr);
}

TEST_F(Boosts, InstantBoostsNeedThePriceInGold) {
  BuyFirstBuildings();
  const int32_t lifetime = BoostsOf().LifetimeBoostUsed;
  // One below the price of 5, so both purchases must fail without changing money or gold.
  Gold().Gold = 4;
  const double money = Game().Money;
  EXPECT_FALSE(BoostsOf().BuyInstantCash(1000, 5, "30"));
  EXPECT_FALSE(BoostsOf().BuyInstantPeople(3, 5, "30"));
  EXPECT_EQ(Game().Money, money);
  EXPECT_EQ(Gold().Gold, 4);
  // Pays for exactly two purchases at 5 each. Both also count towards the lifetime total, as timed
  // boosts do.
  Gold().Gold = 10;
  const double people = Houses().Houses[0].PeopleCount;
  EXPECT_TRUE(BoostsOf().BuyInstantCash(1000, 5, "30"));
  EXPECT_TRUE(BoostsOf().BuyInstantPeople(3, 5, "30"));
  EXPECT_DOUBLE_EQ(Game().Money, money + 1000);
  EXPECT_EQ(Gold().Gold, 0);
  EXPECT_GT(Houses().Houses[0].PeopleCount, people);
  EXPECT_EQ(BoostsOf().LifetimeBoostUsed, lifetime + 2);
}

TEST_F(Boosts, SavedEntriesAreCheckedAtLoad) {
  struct Case {
    const char* name;
    std::vector<std::pair<int32_t, double>> saved;  // factor, minutes from now
    double savedDoublerMinutes;
    std::vector<std::pair<int32_t, double>> expected;
    double expectedDoublerMinutes;
  };
  // Merging at load keeps the latest end and does not add times up: ends at 10, 50 and 20 minutes
  // give 50, not 80. Factor entries have no upper limit on their end, but the doubler does, so
  // three days are cut to 600 minutes while 300 stay as saved.
  const Case cases[] = {
      {"FactorsBelowOneAreDropped", {{0, 10}, {-3, 10}, {2, 10}}, -1, {{2, 10}}, -1},
      {"OneFactorIsMergedKeepingTheLatestEnd", {{2, 10}, {2, 50}, {2, 20}}, -1, {{2, 50}}, -1},
      {"EndedEntriesStayInactive", {{4, -10}, {10, 10}}, -1, {{10, 10}}, -1},
      // Stacked boosts of one factor end any number of durations ahead, and come back so.
      {"AStackedEndComesBackAsSaved", {{2, 3 * 24 * 60}}, -1, {{2, 3 * 24 * 60}}, -1},
      // Five advertisements of two hours at most.
      {"TheDoublerIsBroughtBack", {}, 3 * 24 * 60, {}, 600},
      {"AReachableDoublerIsKept", {}, 300, {}, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Running(c.saved, c.savedDoublerMinutes);
    const auto active = Multipliers().ActiveMultipliers();
    ASSERT_EQ(active.size(), c.expected.size());
    for (size_t i = 0; i < active.size(); ++i) {
      EXPECT_EQ(active[i].Multiplier, c.expected[i].first);
      EXPECT_EQ(active[i].EndTime, Now() + TimeSpan::FromMinutes(c.expected[i].second));
    }
    // A negative expectation only means the doubler must not be running; its exact end time is
    // left unchecked.
    if (c.expectedDoublerMinutes > 0) {
      EXPECT_EQ(Multipliers().TvAdBoost.EndTime, Now() + TimeSpan::FromMinutes(c.expectedDoublerMinutes));
    } else {
      EXPECT_FALSE(Multipliers().TvAdBoost.IsActive());
    }
  }
}

TEST_F(Boosts, SavedStockSkipsUnknownIdsAndNegativeAmounts) {
  // One good record, one unknown id and one negative amount. The bad ones must not stop the good
  // one from loading, and a negative amount leaves the stock at 0.
  Multipliers().SetupMultipliers({}, {{6, 4}, {12345, 9}, {7, -5}}, AdMultiplierSave{});
  EXPECT_EQ(Multipliers().BoostById(6)->AmountOwned, 4);
  EXPECT_EQ(Multipliers().BoostById(7)->AmountOwned, 0);
  EXPECT_FALSE(Multipliers().TvAdBoost.IsActive());
}

TEST_F(Boosts, ASaveKeepsOnlyWhatRunsAndWhatIsOwned) {
  // The entry with factor 4 has already ended, so it must be missing from the written save.
  Running({{4, -1}, {10, 20}}, 30);
  Multipliers().AddMultipliersToOwned(8, 2);
  std::vector<MultiplierSave> running;
  std::vector<KeyIntPair> owned;
  AdMultiplierSave doubler;
  // Properties are picked out by name and decoded again, so the test covers what is written and
  // not just the manager's own state. A missing property leaves its variable at the default, which
  // the checks below then reject.
  for (const auto& property : Multipliers().GetSavedProperties().properties()) {
    EXPECT_EQ(property.tag, "Permanent") << property.name;
    if (property.name == "ActiveMultipliersSave")
      running = *SaveCodec<std::vector<MultiplierSave>>::FromNrbf(property.get());
    if (property.name == "OwnedMultipliers")
      owned = *SaveCodec<std::vector<KeyIntPair>>::FromNrbf(property.get());
    if (property.name == "AdBoostSave") doubler = *SaveCodec<AdMultiplierSave>::FromNrbf(property.get());
  }
  // Stops the test here on a wrong size, since the next line reads the first element.
  ASSERT_EQ(running.size(), 1u);
  EXPECT_EQ(running[0], (MultiplierSave{10, Now() + TimeSpan::FromMinutes(20)}));
  EXPECT_EQ(owned, (std::vector<KeyIntPair>{{8, 2}}));
  EXPECT_EQ(doubler.EndTime, Now() + TimeSpan::FromMinutes(30));
}

TEST(MultiplierTexts, ColourTagsAndNames) {
  struct Case {
    int32_t multiplier;
    double minutes;
    const char* text;
    const char* white;
    const char* simple;
  };
  // The first tag depends on the factor, and the second is 14 in the normal text and 11 in the
  // white one. The minutes appear only in the simple string.
  const Case cases[] = {
      {2, 30, "<sprite=23><sprite=14>2", "<sprite=23><sprite=11>2", "x2 min30"},
      {4, 60, "<sprite=26><sprite=14>4", "<sprite=26><sprite=11>4", "x4 min60"},
      {10, 15, "<sprite=27><sprite=14>10", "<sprite=27><sprite=11>10", "x10 min15"},
      {50, 5, "<sprite=28><sprite=14>50", "<sprite=28><sprite=11>50", "x50 min5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.multiplier);
    const MultiplierBoost boost(1, 1, c.multiplier, 0, true, TimeSpan::FromMinutes(c.minutes));
    EXPECT_EQ(boost.MultiplierString(), c.text);
    EXPECT_EQ(boost.MultiplierStringWhite(), c.white);
    EXPECT_EQ(boost.SimpleString(), c.simple);
  }
  // A running entry tags 5, not 4.
  EXPECT_EQ((ActiveMultiplier{5, {}}).MultiplierString(), "<sprite=26><sprite=14>5");
  EXPECT_EQ((ActiveMultiplier{4, {}}).MultiplierString(), "<sprite=23><sprite=14>4");
}

TEST(MultipliersCatalogue, ShipsTheGrantedIdsCountingResearchOnce) {
  // The root has to be set before the load, as this test does not use the city fixture.
  AssetRegistry::SetRoot(AssetRegistry::DefaultRoot());
  const MultipliersData& data = AssetRegistry::Load<MultipliersData>(MultipliersData::kResourceName);
  for (int32_t id : {0, 6, 7, 8, 9}) {
    SCOPED_TRACE(id);
    // Without this flag, an id missing from the catalogue would pass unnoticed, because the loop
    // would skip every record.
    bool found = false;
    for (const MultiplierBoost& boost : data.MultiplierBoosts) {
      if (boost.ID != id) continue;
      found = true;
      // Research is already counted when the run-time copies are made, so a boostable record here
      // would be lengthened twice.
      EXPECT_FALSE(boost.Boostable);
    }
    EXPECT_TRUE(found);
  }
  AssetRegistry::Clear();
}

TEST(MultipliersCatalogue, BadRecordsNameTheirField) {
  struct Case {
    const char* name;
    const char* json;
    const char* message;
  };
  // Each record is valid but for the one fault in its name, so the message can only come from that
  // check. The last gives just an ID, and DisplayOrder is the first missing field to be reported.
  const Case cases[] = {
      {"FactorZero",
       R"({"MultiplierBoosts":[{"ID":1,"DisplayOrder":0,"Multiplier":0,"Price":1,"BuyAble":true,"Boostable":false,"BaseMinutes":5}]})",
       "MultiplierBoosts[0] (ID 1): field \"Multiplier\""},
      {"NegativePrice",
       R"({"MultiplierBoosts":[{"ID":1,"DisplayOrder":0,"Multiplier":2,"Price":-1,"BuyAble":true,"Boostable":false,"BaseMinutes":5}]})",
       "field \"Price\""},
      {"NegativeMinutes",
       R"({"MultiplierBoosts":[{"ID":1,"DisplayOrder":0,"Multiplier":2,"Price":1,"BuyAble":true,"Boostable":false,"BaseMinutes":-5}]})",
       "field \"BaseMinutes\""},
      {"RepeatedId",
       R"({"MultiplierBoosts":[{"ID":1,"DisplayOrder":0,"Multiplier":2,"Price":1,"BuyAble":true,"Boostable":false,"BaseMinutes":5},
                               {"ID":1,"DisplayOrder":1,"Multiplier":4,"Price":1,"BuyAble":true,"Boostable":false,"BaseMinutes":5}]})",
       "repeats an id"},
      {"MissingField", R"({"MultiplierBoosts":[{"ID":1}]})",
       "MultiplierBoosts[0] (ID 1): field \"DisplayOrder\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      MultipliersData::Read(AssetReader::Parse("MultipliersData.json", c.json));
      // Reached only if the reader throws nothing, which means a bad record got through.
      ADD_FAILURE() << "accepted";
    } catch (const AssetError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace brickvale::testing
