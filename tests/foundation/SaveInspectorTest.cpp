/*
 * Checks the readable JSON and the list of problems that SaveInspector makes from decoded save
 * records. The first test takes a full late-game save through the writer and reader, then looks
 * for exact pieces of the output and parses the whole. The second hands over one faulty record at
 * a time and expects one message that leads to the fault by record, item and field. A faulty
 * record must still appear in the output, and the output must stay valid JSON.
 */
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "foundation/SaveInspector.h"
#include "foundation/SaveManager.h"
#include "foundation/SaveableStubs.h"

namespace brickvale {
namespace {

using platform::NrbfMember;
using platform::NrbfValue;

// The late-game records as the save store writes them, read back from the stream.
std::vector<SaveObject> LateGameRecords() {
  // Declare ties the properties to this object, so get() reads its values and it has to live
  // through the loop.
  stubs::SavedFields fields = stubs::LateGame();
  std::vector<SaveObject> records;
  for (const char* owner : stubs::kOwners) {
    SavedProperties properties;
    stubs::StubManager::Declare(owner, fields, properties);
    for (const auto& property : properties.properties())
      records.push_back({property.name, property.get(), property.tag});
  }
  // Going through the bytes gives the inspector values as the reader builds them, not as the
  // properties made them.
  SaveManager::DecodeResult decoded = SaveManager::LoadFromBytes(SaveManager::SaveToBytes(records));
  // An ASSERT cannot be used in a function that returns a value, so a failed decode is reported
  // and the test goes on with what there is.
  EXPECT_TRUE(decoded.Ok()) << decoded.error;
  return decoded.objects;
}

TEST(SaveInspector, ShowsEveryRecordInStreamOrderWithItsTypeAndValue) {
  SaveInspector::Report report = SaveInspector::Inspect(LateGameRecords());
  // The message is built only when the check fails, so front() is not reached on an empty list.
  EXPECT_TRUE(report.problems.empty()) << report.problems.front();
  const std::string& json = report.json;
  for (
      const char* line : {
          R"({"name": "Money", "tag": "City", "type": "double", "value": 1.234567e+21})",
          R"({"name": "PrestigeEarnings", "tag": "Prestige", "type": "double", "value": 4.2e+22})",
          R"({"name": "CarTaps", "tag": "Permanent", "type": "double", "value": 97.0})",
          R"({"name": "CurrentCityID", "tag": "Prestige", "type": "int32", "value": 3})",
          R"({"name": "X2Boost", "tag": "Permanent", "type": "bool", "value": true})",
          R"({"name": "CurrentOfferId", "tag": "Permanent", "type": "string", "value": "weekend_deal"})",
          R"({"name": "LastRewardCollectedTime", "tag": "Permanent", "type": "datetime", "value": "2025-06-14T08:15:42.1234567Z"})",
          R"({"name": "AdBoostSave", "tag": "Permanent", "type": "AdMultiplierSave", "value": {"EndTime": "2025-06-14T08:45:00.9999999Z"}})",
          R"({"name": "SpecialOffersBought", "tag": "Permanent", "type": "list<string>", "value": ["starter_pack", "gold_chest"]})",
          R"("type": "list<ParcelSave>", "value": [{"ParcelType": "Empty", "StartUnlockingTime": "2025-06-13T00:00:00.0000000Z", "ParcelStatus": "Locked", "Reduces": 0}, {"ParcelType": "Common", "StartUnlockingTime": "2025-06-13T01:00:00.0000001Z", "ParcelStatus": "Unlocking", "Reduces": 1})",
          R"("type": "list<HouseSave>", "value": [{"Key": 0, "Built": false, "People": 0.0, "BuildingId": 200}, {"Key": 1, "Built": true, "People": 7.25, "BuildingId": 201})",
      }) {
    // The pieces are compared as text, which also pins spacing, key order and number form. Those
    // for the long lists stop after two items.
    EXPECT_NE(json.find(line), std::string::npos) << line;
  }
  // The ordered type keeps the keys as they stand in the text. The plain one sorts them, and as
  // name, tag, type and value are already in alphabetical order, the check below would then pass
  // for any order.
  const nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(json);
  ASSERT_TRUE(parsed.is_array());
  ASSERT_EQ(parsed.size(), 36u);
  EXPECT_EQ(parsed.front()["name"], "Money");
  std::vector<std::string> keys;
  for (const auto& [key, value] : parsed.back().items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"name", "tag", "type", "value"}));
  EXPECT_EQ(SaveInspector::Inspect({}).json, "[]");
}

