/*
 * Checks the save reader and writer against fixture pairs, a Base64 .save blob and a .json
 * description of its contents. A blob is decoded into records, which are then inspected and
 * compared with the JSON, converted to typed values, or encoded again and compared byte for byte.
 * Writing is tested by two routes: from the decoded records as they are, and from typed fields
 * filled out of those records. Further fixtures cover older data, records without a use in the
 * game and enumeration values out of range.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "foundation/ParcelSave.h"
#include "foundation/SaveCodec.h"
#include "foundation/SaveInspector.h"
#include "foundation/SaveManager.h"
#include "foundation/SaveableStubs.h"
#include "platform/Base64.h"

// Saves written by .NET's own BinaryFormatter for the game's records (tools/savefixtures writes
// them with Mono), each next to the JSON of what it holds. They must read as they hold, and what
// the game writes for the same records must be the same bytes.
namespace brickvale {
namespace {

std::string ReadFixture(const std::string& name) {
  // Binary mode keeps the platform from translating line ends. A missing file is only a non-fatal
  // failure here, so the caller goes on with empty text.
  std::ifstream file(std::string(BRICKVALE_DOTNET_FIXTURES) + "/" + name, std::ios::binary);
  EXPECT_TRUE(file.is_open()) << name;
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

SaveManager::DecodeResult Decode(const std::string& fixture) {
  SaveManager::DecodeResult decoded = SaveManager::DecodeText(ReadFixture(fixture + ".save"));
  // These are EXPECTs because ASSERT needs a function that returns void. The streamed text is
  // evaluated only when a check fails, so front() is not called on an empty list.
  EXPECT_TRUE(decoded.Ok()) << fixture << ": " << decoded.error;
  EXPECT_TRUE(decoded.skipped.empty()) << fixture << ": " << decoded.skipped.front();
  return decoded;
}

// Inspection shows what the fixture's JSON says the blob holds, record by record.
void ExpectInspectedAsFixture(const std::string& fixture, const SaveInspector::Report& report) {
  const nlohmann::json expected = nlohmann::json::parse(ReadFixture(fixture + ".json"));
  const nlohmann::json shown = nlohmann::json::parse(report.json);
  // Stops before the loop can index past the end of a shorter report; it leaves only this helper,
  // and the calling test goes on.
  ASSERT_EQ(shown.size(), expected.size()) << fixture;
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(shown[i], expected[i]) << fixture << ", record " << i;
}

// Empty when the bytes are the fixture's; otherwise where they first differ, and around it.
std::string DifferenceFrom(const std::string& fixture, const std::vector<uint8_t>& written) {
  const platform::Base64::DecodeResult expected = platform::Base64::Decode(ReadFixture(fixture + ".save"));
  const std::vector<uint8_t>& want = expected.bytes;
  if (want == written) return {};
  size_t at = 0;
  while (at < want.size() && at < written.size() && want[at] == written[at]) ++at;
  // Prints at most 16 bytes from the first difference. If one side is a prefix of the other, `at`
  // equals the shorter length and that side prints nothing.
  auto hex = [at](const std::vector<uint8_t>& bytes) {
    std::string text;
    for (size_t i = at; i < std::min(bytes.size(), at + 16); ++i) {
      static constexpr char kDigits[] = "0123456789abcdef";
      text += kDigits[bytes[i] >> 4];
      text += kDigits[bytes[i] & 15];
      text += ' ';
    }
    return text;
  };
  return "the " + std::to_string(written.size()) + " bytes written differ from the " +
         std::to_string(want.size()) + " of " + fixture + " at byte " + std::to_string(at) + ": " +
         hex(written) + "instead of " + hex(want);
}

TEST(DotNetSaves, ReadAsTheyHoldAndWriteBackAsDotNetWritesThem) {
  for (const char* fixture : {"new-game", "mid-game", "city-reset", "older-form"}) {
    SCOPED_TRACE(fixture);
    const SaveManager::DecodeResult decoded = Decode(fixture);
    const SaveInspector::Report report = SaveInspector::Inspect(decoded.objects);
    EXPECT_TRUE(report.problems.empty()) << report.problems.front();
    EXPECT_TRUE(report.unused.empty()) << report.unused.front();
    ExpectInspectedAsFixture(fixture, report);
    // The older form names its parcel list after the class it had then; the rest is the game's own.
    if (std::string(fixture) != "older-form") {
      EXPECT_EQ(DifferenceFrom(fixture, SaveManager::SaveToBytes(decoded.objects)), "");
    }
  }
}

// The fields of every saved property, read from the records as fresh managers read them.
stubs::SavedFields FieldsOf(const std::vector<SaveObject>& records) {
  // Each owner's properties are declared over the one `fields` object, so setting a property from
  // its record fills the struct that is returned at the end.
  stubs::SavedFields fields;
  for (const char* owner : stubs::kOwners) {
    SavedProperties properties;
    stubs::StubManager::Declare(owner, fields, properties);
    for (const auto& property : properties.properties()) {
      auto record = std::find_if(records.begin(), records.end(),
                                 [&](const SaveObject& r) { return r.Name == property.name; });
      // The && keeps the end iterator from being dereferenced: a property without a record fails
      // the check instead. A set() that refuses the data fails it too.
      EXPECT_TRUE(record != records.end() && property.set(record->Data)) << property.name;
    }
  }
  return fields;
}

TEST(DotNetSaves, TheCodecWritesTheRecordsByteForByteAsDotNet) {
  for (const char* fixture : {"new-game", "mid-game"}) {
    SCOPED_TRACE(fixture);
    stubs::SavedFields fields = FieldsOf(Decode(fixture).objects);
    // `members` holds pointers to properties that live in these registries. The vector therefore
    // gets its full size up front, and each registry is completely declared before addresses are
    // taken from it.
    std::vector<SavedProperties> registries(std::size(stubs::kOwners));
    std::vector<SaveManager::MemberObject> members;
    for (size_t i = 0; i < std::size(stubs::kOwners); ++i) {
      stubs::StubManager::Declare(stubs::kOwners[i], fields, registries[i]);
      for (const auto& property : registries[i].properties()) members.push_back({&property, nullptr});
    }
    // Unlike the write-back test above, these bytes come from typed fields, so a value lost or
    // altered in conversion shows up here as a difference.
    EXPECT_EQ(DifferenceFrom(fixture, SaveManager::EncodeMembers(members)), "");
  }
}

TEST(DotNetSaves, PlainNumbersWhereEnumerationsStandNowStillRead) {
  for (const SaveObject& record : Decode("older-form").objects) {
    if (record.Name != "ParcelSave") continue;
    const std::optional<std::vector<ParcelSave>> parcels =
        SaveCodec<std::vector<ParcelSave>>::FromNrbf(record.Data);
    ASSERT_TRUE(parcels);
    ASSERT_EQ(parcels->size(), 2u);
    EXPECT_EQ((*parcels)[0].ParcelType, ParcelType::Common);
    EXPECT_EQ((*parcels)[0].ParcelStatus, ParcelStatus::Unlocking);
    EXPECT_EQ((*parcels)[0].Reduces, 2);
    EXPECT_EQ((*parcels)[1].ParcelType, ParcelType::Epic);
    // Leaving at the first ParcelSave record makes the FAIL below reachable only when there is
    // none.
    return;
  }
  FAIL() << "no ParcelSave record";
}

TEST(DotNetSaves, RecordsTheGameDoesNotUseAreShownWithTheirTypesAndLeftOut) {
  const SaveManager::DecodeResult decoded = Decode("edge-values");
  const SaveInspector::Report report = SaveInspector::Inspect(decoded.objects);
  EXPECT_TRUE(report.problems.empty()) << report.problems.front();
  ExpectInspectedAsFixture("edge-values", report);
  // Unused records are listed apart from problems, so a save that holds them still counts as free
  // of problems.
  ASSERT_EQ(report.unused.size(), 18u);
  EXPECT_EQ(report.unused.front(), "record 36 (NewerInt64) is not one the game saves: it is skipped");
  // The records the game uses hold their edge values, a list grown with spare room in its array too.
  const stubs::SavedFields fields = FieldsOf(decoded.objects);
  EXPECT_EQ(fields.Money, std::numeric_limits<double>::max());
  EXPECT_EQ(fields.Gold, std::numeric_limits<int32_t>::max());
  // In UTF-8 this string takes 210 bytes: 10 for the start and 200 for the run of x. That is above
  // 127, so its length prefix in the .NET format needs two bytes.
  EXPECT_EQ(fields.CurrentOfferId, "caf\u00e9 \u2713 " + std::string(200, 'x'));
  EXPECT_EQ(fields.SpecialOffersBought, (std::vector<std::string>{"", "same", "same", "\u00fcber"}));
  // A .NET list grown item by item to five has an array of eight behind it, so the reader must go
  // by the list's own count.
  ASSERT_EQ(fields.EpicUpgradesSave.size(), 5u);
  EXPECT_EQ(fields.EpicUpgradesSave[4].Value, -4);
}

TEST(DotNetSaves, AnEnumerationOutOfRangeSpoilsOnlyItsRecord) {
  const SaveManager::DecodeResult decoded = Decode("enum-out-of-range");
  const SaveInspector::Report report = SaveInspector::Inspect(decoded.objects);
  EXPECT_EQ(report.problems,
            (std::vector<std::string>{
                "record 28 (ParcelSave), item 0, field ParcelStatus holds 7, which names no ParcelStatus",
                "record 28 (ParcelSave), item 1, field ParcelType holds -1, which names no ParcelType"}));
  // The report still shows the records as the fixture's JSON gives them, although two of their
  // values name no enumerator.
  ExpectInspectedAsFixture("enum-out-of-range", report);
  for (const SaveObject& record : decoded.objects) {
    if (record.Name == "ParcelSave") {
      // One bad item makes the conversion of the whole list fail, while the houses from the same
      // blob still convert.
      EXPECT_FALSE(SaveCodec<std::vector<ParcelSave>>::FromNrbf(record.Data));
    } else if (record.Name == "HousesSave") {
      EXPECT_TRUE(SaveCodec<std::vector<HouseSave>>::FromNrbf(record.Data));
    }
  }
}

}  // namespace
}  // namespace brickvale
