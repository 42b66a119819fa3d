#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/ClockTestSupport.h"
#include "foundation/KeyBoolPair.h"
#include "foundation/PreloadCheck.h"
#include "foundation/SaveCodec.h"
#include "foundation/SaveManager.h"
#include "foundation/SaveableObjects.h"
#include "foundation/SaveableStubs.h"
#include "foundation/SceneIndex.h"
#include "foundation/ZorvTime.h"
#include "platform/Base64.h"
#include "platform/Crc32.h"
#include "platform/GameObject.h"
#include "platform/MemoryKeyValueStore.h"
#include "platform/NrbfWriter.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace brickvale {
namespace {

using platform::NrbfValue;
using stubs::At;
using stubs::Holder;

constexpr int kCities = 6;
// The records tagged City, which a city reset drops. A new saved property with that tag belongs
// here and in the counts the tests check.
constexpr const char* kCityRecords[] = {"Money",          "CityEarnings", "CityPurchasesMade", "HousesSave",
                                        "BusinessesSave", "VehiclesSave", "CommonUpgradesSave"};

// The start-up scene with the save store and the clock, and six city scenes, each with the stand-ins
// of every saveable manager under its SaveableObjects root.
class SaveStore : public testing_support::EngineFixture {
 protected:
  // The scenes are only registered here and are built when a test loads them. A test can therefore
  // still set developerMode or onCityBuilt, or fill the store, before it calls Launch().
  void SetUp() override {
    platform::PlayerPrefs::Install(std::make_unique<platform::MemoryKeyValueStore>());
    engine.Scenes().Register(0, "StartUp", [this](platform::Scene& scene) {
      platform::GameObject& object = scene.CreateObject("SaveManager");
      object.AddComponent<ZorvTime>();
      object.AddComponent<SaveManager>().SetDeveloperMode(developerMode);
    });
    engine.Scenes().Register(3, "Interface", [](platform::Scene& scene) { scene.CreateObject("Canvas"); });
    for (int city = 0; city < kCities; ++city) {
      engine.Scenes().Register(SceneIndex::City(city), "City " + std::to_string(city),
                               [this](platform::Scene& scene) {
                                 platform::GameObject& root = stubs::BuildSaveableCity(scene);
                                 if (onCityBuilt) onCityBuilt(root);
                               });
    }
  }
  void TearDown() override {
    // The base tears down first, while a store is still installed for whatever runs on the way
    // out.
    EngineFixture::TearDown();
    platform::PlayerPrefs::Install(nullptr);
  }

  platform::MemoryKeyValueStore& Store() {
    // The cast holds because this fixture and the tests that replace the store install no other
    // kind. A test that installs a different one must not call this.
    return static_cast<platform::MemoryKeyValueStore&>(platform::PlayerPrefs::Store());
  }
  // Needs the start-up scene to have been loaded, since that is what creates the instance.
  SaveManager& Saves() { return *SaveManager::Instance; }

  // As the loading sequence does it: the start-up scene, then the saved city's scene.
  void Launch() {
    engine.Scenes().LoadScene(0);
    Step();
    // The city comes from the stored blob, so the manager has to exist before it can be asked.
    LoadCity(Saves().CurrentCityAtLoad());
  }
  void LoadCity(int city) {
    engine.Scenes().LoadScene(SceneIndex::City(city));
    Step();
  }

  static std::string Encode(const std::vector<SaveObject>& list) {
    return platform::Base64::Encode(SaveManager::SaveToBytes(list));
  }
  // Writes the blob without a checksum, and it loads unchecked. Where an earlier save has left a
  // checksum behind, the new text will not match it and counts as damage.
  void StoreRecords(const std::vector<SaveObject>& list) {
    Store().SetString(SaveManager::SAVE_KEY, Encode(list));
    Store().Save();
  }
  // A failed decode is reported here, and the caller goes on with the records that were returned.
  std::vector<SaveObject> Decode(const std::string& key) {
    SaveManager::DecodeResult decoded = SaveManager::DecodeText(Store().GetString(key));
    EXPECT_TRUE(decoded.Ok()) << key << ": " << decoded.error;
    return decoded.objects;
  }
  std::vector<std::string> StoredNames() {
    std::vector<std::string> names;
    for (const SaveObject& record : Decode(SaveManager::SAVE_KEY)) names.push_back(record.Name);
    return names;
  }
  // The named record's value under `key`; null when there is none.
  NrbfValue StoredData(const std::string& name, const char* key = SaveManager::SAVE_KEY) {
    for (const SaveObject& record : Decode(key)) {
      if (record.Name == name) return record.Data;
    }
    return NrbfValue();
  }
  // Gives the tag of the first record with that name, or an empty text when there is none.
  std::string StoredTag(const std::string& name) {
    for (const SaveObject& record : Decode(SaveManager::SAVE_KEY)) {
      if (record.Name == name) return record.Tag;
    }
    return {};
  }

