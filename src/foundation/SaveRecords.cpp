/*
 * Turns a stored save into named records, either as owned values or as views over the caller's
 * bytes. Text is Base64-decoded and then takes the owning byte path. Both byte paths pass the
 * stream's root through one collector, so the same rules decide which items become records. A
 * failure of the whole stream comes back in the result's error, while a malformed item goes into
 * its skipped list and the rest are still read.
 */
#include "foundation/SaveRecords.h"

#include "foundation/SaveCodec.h"
#include "platform/Base64.h"
#include "platform/NrbfDocument.h"
#include "platform/NrbfReader.h"

namespace brickvale {
namespace {

using platform::NrbfValue;

// The saved records of a decoded stream, as views, with the items that are not well-formed records
// described in `skipped`; the error when the root is not a list of them.
std::string CollectRecords(const platform::NrbfNode& root, std::vector<SaveManager::StoredRecord>& records,
                           std::vector<std::string>& skipped) {
  if (root.GetKind() != NrbfValue::Kind::List) {
    return "the stream holds " + SaveRecords::Describe(root) + ", not a list of saved records";
  }
  records.reserve(root.ItemCount());
  platform::NrbfNode::Items items = root.Each();
  size_t i = 0;
  // The count advances in the loop header so that skipped items are counted too: with a string
  // between two good records, the message names item 1 and the third item is still 2.
  for (platform::NrbfNode item = root; items.Next(item); ++i) {
    // Only a record left out needs its place in words.
    const auto where = [i] { return "item " + std::to_string(i); };
    if (!SaveRecords::IsRecordOf(item, "SaveObject")) {
      skipped.push_back(where() + " is " + SaveRecords::Describe(item) + ", not a SaveObject");
      continue;
    }
    platform::NrbfNode name = item;
    platform::NrbfNode data = item;
    platform::NrbfNode tag = item;
    // The name is checked first because the later messages quote it. An empty name is refused,
    // whereas an empty tag passes.
    if (!item.Find("Name", 0, name) || name.GetKind() != NrbfValue::Kind::String || name.AsString().empty()) {
      skipped.push_back(where() + " has no name");
      continue;
    }
    if (!item.Find("Tag", 2, tag) || tag.GetKind() != NrbfValue::Kind::String) {
      skipped.push_back(where() + " (" + std::string(name.AsString()) + ") has no tag");
      continue;
    }
    if (!item.Find("Data", 1, data)) {
      skipped.push_back(where() + " (" + std::string(name.AsString()) + ") has no Data member");
      continue;
    }
    records.push_back({name.AsString(), data, tag.AsString()});
  }
  return {};
}

}  // namespace

SaveManager::DecodeResult SaveRecords::FromBytes(std::span<const uint8_t> bytes) {
  SaveManager::DecodeResult result;
  platform::NrbfReader::Result read = platform::NrbfReader::Read(bytes);
  if (!read.Ok()) {
    result.error = "not a readable object stream: " + read.error;
    return result;
  }
  std::vector<SaveManager::StoredRecord> records;
  result.error = CollectRecords(read.value, records, result.skipped);
  // The records are views over what `read` holds, so they are copied into owned values before it
  // goes out of scope. After a collector error the list is empty and nothing is copied.
  for (const SaveManager::StoredRecord& record : records) {
    result.objects.push_back({std::string(record.name), record.data.ToValue(), std::string(record.tag)});
  }
  return result;
}

SaveManager::StoredSave SaveRecords::InPlace(std::span<const uint8_t> bytes) {
  SaveManager::StoredSave stored;
  platform::NrbfDocument::ParseResult parsed = platform::NrbfDocument::Parse(bytes);
  if (!parsed.Ok()) {
    stored.error = "not a readable object stream: " + parsed.error;
    return stored;
  }
  // The document moves into the result before its root is read, because the records are views that
  // must stay usable after the return.
  stored.document = std::move(parsed.document);
  stored.error = CollectRecords(stored.document->Root(), stored.records, stored.skipped);
  return stored;
}

SaveManager::DecodeResult SaveRecords::Decode(std::string_view text) {
  platform::Base64::DecodeResult decoded = platform::Base64::Decode(text);
  if (!decoded.Ok()) return SaveManager::DecodeResult{{}, {}, "not Base64: " + decoded.error};
  // The owning path is needed here: `decoded` dies on return, and views from InPlace would outlive
  // their bytes.
  return FromBytes(decoded.bytes);
}

std::string SaveRecords::Describe(const platform::NrbfNode& value) {
  switch (value.GetKind()) {
    case NrbfValue::Kind::Null:
      return "nothing";
    case NrbfValue::Kind::Boolean:
      return "a bool";
    case NrbfValue::Kind::Int32:
      return "an int32";
    case NrbfValue::Kind::Double:
      return "a double";
    case NrbfValue::Kind::String:
      return "a string";
    case NrbfValue::Kind::DateTime:
      return "a date-time";
    case NrbfValue::Kind::Class:
      return "a " + std::string(value.ClassName()) + " record";
    case NrbfValue::Kind::List: {
      const std::string_view element = value.ElementClassName();
      return element.empty() ? "a list" : "a list of " + std::string(element);
    }
    case NrbfValue::Kind::OtherPrimitive: {
      // The article follows the first letter, so a name such as Int64 would get "an". The name
      // must not be empty, as front() needs a character.
      const std::string name = platform::nrbf::PrimitiveName(value.ToValue().AsOther().type);
      return (name.front() == 'I' || name.front() == 'U' ? "an " : "a ") + name;
    }
  }
  return "a value";
}

bool SaveRecords::IsRecordOf(const platform::NrbfNode& value, std::string_view className) {
  // The kind is tested first, so a class name is asked only of a class. A plain == would not do:
  // the collector asks for "SaveObject" while the stream carries "SaveManager+SaveObject".
  return value.GetKind() == NrbfValue::Kind::Class && detail::SameClass(value.ClassName(), className);
}

}  // namespace brickvale