TEST(SaveInspector, NamesWhateverTheGameWouldNotTake) {
  // Builds a parcel in which only the type varies, so that a number naming no type is its one
  // fault: 1 is accepted and 9 is not.
  auto parcel = [](int type) {
    return NrbfValue::FromClass({"ParcelSave",
                                 "",
                                 {{"ParcelType", NrbfValue::FromInt32(type), false},
                                  {"StartUnlockingTime", NrbfValue::FromDateTime({}), false},
                                  {"ParcelStatus", NrbfValue::FromInt32(0), false},
                                  {"Reduces", NrbfValue::FromInt32(0), false}}});
  };
  // The class the list declares is given apart from its items, which lets a case put a parcel into
  // a list of houses.
  auto listOf = [](const char* className, std::vector<NrbfValue> items) {
    return NrbfValue::FromList({{platform::NrbfElementType::Kind::Class, className, ""}, std::move(items)});
  };
  // This house has no Built field. Its other fields are sound, so the missing one is all there is
  // to report.
  const NrbfValue house = NrbfValue::FromClass({"HouseSave",
                                                "",
                                                {{"Key", NrbfValue::FromInt32(1), false},
                                                 {"People", NrbfValue::FromDouble(2.0), false},
                                                 {"BuildingId", NrbfValue::FromInt32(3), false}}});
  struct Case {
    SaveObject record;
    const char* problem;
  };
  const Case cases[] = {
      {{"Money", NrbfValue::FromDouble(std::numeric_limits<double>::quiet_NaN()), "City"},
       "record 0 (Money) is not a finite number"},
      {{"Gold", NrbfValue(), "Permanent"}, "record 0 (Gold) holds no value"},
      {{"Gold", NrbfValue::FromInt32(1), "Forever"},
       "record 0 (Gold) has the tag \"Forever\", which is none of City, Prestige, Permanent"},
      {{"ParcelSave", listOf("ParcelSave", {parcel(1), parcel(9)}), "Permanent"},
       "record 0 (ParcelSave), item 1, field ParcelType holds 9, which names no ParcelType"},
      {{"HousesSave", listOf("HouseSave", {house}), "City"},
       "record 0 (HousesSave), item 0, field Built is missing"},
      {{"HousesSave", listOf("HouseSave", {parcel(0)}), "City"},
       "record 0 (HousesSave), item 0 is a ParcelSave in a list of HouseSave"},
      {{"AdBoostSave", NrbfValue::FromClass({"Secret", "", {}}), "Permanent"},
       "record 0 (AdBoostSave) is a record of class Secret, which the save does not use"},
      {{"AdBoostSave",
        NrbfValue::FromClass({"AdMultiplierSave", "", {{"EndTime", NrbfValue::FromInt32(3), false}}}),
        "Permanent"},
       "record 0 (AdBoostSave), field EndTime is not a date-time"},
      // Bytes that are not UTF-8 are refused and shown escaped, never passed on to JSON as they are.
      {{"Mo\xFFney", NrbfValue::FromDouble(1.0), "City"},
       "record 0 (Mo\\xFFney) has a name that is not valid UTF-8"},
      {{"Gold", NrbfValue::FromInt32(1), "Perm\xE2\x82"},
       "record 0 (Gold) has a tag that is not valid UTF-8"},
      {{"Gold", NrbfValue::FromString("\xC0\xAF"), "Permanent"}, "record 0 (Gold) is not valid UTF-8 text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.problem);
    // Each record is inspected alone, which is why the expected messages all speak of record 0.
    SaveInspector::Report report = SaveInspector::Inspect({c.record});
    // Exactly one problem is expected: a fault must not be reported a second time by a later
    // check. The assert also guards the front() that follows.
    ASSERT_EQ(report.problems.size(), 1u) << ::testing::PrintToString(report.problems);
    EXPECT_EQ(report.problems.front(), c.problem);
    // JSON has no way to write NaN or stray bytes as they are, so this fails if the inspector
    // copies a refused value straight into the output.
    EXPECT_TRUE(nlohmann::json::accept(report.json)) << "still shown, as valid JSON: " << report.json;
  }
  // The escaped name holds one backslash, JSON doubles it, and the C++ literal doubles both again,
  // which makes four.
  EXPECT_NE(
      SaveInspector::Inspect({{"Mo\xFFney", NrbfValue::FromDouble(1.0), "City"}}).json.find("Mo\\\\xFFney"),
      std::string::npos);
}

}  // namespace
}  // namespace brickvale
