/*
 * Opens the key-value store in a data directory and decodes the save, its backup, a blob set aside
 * as damaged and the saved times into one value that tests can inspect. If the store does not
 * open, the read ends early with only the error and the moved-aside flag filled in. The search for
 * non-finite numbers is separate and looks at `decoded` alone, so a caller may fill that field by
 * hand instead of reading a directory.
 */
#include "reliability/StoredSave.h"

#include <cmath>

#include "platform/Base64.h"
#include "platform/SqliteKeyValueStore.h"

namespace brickvale::reliability {
namespace {

// Walks the value depth first and carries the path down, so a bad double is named by where it
// sits: a record "Town" whose member "rates" holds NaN as its third item gives "Town.rates[2]".
// Findings share one string, and the comma goes in only when something is already there.
void FindNonFinite(const platform::NrbfValue& value, const std::string& where, std::string& found) {
  switch (value.GetKind()) {
    case platform::NrbfValue::Kind::Double:
      if (!std::isfinite(value.AsDouble())) found += (found.empty() ? "" : ", ") + where;
      return;
    case platform::NrbfValue::Kind::Class:
      for (const platform::NrbfMember& member : value.AsClass().members)
        FindNonFinite(member.value, where + "." + member.name, found);
      return;
    case platform::NrbfValue::Kind::List: {
      size_t i = 0;
      for (const platform::NrbfValue& item : value.AsList().items)
        FindNonFinite(item, where + "[" + std::to_string(i++) + "]", found);
      return;
    }
    default:
      return;
  }
}

}  // namespace

StoredSave StoredSave::Read(const std::filesystem::path& dataDir) {
  StoredSave stored;
  const std::filesystem::path file = dataDir / std::string(platform::SqliteKeyValueStore::kFileName);
  const std::filesystem::path aside = file.string() + ".damaged";
  // Noted before the open, because the open itself may create this file; one left by an earlier
  // run must not count as moved aside now.
  const bool asideBefore = std::filesystem::exists(aside);
  platform::SqliteKeyValueStore::OpenResult opened = platform::SqliteKeyValueStore::Open(file);
  stored.movedAside = !asideBefore && std::filesystem::exists(aside);
  if (!opened.store) {
    stored.openError = opened.error;
    return stored;
  }
  platform::KeyValueStore& store = *opened.store;
  stored.hasSave = store.HasKey(SaveManager::SAVE_KEY);
  stored.text = store.GetString(SaveManager::SAVE_KEY);
  stored.decoded = SaveManager::DecodeStored(store, SaveManager::SAVE_KEY, stored.text);
  stored.backup = store.HasKey(SaveManager::SAVE_BACKUP_KEY)
                      ? SaveManager::DecodeStored(store, SaveManager::SAVE_BACKUP_KEY,
                                                  store.GetString(SaveManager::SAVE_BACKUP_KEY))
                      : SaveManager::DecodeResult{{}, {}, "none stored"};
  // Copied only when the key exists, so an empty optional means no blob was kept, which differs
  // from a kept blob that is empty.
  if (store.HasKey(SaveManager::SAVE_DAMAGED_KEY))
    stored.damaged = store.GetString(SaveManager::SAVE_DAMAGED_KEY);
  platform::Base64::DecodeResult times = platform::Base64::Decode(store.GetString(ZorvTime::SAVE_TIME_KEY()));
  // Text that is not valid Base64 leaves `times` empty and does not fail the whole read.
  if (times.Ok()) stored.times = ZorvTime::LoadTimesData(times.bytes);
  return stored;
}

std::string StoredSave::NonFiniteValues() const {
  std::string found;
  for (const SaveObject& record : decoded.objects) FindNonFinite(record.Data, record.Name, found);
  return found;
}

}  // namespace brickvale::reliability