  static SaveObject Record(const char* name, NrbfValue data, const char* tag = "Permanent") {
    return {name, std::move(data), tag};
  }

  // Fixed clocks: the uptime starts at 5000 seconds, which the pause test relies on when it
  // expects 5003.
  stubs::InstalledClocks clocks{At(2025, 6, 14, 8), 5000.0, "boot-1"};
  // Read when the start-up scene is built, so a change after that has no effect on the manager.
  bool developerMode = false;
  std::function<void(platform::GameObject& root)> onCityBuilt;
};

TEST_F(SaveStore, EverySavedPropertyComesBackFromTheBlobWithItsValueAndType) {
  Launch();
  ASSERT_TRUE(Saves().Loaded());
  const stubs::SavedFields lateGame = stubs::LateGame();
  Holder().fields = lateGame;
  Saves().Save();

  const std::vector<SaveObject> stored = Decode(SaveManager::SAVE_KEY);
  ASSERT_EQ(stored.size(), 36u);
  std::map<std::string, int> tags;
  // The tags split the 36 records into 7, 2 and 27. The reset test depends on the same split, so a
  // new saved property changes the numbers in both.
  for (const SaveObject& record : stored) ++tags[record.Tag];
  EXPECT_EQ(tags["City"], 7);
  EXPECT_EQ(tags["Prestige"], 2);
  EXPECT_EQ(tags["Permanent"], 27);
  EXPECT_EQ(stored.front().Name, "Money") << "records follow the order under SaveableObjects";
  EXPECT_EQ(stored.back().Name, "LifetimePackagesCaught");

  // Loading a city builds new managers with initial values, so fields equal to the late game can
  // only have come from the blob.
  LoadCity(0);
  ASSERT_NE(&Holder(), nullptr);
  EXPECT_EQ(Holder().fields, lateGame);
  EXPECT_EQ(Holder().fields.LastRewardCollectedTime.ToIso8601(), "2025-06-14T08:15:42.1234567Z");
  // Each owner is told that the save is loaded once, in the order of the list.
  EXPECT_EQ(Holder().loadedOrder,
            std::vector<std::string>(std::begin(stubs::kOwners), std::end(stubs::kOwners)));
  EXPECT_EQ(Decode(SaveManager::SAVE_KEY), stored) << "loading writes nothing";
}

TEST_F(SaveStore, RecordsAreMatchedByNameOnlyAndTheFirstOfANameWins) {
  // Money is there twice with different values, one name belongs to no property, and Gold has a
  // tag of no known kind.
  StoreRecords({Record("Money", NrbfValue::FromDouble(123.5), "City"),
                Record("Obsolete", NrbfValue::FromInt32(1)),
                Record("Money", NrbfValue::FromDouble(2.0), "City"),
                Record("Gold", NrbfValue::FromInt32(40), "Whatever")});
  Launch();
  EXPECT_EQ(Holder().fields.Money, 123.5);
  EXPECT_EQ(Holder().fields.Gold, 40) << "the tag plays no part in matching";
  EXPECT_EQ(Holder().fields.CarTaps, 0.0) << "a property absent from the blob keeps its initial value";
  Saves().Save();
  const std::vector<std::string> names = StoredNames();
  EXPECT_EQ(names.size(), 36u);
  EXPECT_EQ(std::count(names.begin(), names.end(), "Obsolete"), 0)
      << "unknown records are dropped by the next save";
  EXPECT_EQ(std::count(names.begin(), names.end(), "Money"), 1);
  // Tags are written from the property's own declaration, so the odd tag in the blob is replaced
  // by the next save.
  EXPECT_EQ(StoredTag("Gold"), "Permanent");
}

TEST_F(SaveStore, ARecordThatDoesNotFitItsPropertyIsSkippedAndTheOthersLoad) {
  // A value can fail to fit by its type or by its content. Gold gets an int32 and PrestigePoints a
  // double, as they should, but a negative amount and NaN are refused all the same. CarTaps and
  // X2Boost are sound and stand after faulty records, to show that loading goes on.
  StoreRecords({Record("Money", NrbfValue::FromString("a lot"), "City"),
                Record("Gold", NrbfValue::FromInt32(-5)), Record("HousesSave", NrbfValue(), "City"),
                Record("CarTaps", NrbfValue::FromDouble(97.0)),
                Record("PrestigePoints", NrbfValue::FromDouble(std::numeric_limits<double>::quiet_NaN())),
                Record("X2Boost", NrbfValue::FromBool(true))});
  testing_support::LogCapture log;
  Launch();
  ASSERT_TRUE(Saves().Loaded());
  EXPECT_TRUE(
      log.Contains("[SaveManager] The saved Money (a string) does not fit its property (double): it keeps "
                   "its initial value"));
  EXPECT_TRUE(log.Contains("The saved Gold (an int32) does not fit its property (int32)"));
  EXPECT_TRUE(log.Contains("The saved HousesSave (nothing) does not fit its property (list<HouseSave>)"));
  EXPECT_TRUE(log.Contains("The saved PrestigePoints (a double) does not fit"));
  // A default-built set of fields holds the initial values that the refused properties must keep.
  const stubs::SavedFields fresh;
  EXPECT_EQ(Holder().fields.Money, fresh.Money);
  EXPECT_EQ(Holder().fields.Gold, fresh.Gold);
  EXPECT_EQ(Holder().fields.HousesSave, fresh.HousesSave);
  EXPECT_EQ(Holder().fields.PrestigePoints, fresh.PrestigePoints);
  EXPECT_EQ(Holder().fields.CarTaps, 97.0);
  EXPECT_TRUE(Holder().fields.X2Boost);
}

TEST_F(SaveStore, CityResetForgetsTheCityRecordsAndPrestigeResetKeepsOnlyThePermanentOnes) {
  Launch();
  Holder().fields = stubs::LateGame();
  Holder().fields.CurrentCityID = 1;  // the city manager moves on before the reset
  // The reset writes the fields as they are at this moment, which is how the new city's number
  // gets into the blob.
  Saves().CityReset();
  std::vector<std::string> names = StoredNames();
  // 36 records less the 7 tagged City. The city number is tagged Prestige, so it stays and tells
  // the next launch where to go.
  EXPECT_EQ(names.size(), 29u);
  for (const char* gone : kCityRecords) EXPECT_EQ(std::count(names.begin(), names.end(), gone), 0) << gone;
  EXPECT_EQ(StoredData("CurrentCityID"), NrbfValue::FromInt32(1));
  EXPECT_FALSE(StoredData("PrestigeEarnings").IsNull());

  LoadCity(1);
  EXPECT_EQ(Holder().fields.Money, 0.0) << "the new city's managers start from their initial values";
  EXPECT_TRUE(Holder().fields.HousesSave.empty());
  EXPECT_EQ(Holder().fields.PrestigeEarnings, stubs::LateGame().PrestigeEarnings);
  EXPECT_EQ(Holder().fields.Gold, stubs::LateGame().Gold);

  // Drops the 2 Prestige records as well as the 7 of the city, which leaves 27.
  Saves().PrestigeReset();
  const std::vector<SaveObject> kept = Decode(SaveManager::SAVE_KEY);
  EXPECT_EQ(kept.size(), 27u);
  for (const SaveObject& record : kept) EXPECT_EQ(record.Tag, "Permanent") << record.Name;
  LoadCity(0);
  // The number was 1 before the reset. Its record is gone, so the new managers start with the
  // first city.
  EXPECT_EQ(Holder().fields.CurrentCityID, 0);
  EXPECT_EQ(Holder().fields.PrestigeEarnings, 0.0);
  EXPECT_EQ(Holder().fields.PrestigePoints, stubs::LateGame().PrestigePoints);
}

TEST_F(SaveStore, NothingIsWrittenBeforeTheFirstLoad) {
  engine.Scenes().LoadScene(0);
  Step();
  // Taken after the start-up step, so that the comparisons at the end show only what the calls in
  // between wrote.
  const std::string clockTimes = Store().GetString(ZorvTime::SAVE_TIME_KEY());
  const int saves = Store().SaveCount();
  Saves().Save();
  engine.SetPaused(true);
  engine.SetPaused(false);
  // Forty seconds of game time, which is past the thirty-second interval of the regular save.
  StepFrames(40, 1.0);
  EXPECT_FALSE(Saves().Loaded());
  EXPECT_FALSE(Store().HasKey(SaveManager::SAVE_KEY));
  EXPECT_EQ(Store().GetString(ZorvTime::SAVE_TIME_KEY()), clockTimes);
  EXPECT_EQ(Store().SaveCount(), saves);
}

TEST_F(SaveStore, NoSaveBetweenAResetAndTheNextLoadWritesTheOldCityBack) {
  Launch();
  Holder().fields = stubs::LateGame();
  Saves().PrestigeReset();
  const std::string afterReset = Store().GetString(SaveManager::SAVE_KEY);
  EXPECT_TRUE(Saves().SavingSuspended());
  // The old managers live on until the next scene replaces them, and every kind of save comes.
  Holder().fields.Money = 5e30;
  Saves().Save();
  engine.SetPaused(true);
  engine.SetPaused(false);
  // Long enough for the regular save to fall due while saving is suspended.
  StepFrames(35, 1.0);
  engine.Quit();
  EXPECT_EQ(Store().GetString(SaveManager::SAVE_KEY), afterReset);

  // A completed load lifts the suspension. Money is back at its initial value because the reset
  // dropped its record, and the save that follows is written again.
  LoadCity(0);
  EXPECT_FALSE(Saves().SavingSuspended());
  EXPECT_EQ(Holder().fields.Money, 0.0);
  Holder().fields.Money = 7.0;
  Saves().Save();
  EXPECT_EQ(StoredData("Money"), NrbfValue::FromDouble(7.0));
}

TEST_F(SaveStore, SavesEveryThirtySecondsOfGameTimeAndOnPauseAndQuit) {
  Launch();
  Holder().fields.Gold = 1;
  // 116 frames of a quarter second make 29 seconds, just short of the first save. The 8 frames
  // after that bring the time to 31.
  StepFrames(29 * 4, 0.25);
  EXPECT_FALSE(Store().HasKey(SaveManager::SAVE_KEY)) << "the first save comes 30 s after start";
  StepFrames(8, 0.25);
  EXPECT_EQ(StoredData("Gold"), NrbfValue::FromInt32(1));

  Holder().fields.Gold = 2;
  const int saves = Store().SaveCount();
  // Moves the uptime to 5003 seconds, which the clock times stored with the blob must show.
  clocks->Advance(3);
  engine.SetPaused(true);
  EXPECT_EQ(Store().SaveCount(), saves + 1) << "written to disk at once";
  // Throws away whatever has not been flushed, so the value read next proves that the pause itself
  // wrote to disk.
  Store().DiscardUnsavedChanges();
  EXPECT_EQ(StoredData("Gold"), NrbfValue::FromInt32(2));
  auto times = platform::Base64::Decode(Store().GetString(ZorvTime::SAVE_TIME_KEY()));
  ASSERT_TRUE(times.Ok());
  EXPECT_EQ(ZorvTime::LoadTimesData(times.bytes)->SaveUptime, 5003.0) << "the clock's times go with the blob";
  engine.SetPaused(false);

  Holder().fields.Gold = 3;
  engine.Quit();
  // The same proof for quitting: without a flush, Gold would be back at 2.
  Store().DiscardUnsavedChanges();
  EXPECT_EQ(StoredData("Gold"), NrbfValue::FromInt32(3));
}

TEST_F(SaveStore, TheOlderKeyAndFlagListsLoadAsBuildingRecords) {
  // Encodes the older list form, which has a key and a flag for each building and no third number.
  auto pairs = [](std::vector<KeyBoolPair> items) {
    return SaveCodec<std::vector<KeyBoolPair>>::ToNrbf(items);
  };
  StoreRecords({Record("BusinessesSave", pairs({{10, true}, {11, true}, {12, true}, {13, false}}), "City"),
                Record("VehiclesSave", pairs({{50, false}, {51, true}}), "City"),
                Record("HousesSave", pairs({{1, true}}), "City")});
  testing_support::LogCapture log;
  Launch();
  // The third number comes from the flag: a set flag gives 0 and a cleared one gives -1.
  const std::vector<BuildingObjectSave> businesses = {
      {10, true, 0}, {11, true, 0}, {12, true, 0}, {13, false, -1}};
  EXPECT_EQ(Holder().fields.BusinessesSave, businesses);
  EXPECT_EQ(Holder().fields.VehiclesSave, (std::vector<BuildingObjectSave>{{50, false, -1}, {51, true, 0}}));
  EXPECT_TRUE(Holder().fields.HousesSave.empty()) << "only the business and vehicle lists had the older form";
  EXPECT_TRUE(log.Contains("The saved HousesSave (a list of KeyBoolPair) does not fit"));
  Saves().Save();
  // The converted list is written in the newer form, so the conversion is needed once per save.
  EXPECT_EQ(SaveCodec<std::vector<BuildingObjectSave>>::FromNrbf(StoredData("BusinessesSave")), businesses);
}

// Blobs .NET wrote (tools/savefixtures): an older version's, and a newer one's with records this
// version does not save.
std::string DotNetSave(const std::string& name) {
  // A file that cannot be opened reads as empty text. Line ends at the back are taken off, as they
  // are not part of the blob.
  std::ifstream file(std::string(BRICKVALE_DOTNET_FIXTURES) + "/" + name + ".save");
  // The extra parentheses keep this from being parsed as the declaration of a function.
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

TEST_F(SaveStore, ADotNetBlobOfAnOlderVersionLoadsConverted) {
  Store().SetString(SaveManager::SAVE_KEY, DotNetSave("older-form"));
  Launch();
  ASSERT_TRUE(Saves().Loaded());
  // The flags become 0 and -1 just as they do for lists written by this program, so the conversion
  // does not depend on who wrote the stream.
  EXPECT_EQ(Holder().fields.BusinessesSave,
            (std::vector<BuildingObjectSave>{{10, true, 0}, {11, true, 0}, {12, false, -1}}));
  ASSERT_EQ(Holder().fields.ParcelSave.size(), 2u);
  EXPECT_EQ(Holder().fields.ParcelSave[1].ParcelType, ParcelType::Epic);
  EXPECT_EQ(Holder().fields.Gold, 1250);
}

TEST_F(SaveStore, RecordsANewerVersionSavedAreSkippedWithALineEachAndGoneAfterTheNextSave) {
  Store().SetString(SaveManager::SAVE_KEY, DotNetSave("edge-values"));
  testing_support::LogCapture log;
  Launch();
  ASSERT_TRUE(Saves().Loaded());
  // The largest double comes through unchanged, and the records after it that are skipped do not
  // stop the load.
  EXPECT_EQ(Holder().fields.Money, std::numeric_limits<double>::max());
  EXPECT_TRUE(log.Contains("The saved record NewerInt64 (an Int64) is not one this game saves: skipped"));
  EXPECT_TRUE(log.Contains("The saved record NewerNaN (a double) is not one this game saves: skipped"));
  EXPECT_TRUE(log.Contains("The saved record NewerInts (a list) is not one this game saves: skipped"));
  Saves().Save();
  // Only declared properties are written, so the count is back at 36 and the extra records are
  // gone for good.
  EXPECT_EQ(StoredNames().size(), 36u);
}

TEST_F(SaveStore, ASaveableThatIsSwitchedOffKeepsItsRecords) {
  // The object is switched off while the scene is being built, before the records are handed out.
  onCityBuilt = [](platform::GameObject& root) { root.FindChild("PlaneManager")->SetActive(false); };
  StoreRecords({Record("LifetimePackagesCaught", NrbfValue::FromInt32(77))});
  Launch();
  EXPECT_EQ(Holder().fields.LifetimePackagesCaught, 77);
  // An inactive manager is still found, filled and told about the load. If it were passed over,
  // the next save would lose its records.
  EXPECT_EQ(Holder().loadedOrder.back(), "PlaneManager");
  Saves().Save();
  EXPECT_EQ(StoredData("LifetimePackagesCaught"), NrbfValue::FromInt32(77));
}

TEST_F(SaveStore, TheCurrentCityAtLoadIsTheSavedOneWhenItNamesACity) {
  struct Case {
    const char* name;
    std::optional<NrbfValue> stored;
    int expected;
  };
  const Case cases[] = {
      {"no blob", std::nullopt, 0},
      {"a city", NrbfValue::FromInt32(2), 2},
      {"the last city", NrbfValue::FromInt32(kCities - 1), kCities - 1},
      {"past the last city", NrbfValue::FromInt32(99), 0},
      {"negative", NrbfValue::FromInt32(-1), 0},
      {"would overflow the scene index", NrbfValue::FromInt32(std::numeric_limits<int32_t>::max()), 0},
      {"not a whole number", NrbfValue::FromString("2"), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A store for each case, so that the one without a blob does not find the record of another.
    platform::PlayerPrefs::Install(std::make_unique<platform::MemoryKeyValueStore>());
    if (c.stored) StoreRecords({Record("CurrentCityID", *c.stored, "Prestige")});
    testing_support::LogCapture log;
    engine.Scenes().LoadScene(0);
    Step();
    EXPECT_EQ(Saves().CurrentCityAtLoad(), c.expected);
    // A line is expected when a saved city was turned down. This condition works because no row
    // stores a valid 0, which would give city 0 without a complaint.
    EXPECT_EQ(log.Contains("[SaveManager] The saved CurrentCityID"), c.stored && c.expected == 0);
    // Removes the manager so that the next case gets a new one, which works on that case's store.
    platform::Object::Destroy(Saves().gameObject());
    Step();
  }
}

TEST_F(SaveStore, TheGameCanNarrowTheValidCities) {
  StoreRecords({Record("CurrentCityID", NrbfValue::FromInt32(4), "Prestige")});
  engine.Scenes().LoadScene(0);
  Step();
  EXPECT_EQ(Saves().CurrentCityAtLoad(), 4);
  // City 4 has a scene but fails this rule, so the first city is used instead.
  Saves().SetValidCity([](int32_t id) { return id < 3; });
  EXPECT_EQ(Saves().CurrentCityAtLoad(), 0);
  // The rule is applied at each call and the saved number is kept, so a wider rule brings city 4
  // back.
  Saves().SetValidCity([](int32_t id) { return id < 8; });
  EXPECT_EQ(Saves().CurrentCityAtLoad(), 4);
  Saves().SetValidCity([](int32_t) { return true; });
  EXPECT_EQ(Saves().CurrentCityAtLoad(), 4) << "a city without a scene is never valid";
}

// A blob that cannot be decoded at all, each way it can break.
struct DamageCase {
  const char* name;
  std::string text;
};

// Each text breaks at a later stage of decoding than the one before: as Base64, as a stream, part
// of the way through a stream, and as a whole stream whose root is not a list.
std::vector<DamageCase> Damages() {
  const std::vector<uint8_t> goodBytes =
      SaveManager::SaveToBytes({{"Gold", NrbfValue::FromInt32(1), "Permanent"}});
  std::vector<uint8_t> truncated(goodBytes.begin(), goodBytes.begin() + goodBytes.size() / 2);
  // A single record as the root, where the loader expects a list of them.
  platform::NrbfClassRecord notAList{
      "SaveManager+SaveObject", "", {{"Name", NrbfValue::FromString("Gold"), false}}};
  return {
      {"NotBase64", "%%% not base64 %%%"},
      {"NotAStream", platform::Base64::Encode(std::vector<uint8_t>(64, 0x41))},
      {"Truncated", platform::Base64::Encode(truncated)},
      {"NotAList",
       platform::Base64::Encode(platform::NrbfWriter::Write(NrbfValue::FromClass(notAList)).bytes)},
  };
}

TEST_F(SaveStore, AnUnreadableBlobIsKeptAsideAndTheBackupLoads) {
  for (const DamageCase& damage : Damages()) {
    SCOPED_TRACE(damage.name);
    platform::PlayerPrefs::Install(std::make_unique<platform::MemoryKeyValueStore>());
    Launch();
    Holder().fields.Gold = 10;
    Saves().Save();
    Holder().fields.Gold = 20;
    // Two saves are needed to get a backup: the second moves the blob with 10 aside before it
    // writes 20.
    Saves().Save();
    EXPECT_EQ(StoredData("Gold", SaveManager::SAVE_BACKUP_KEY), NrbfValue::FromInt32(10))
        << "the blob before the last write";

    Store().SetString(SaveManager::SAVE_KEY, damage.text);
    testing_support::LogCapture log;
    // With the manager gone, the launch below behaves like a new run of the game and reads the
    // store afresh.
    platform::Object::Destroy(Saves().gameObject());
    Step();
    Launch();
    EXPECT_EQ(Holder().fields.Gold, 10);
    EXPECT_TRUE(Saves().Loaded());
    // The damage, the key it is kept under and the use of the backup are all told in one line.
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("[SaveManager] The save under brickvale.data cannot be read ("));
    EXPECT_TRUE(log.Contains("; it is kept under brickvale.data.damaged; loading the backup"));
    EXPECT_EQ(Store().GetString(SaveManager::SAVE_DAMAGED_KEY), damage.text);

    // The first save after damage is the risky one. It replaces the unreadable blob with 30, but
    // must leave the backup at 10 and not move the damage into it.
    Holder().fields.Gold = 30;
    Saves().Save();
    EXPECT_EQ(StoredData("Gold"), NrbfValue::FromInt32(30));
    EXPECT_EQ(StoredData("Gold", SaveManager::SAVE_BACKUP_KEY), NrbfValue::FromInt32(10))
        << "an unreadable blob never becomes the backup";
    EXPECT_EQ(Store().GetString(SaveManager::SAVE_DAMAGED_KEY), damage.text) << "and is never deleted";
    platform::Object::Destroy(Saves().gameObject());
    Step();
  }
}

TEST_F(SaveStore, ABlobThatNoLongerMatchesItsChecksumIsDamageAndTheBackupLoads) {
  Launch();
  Holder().fields.Gold = 10;
  Saves().Save();
  Holder().fields.Gold = 20;
  Saves().Save();
  // The checksum is the CRC-32 of the stored text itself, in hex and under a key made from the
  // blob's key.
  EXPECT_EQ(Store().GetString(SaveManager::ChecksumKey(SaveManager::SAVE_KEY)),
            platform::Crc32::Hex(platform::Crc32::Of(Store().GetString(SaveManager::SAVE_KEY))));
  // Well-formed, so only the checksum can tell that it is not what the game wrote.
  const std::string edited = Encode({Record("Gold", NrbfValue::FromInt32(99999))});
  // Only the text changes, so the checksum still belongs to the blob that held 20.
  Store().SetString(SaveManager::SAVE_KEY, edited);
  Store().Save();

  testing_support::LogCapture log;
  platform::Object::Destroy(Saves().gameObject());
  Step();
  Launch();
  EXPECT_EQ(Holder().fields.Gold, 10);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("cannot be read (its checksum is "));
  EXPECT_TRUE(
      log.Contains(" kept under brickvale.data.crc32); it is kept under brickvale.data.damaged; "
                   "loading the backup"));
  EXPECT_EQ(Store().GetString(SaveManager::SAVE_DAMAGED_KEY), edited);

  Holder().fields.Gold = 30;
  Saves().Save();
  EXPECT_EQ(StoredData("Gold"), NrbfValue::FromInt32(30));
  EXPECT_EQ(StoredData("Gold", SaveManager::SAVE_BACKUP_KEY), NrbfValue::FromInt32(10))
      << "the damaged blob never becomes the backup";
  // The backup has a checksum of its own, which must still match after the save.
  EXPECT_EQ(Store().GetString(SaveManager::ChecksumKey(SaveManager::SAVE_BACKUP_KEY)),
            platform::Crc32::Hex(platform::Crc32::Of(Store().GetString(SaveManager::SAVE_BACKUP_KEY))));
}

TEST_F(SaveStore, ABlobStoredWithoutAChecksumLoadsAndGetsOneWithTheNextSave) {
  StoreRecords({Record("Gold", NrbfValue::FromInt32(7))});
  testing_support::LogCapture log;
  Launch();
  EXPECT_EQ(Holder().fields.Gold, 7);
  EXPECT_TRUE(log.Lines().empty());
  // Loading writes nothing, so the missing checksum is added only when the game saves.
  EXPECT_FALSE(Store().HasKey(SaveManager::ChecksumKey(SaveManager::SAVE_KEY)));
  Saves().Save();
  EXPECT_EQ(Store().GetString(SaveManager::ChecksumKey(SaveManager::SAVE_KEY)),
            platform::Crc32::Hex(platform::Crc32::Of(Store().GetString(SaveManager::SAVE_KEY))));
  // The save turns the old blob into the backup, and the backup gets a checksum even though its
  // blob had none.
  EXPECT_EQ(Store().GetString(SaveManager::ChecksumKey(SaveManager::SAVE_BACKUP_KEY)),
            platform::Crc32::Hex(platform::Crc32::Of(Store().GetString(SaveManager::SAVE_BACKUP_KEY))));
}

TEST_F(SaveStore, WithNeitherBlobReadableTheGameStartsAfreshAndSaves) {
  Store().SetString(SaveManager::SAVE_KEY, "first damage");
  // The first place for damaged blobs is already taken, so the new one has to go to the next
  // number and not overwrite it.
  Store().SetString(SaveManager::SAVE_DAMAGED_KEY, "an older damage");
  Store().SetString(SaveManager::SAVE_BACKUP_KEY, "backup damage");
  testing_support::LogCapture log;
  Launch();
  EXPECT_TRUE(Saves().Loaded());
  // Every manager is still told that loading is done, although there was nothing to load, so a new
  // game takes the same path as a saved one.
  EXPECT_EQ(Holder().loadedOrder.size(), std::size(stubs::kOwners));
  EXPECT_EQ(Holder().fields, stubs::SavedFields());
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(
      log.Contains("kept under brickvale.data.damaged.2; no backup can be read either: starting a new game"));
  EXPECT_EQ(Store().GetString("brickvale.data.damaged"), "an older damage");
  EXPECT_EQ(Store().GetString("brickvale.data.damaged.2"), "first damage");
  Holder().fields.Gold = 5;
  Saves().Save();
  EXPECT_EQ(StoredData("Gold"), NrbfValue::FromInt32(5));
  EXPECT_FALSE(Store().HasKey("brickvale.data.damaged.3")) << "one damaged blob is kept once";
}

TEST_F(SaveStore, RecordsThatAreNotWellFormedAreLeftOutAndTheRestLoads) {
  // A list of plain objects can hold items of different kinds, which a list typed by class would
  // not allow.
  platform::NrbfList list{{platform::NrbfElementType::Kind::Object, "", ""}, {}};
  auto saveObject = [](std::vector<platform::NrbfMember> members) {
    return NrbfValue::FromClass({"SaveManager+SaveObject", "", std::move(members)});
  };
  list.items.push_back(NrbfValue::FromInt32(3));
  // Has data and a tag but no name, so there is no property to match it with.
  list.items.push_back(
      saveObject({{"Data", NrbfValue::FromInt32(1), true}, {"Tag", NrbfValue::FromString("City"), false}}));
  list.items.push_back(saveObject({{"Name", NrbfValue::FromString("Gold"), false},
                                   {"Data", NrbfValue::FromInt32(8), true},
                                   {"Tag", NrbfValue::FromString("Permanent"), false}}));
  Store().SetString(SaveManager::SAVE_KEY,
                    platform::Base64::Encode(platform::NrbfWriter::Write(NrbfValue::FromList(list)).bytes));
  testing_support::LogCapture log;
  Launch();
  // The sound record comes last, after two that were left out, and is still loaded.
  EXPECT_EQ(Holder().fields.Gold, 8);
  EXPECT_TRUE(log.Contains("[SaveManager] Left out of the save: item 0 is an int32, not a SaveObject"));
  EXPECT_TRUE(log.Contains("[SaveManager] Left out of the save: item 1 has no name"));
}

TEST_F(SaveStore, EachCompletedLoadIsAnnouncedOnceAndOnlyTheCityScenesLoadTrigger) {
  int loads = 0;
  // Held for the length of the test, as the callback counts into a local variable.
  platform::Subscription subscription = SaveManager::OnLoadCompleted.Subscribe([&] {
    ++loads;
    EXPECT_EQ(Holder().loadedOrder.size(), std::size(stubs::kOwners)) << "after every OnSaveLoaded";
  });
  Launch();
  EXPECT_EQ(loads, 1);
  // Changed after the load and not saved, so another load set off by the next scene would put the
  // old value back.
  Holder().fields.Money = 12.0;
  engine.Scenes().LoadScene(3, platform::LoadSceneMode::Additive);
  Step();
  EXPECT_EQ(loads, 1) << "a scene beside the city does not put the last save back";
  EXPECT_EQ(Holder().fields.Money, 12.0);
  LoadCity(2);
  EXPECT_EQ(loads, 2);
}

TEST_F(SaveStore, DeveloperModeMarksItselfLoadedAndNeverWritesTheBlob) {
  developerMode = true;
  StoreRecords(
      {Record("Money", NrbfValue::FromDouble(50.0), "City"), Record("Gold", NrbfValue::FromInt32(9))});
  // Kept for comparison: every kind of save that follows must leave this text as it is.
  const std::string stored = Store().GetString(SaveManager::SAVE_KEY);
  engine.Scenes().LoadScene(0);
  // The city is opened beside the start-up scene instead of after it, so this test does without
  // Launch().
  engine.Scenes().LoadScene(SceneIndex::kFirstCity, platform::LoadSceneMode::Additive);
  Step();
  Step();
  EXPECT_TRUE(Saves().Loaded());
  EXPECT_FALSE(Holder().loadedOrder.empty());
  Holder().fields.Gold = 99;
  StepFrames(40, 1.0);
  Saves().Save();
  engine.SetPaused(true);
  engine.SetPaused(false);
  Saves().CityReset();
  EXPECT_EQ(Store().GetString(SaveManager::SAVE_KEY), stored);
  LoadCity(1);
  EXPECT_EQ(Holder().fields.Money, 0.0) << "the reset still applies, in memory";
  // The blob still holds 9, so 99 can only have been carried over in memory.
  EXPECT_EQ(Holder().fields.Gold, 99);
  engine.Quit();
  EXPECT_EQ(Store().GetString(SaveManager::SAVE_KEY), stored);
}

TEST_F(SaveStore, APropertyNameDeclaredTwiceIsReportedAndSavedOnce) {
  onCityBuilt = [](platform::GameObject& root) {
    // A second manager declares the same property over the same fields, which gives the name two
    // sources in one save.
    root.CreateChild("Copy").AddComponent<stubs::StubManager>("GoldManager",
                                                              *root.GetComponent<stubs::SavedFieldsHolder>());
  };
  testing_support::LogCapture log;
  Launch();
  EXPECT_TRUE(log.Contains("[SaveManager] The saved property Gold is declared twice"));
  Saves().Save();
  const std::vector<std::string> names = StoredNames();
  EXPECT_EQ(std::count(names.begin(), names.end(), "Gold"), 1);
}

TEST_F(SaveStore, DeleteSaveClearsTheWholeStore) {
  Launch();
  Saves().Save();
  // A setting that has nothing to do with the save, to show that the whole store is emptied and
  // not just the save's own keys.
  Store().SetInt("Music", 1);
  Saves().DeleteSave();
  // If the deletion had not been flushed, this would bring the saved blob back.
  Store().DiscardUnsavedChanges();
  EXPECT_FALSE(Store().HasKey(SaveManager::SAVE_KEY));
  EXPECT_FALSE(Store().HasKey("Music"));
}

TEST_F(SaveStore, ACitySceneOpenedWithoutTheStartUpSceneIsReplacedByIt) {
  engine.Scenes().Register(20, "Lone city", [](platform::Scene& scene) {
    // The check looks for the save manager when its scene opens and goes to the start-up scene
    // when there is none.
    scene.CreateObject("Check").AddComponent<PreloadCheck>();
  });
  engine.Scenes().LoadScene(20);
  Step();
  Step();
  ASSERT_NE(SaveManager::Instance, nullptr);
  EXPECT_EQ(engine.Scenes().GetSceneByBuildIndex(20), nullptr);
  EXPECT_NE(engine.Scenes().GetSceneByBuildIndex(0), nullptr);
  // The manager has outlived the change of scene, so this time the check finds it.
  engine.Scenes().LoadScene(20);
  Step();
  EXPECT_NE(engine.Scenes().GetSceneByBuildIndex(20), nullptr) << "with the store there, the scene stays";
}

}  // namespace
}  // namespace brickvale
