/*
 * Moves the values of the saveable managers to and from one checksummed text in the key-value
 * store. The timer, a pause, a quit and a reset all save through Save, Store and StoreText, which
 * sets the replaced text aside before overwriting it. Loading starts when the scene with the
 * saveables arrives: Load views the stored bytes in place and falls back to LoadSaveObjects, the
 * route that knows the backup. The flags _loaded and _suspended gate the parameterless Save, while
 * _knownGood, the last text written or read, spares both directions a repeated check. In developer
 * mode _developerList stands in for the stored text.
 */
#include "foundation/SaveManager.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

#include "foundation/BotPresence.h"
#include "foundation/BuildingObjectSave.h"
#include "foundation/KeyBoolPair.h"
#include "foundation/SaveCodec.h"
#include "foundation/SaveRecords.h"
#include "foundation/SaveableObjects.h"
#include "foundation/SceneIndex.h"
#include "foundation/ZorvTime.h"
#include "platform/Base64.h"
#include "platform/Crc32.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/NrbfDocument.h"
#include "platform/NrbfWriter.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "platform/TaskWaits.h"
#include "platform/Time.h"

namespace brickvale {
namespace {

using platform::NrbfValue;

constexpr const char* kCurrentCityId = "CurrentCityID";

// The business and vehicle lists were once stored as (ID, built) pairs. A built entry gets plot 0,
// which the managers take for the mark of an old save; an entry not built gets no plot (-1).
std::optional<NrbfValue> ConvertOlderList(const platform::NrbfNode& data) {
  // An empty result means "use the record as it is": the value is no list, is already in the newer
  // form, or cannot be read as pairs.
  if (data.GetKind() != NrbfValue::Kind::List) return std::nullopt;
  bool older = false;
  // A list that names its element class is judged by that name, so even an empty one is
  // recognised. An untyped list is judged by its first item, and counts as not older when it has
  // none.
  if (!data.ElementClassName().empty()) {
    older = detail::SameClass(data.ElementClassName(), KeyBoolPair::kClassName);
  } else {
    platform::NrbfNode::Items items = data.Each();
    platform::NrbfNode first = data;
    older = items.Next(first) && SaveRecords::IsRecordOf(first, KeyBoolPair::kClassName);
  }
  if (!older) return std::nullopt;
  std::optional<std::vector<KeyBoolPair>> pairs = SaveCodec<std::vector<KeyBoolPair>>::FromNrbf(data);
  if (!pairs) return std::nullopt;
  std::vector<BuildingObjectSave> converted;
  converted.reserve(pairs->size());
  // For example, the pair (7, true) becomes (7, true, 0) and (9, false) becomes (9, false, -1).
  for (const KeyBoolPair& pair : *pairs) converted.push_back({pair.Key, pair.Value, pair.Value ? 0 : -1});
  return SaveCodec<std::vector<BuildingObjectSave>>::ToNrbf(converted);
}

// Names of one length are common among the records; their first letters tell most of them apart.
bool SameName(std::string_view stored, std::string_view name) {
  // The lengths are equal by the time name.empty() is tested, so front() is never called on an
  // empty view.
  return stored.size() == name.size() && (name.empty() || stored.front() == name.front()) && stored == name;
}

// Only these two names go through ConvertOlderList; a list of pairs under another name reaches its
// property unchanged.
bool IsOlderListProperty(std::string_view name) {
  return name == "BusinessesSave" || name == "VehiclesSave";
}

}  // namespace

void SaveManager::Awake() {
  Instance = this;
  // The balancing bot's runs never reach the stored blob.
  if (BotPresence::Present()) _developerMode = true;
  platform::SceneManager& scenes = platform::SceneManager::Current();
  scenes.DontDestroyOnLoad(gameObject());
  // The handler captures this, so the subscription is held in _sceneLoaded and dropped in
  // OnDestroy.
  _sceneLoaded = scenes.sceneLoaded.Subscribe(
      [this](platform::Scene& scene, platform::LoadSceneMode) { OnSceneLoaded(scene); });
  // The current city is needed before the managers exist, so it is picked out of the decoded list
  // here, ahead of the load proper. The first record of that name decides, as it does in Load.
  for (const SaveObject& record : LoadSaveObjects()) {
    if (record.Name != kCurrentCityId) continue;
    if (record.Data.GetKind() == NrbfValue::Kind::Int32) {
      _storedCurrentCity = record.Data.AsInt32();
    } else {
      platform::Log::Line("[SaveManager] The saved CurrentCityID holds " +
                          SaveRecords::Describe(record.Data) + ", not a city ID: loading city 0");
    }
    break;
  }
  ValidateCurrentCity();
}

// A normal start only launches the timer, since the stored values arrive through OnSceneLoaded.
// Developer mode completes the load by hand: the saveables keep the values they have, get their
// OnSaveLoaded, and the flags are set before the event so that its handlers see a loaded store.
void SaveManager::Start() {
  if (!_developerMode) {
    StartCoroutine(SaveEvery(kSavePeriodSeconds));
    return;
  }
  for (ISaveable* saveable : Saveables()) saveable->OnSaveLoaded();
  _loaded = true;
  _suspended = false;
  OnLoadCompleted.Raise();
}

void SaveManager::OnApplicationPause(bool paused) {
  if (!paused) return;
  // Raised before Save, so that whatever the handlers change is part of the records written next.
  OnPausing.Raise();
  Save();
  WaitForDisk("going to the background");
}

void SaveManager::OnApplicationQuit() {
  Save();
  WaitForDisk("quitting");
}

void SaveManager::Update() {
  _sinceTroubleCheck += platform::Time::unscaledDeltaTime();
  if (_sinceTroubleCheck < kTroubleCheckSeconds) return;
  // The remainder is dropped, not carried over: 0.49 s plus a frame of 0.02 s gives 0.51 s, one
  // check, and a fresh count from 0. A very long frame therefore also makes one check.
  _sinceTroubleCheck = 0.0;
  CheckTrouble();
}

void SaveManager::CheckTrouble() {
  if (_developerMode) return;
  std::optional<platform::KeyValueStore::SaveTrouble> trouble = platform::PlayerPrefs::Store().Trouble();
  // The event and the log line mark a change between trouble and no trouble. While trouble lasts,
  // only its details are refreshed, silently.
  if (trouble.has_value() == _trouble.has_value()) {
    if (trouble) _trouble = std::move(trouble);
    return;
  }
  if (trouble) {
    platform::Log::Line("[SaveManager] Saves are not reaching the disk (" + trouble->reason +
                        "): the game keeps its state and the store keeps trying");
  } else {
    platform::Log::Line("[SaveManager] Saves reach the disk again");
  }
  // Stored before the event is raised, because handlers read the new state through Trouble().
  _trouble = std::move(trouble);
  OnTroubleChanged.Raise();
}

void SaveManager::WaitForDisk(const char* moment) {
  // The system may end a game in the background at any time: its last save must be on disk first.
  const bool onDisk = platform::PlayerPrefs::Store().WaitForSaves(kDiskWait);
  // Asked at once instead of at the next turn of Update, which may not come before the game is
  // stopped.
  CheckTrouble();
  if (onDisk) return;
  platform::Log::Line(std::string("[SaveManager] The disk has not taken the last save after ") +
                      std::to_string(kDiskWait.count()) + " ms; " + moment + " without waiting longer");
}

void SaveManager::OnDestroy() {
  _sceneLoaded.Reset();
  // Awake takes over Instance unconditionally, so a store destroyed after another has taken its
  // place must leave the pointer alone.
  if (Instance == this) Instance = nullptr;
}

platform::Task SaveManager::SaveEvery(double seconds) {
  // The wait comes first, so the earliest periodic save falls one full period after Start. The
  // loop needs no conditions of its own: Save does nothing while saving is not allowed.
  while (true) {
    co_await platform::WaitForSeconds(seconds);
    Save();
  }
}

void SaveManager::OnSceneLoaded(platform::Scene& scene) {
  // Only the scene that brings the saveables: another scene loaded beside the city must not put the
  // last save back into managers that have moved on since.
  if (SaveableObjects::Instance && &SaveableObjects::Instance->gameObject().scene() == &scene) Load();
}

void SaveManager::SetValidCity(std::function<bool(int32_t)> isValid) {
  _isValidCity = std::move(isValid);
  // The stored ID was first judged in Awake, possibly without this rule, so the result is worked
  // out again from _storedCurrentCity.
  ValidateCurrentCity();
}

bool SaveManager::IsValidCity(int32_t cityId) const {
  // The upper bound leaves room to add kFirstCity to the ID without overflowing int32_t.
  if (cityId < 0 || cityId > std::numeric_limits<int32_t>::max() - SceneIndex::kFirstCity) return false;
  // The loader would wait for ever on a scene nobody registered, whatever the game's rule says.
  if (!platform::SceneManager::Current().IsRegistered(SceneIndex::City(cityId))) return false;
  return !_isValidCity || _isValidCity(cityId);
}

void SaveManager::ValidateCurrentCity() {
  // The field starts at -1, so a bad ID is logged at the first check and not at the next one, when
  // it is already 0. An ID accepted earlier, say 5, and then refused by the game's rule is logged
  // as well, because the previous value is 5.
  const int previous = _currentCityAtLoad;
  _currentCityAtLoad = 0;
  // A save without a current city, such as a new game, means city 0 and is not worth a log line.
  if (!_storedCurrentCity) return;
  if (IsValidCity(*_storedCurrentCity)) {
    _currentCityAtLoad = *_storedCurrentCity;
  } else if (previous != 0) {
    platform::Log::Line("[SaveManager] The saved CurrentCityID " + std::to_string(*_storedCurrentCity) +
                        " names no city: loading city 0");
  }
}

std::vector<ISaveable*> SaveManager::Saveables() const {
  if (!SaveableObjects::Instance) return {};
  // Inactive ones too: a saveable switched off in the scene must not lose its records at the next save.
  return SaveableObjects::Instance->gameObject().GetComponentsInChildren<ISaveable>(true);
}

// Walks the saveables in order and keeps the first property of each name; later ones go to
// `duplicates` when the caller passes it. Load passes it to log them, while GetSaveMembers drops
// them quietly, so periodic saves do not repeat the message. The result points into the saveables'
// own property lists and must not be kept beyond their lifetime.
std::vector<SaveManager::MemberObject> SaveManager::CollectMembers(
    std::vector<std::string>* duplicates) const {
  std::vector<MemberObject> members;
  std::unordered_set<std::string_view> names;
  for (ISaveable* saveable : Saveables()) {
    for (const SavedProperties::Property& property : saveable->GetSavedProperties().properties()) {
      if (!names.insert(property.name).second) {
        if (duplicates) duplicates->push_back(property.name);
        continue;
      }
      members.push_back({&property, saveable});
    }
  }
  return members;
}

std::vector<SaveManager::MemberObject> SaveManager::GetSaveMembers() const {
  return CollectMembers(nullptr);
}

std::vector<SaveObject> SaveManager::GetSaveObjects() const {
  std::vector<SaveObject> objects;
  for (const MemberObject& member : GetSaveMembers()) {
    objects.push_back({member.Member->name, member.Member->get(), member.Member->tag});
  }
  return objects;
}

void SaveManager::Save() {
  // Before the first load the managers hold only initial values, and after a reset those of the
  // old city; writing either would replace the stored records.
  if (!_loaded || _suspended || !SaveableObjects::Instance) return;
  if (_developerMode) {
    _developerList = GetSaveObjects();
    return;
  }
  Store(EncodeMembers(GetSaveMembers()));
}

// Unlike the parameterless form, this one ignores _loaded and _suspended, because the resets use
// it to write a filtered list. The caller answers for the list being the one to keep.
void SaveManager::Save(const std::vector<SaveObject>& list) {
  if (_developerMode) {
    _developerList = list;
    return;
  }
  Store(SaveToBytes(list));
}

void SaveManager::Store(const std::vector<uint8_t>& bytes) {
  // SaveToBytes returns no bytes when writing fails; the save already stored then stays in place.
  if (bytes.empty()) return;
  std::string text = platform::Base64::Encode(bytes);
  // The old _knownGood is passed along, so the text about to be replaced can become the backup
  // without being decoded. Only afterwards may _knownGood take the new text.
  StoreText(platform::PlayerPrefs::Store(), text, _knownGood);
  _knownGood = std::move(text);
  ZorvTime::SaveCurrentTime();
}

void SaveManager::Load() {
  // Set before anything else: a save triggered while the properties are being filled would mix
  // loaded values with initial ones.
  _suspended = true;
  if (!SaveableObjects::Instance) {
    platform::Log::Line("[SaveManager] Nothing to load: no SaveableObjects in the loaded scenes");
    return;
  }
  // Read in place from the stored bytes; only a blob that cannot be read goes the long way, which
  // keeps it aside and tries the backup.
  std::vector<uint8_t> bytes;
  // The records view `bytes`, or `fallback` on the long way, so all three must stay alive until
  // the last record has been read and logged.
  StoredSave stored;
  std::vector<SaveObject> fallback;
  // Developer mode's own list, once there is one, takes precedence over the stored text and is
  // fetched through LoadSaveObjects.
  const bool direct = !(_developerMode && _developerList) && ReadInPlace(bytes, stored);
  if (!direct) {
    fallback = LoadSaveObjects();
    // A failed ReadInPlace may have left a partial result behind.
    stored.records.clear();
    for (const SaveObject& record : fallback)
      stored.records.push_back({record.Name, record.Data, record.Tag});
  }
  const std::vector<StoredRecord>& records = stored.records;
  std::vector<std::string> duplicates;
  const std::vector<MemberObject> members = CollectMembers(&duplicates);
  for (const std::string& name : duplicates) {
    platform::Log::Line("[SaveManager] The saved property " + name +
                        " is declared twice: only the first declaration is saved and loaded");
  }
  for (const MemberObject& member : members) {
    const SavedProperties::Property& property = *member.Member;
    auto record = std::find_if(records.begin(), records.end(), [&](const StoredRecord& candidate) {
      return SameName(candidate.name, property.name);
    });
    // A property without a record, for instance one added since the save was made, keeps its
    // initial value.
    if (record == records.end()) continue;
    std::optional<NrbfValue> converted;
    if (IsOlderListProperty(property.name)) converted = ConvertOlderList(record->data);
    // The node views `converted`, which is therefore declared outside this expression and lives
    // until the property has been set.
    const platform::NrbfNode data = converted ? platform::NrbfNode(*converted) : record->data;
    if (!property.set(data)) {
      platform::Log::Line("[SaveManager] The saved " + property.name + " (" + SaveRecords::Describe(data) +
                          ") does not fit its property (" + property.typeName +
                          "): it keeps its initial value");
    }
  }
  // Another version of the game may have saved what this one does not: it is left out, and gone
  // after the next save.
  for (const StoredRecord& record : records) {
    const bool known = std::any_of(members.begin(), members.end(), [&](const MemberObject& member) {
      return member.Member->name == record.name;
    });
    if (!known) {
      platform::Log::Line("[SaveManager] The saved record " + std::string(record.name) + " (" +
                          SaveRecords::Describe(record.data) + ") is not one this game saves: skipped");
    }
  }
  // A separate pass after all properties are set, so a manager may look at another's loaded values
  // in OnSaveLoaded. Saving is still suspended during these calls and allowed again by the time
  // OnLoadCompleted is raised.
  for (ISaveable* saveable : Saveables()) saveable->OnSaveLoaded();
  _loaded = true;
  _suspended = false;
  OnLoadCompleted.Raise();
}

// Tries the main text only and changes nothing in the store. On false, the caller turns to
// LoadSaveObjects, which does the reporting and tries the backup.
bool SaveManager::ReadInPlace(std::vector<uint8_t>& bytes, StoredSave& stored) {
  platform::KeyValueStore& store = platform::PlayerPrefs::Store();
  if (!store.HasKey(SAVE_KEY)) return true;  // a new game: no records
  std::string text = store.GetString(SAVE_KEY);
  // A text equal to _knownGood has been written or decoded by this store before, so its checksum
  // is not computed again.
  if (text != _knownGood && !ChecksumFault(store, SAVE_KEY, text).empty()) return false;
  platform::Base64::DecodeResult decoded = platform::Base64::Decode(text);
  if (!decoded.Ok()) return false;
  // Moved into the caller's vector before parsing, because the records made next point into these
  // bytes.
  bytes = std::move(decoded.bytes);
  stored = ReadStored(bytes);
  if (!stored.Ok()) return false;
  // LoadSaveObjects, called in Awake, has usually logged the skipped items of this same text
  // already.
  if (text != _knownGood) {
    for (const std::string& skipped : stored.skipped)
      platform::Log::Line("[SaveManager] Left out of the save: " + skipped);
  }
  _knownGood = std::move(text);
  return true;
}

void SaveManager::CityReset() {
  DeleteTag({SAVE_CITY});
}

void SaveManager::PrestigeReset() {
  DeleteExceptTag({SAVE_PERMANENT});
}

void SaveManager::DeleteTag(const std::vector<std::string>& tags) {
  // Brings the records that survive up to date first; when saving is suspended, the stored list is
  // filtered as it stands. The filtered write that follows turns this full save into the backup,
  // provided the two differ.
  Save();
  std::vector<SaveObject> list = LoadSaveObjects();
  std::erase_if(list, [&](const SaveObject& record) {
    return std::find(tags.begin(), tags.end(), record.Tag) != tags.end();
  });
  Save(list);
  // The old city's managers live on until the next scene replaces them: their state is no longer
  // the one to keep.
  _suspended = true;
}

void SaveManager::DeleteExceptTag(const std::vector<std::string>& tags) {
  Save();
  std::vector<SaveObject> list = LoadSaveObjects();
  std::erase_if(list, [&](const SaveObject& record) {
    // The reverse of DeleteTag: a record stays only if its tag is listed. With Permanent alone,
    // the Prestige and City records go, and so does a record with an unknown or empty tag.
    return std::find(tags.begin(), tags.end(), record.Tag) == tags.end();
  });
  Save(list);
  // The managers still hold the removed values, and the next periodic save would bring them back.
  _suspended = true;
}

void SaveManager::DeleteSave() {
  platform::KeyValueStore& store = platform::PlayerPrefs::Store();
  store.DeleteAll();
  store.Save();
  // The copies in memory go too; otherwise developer mode would still load its old list.
  _knownGood.clear();
  _developerList.reset();
}

// The thorough way to read the save: developer list, main text, backup, then an empty list. It
// returns the backup's records without copying them to SAVE_KEY, so the unreadable text stays
// there until the next save replaces it.
std::vector<SaveObject> SaveManager::LoadSaveObjects() {
  if (_developerMode && _developerList) return *_developerList;
  platform::KeyValueStore& store = platform::PlayerPrefs::Store();
  if (!store.HasKey(SAVE_KEY)) return {};
  std::string text = store.GetString(SAVE_KEY);
  DecodeResult stored = DecodeStored(store, SAVE_KEY, text);
  if (stored.Ok()) {
    if (text != _knownGood) {
      for (const std::string& skipped : stored.skipped)
        platform::Log::Line("[SaveManager] Left out of the save: " + skipped);
    }
    _knownGood = std::move(text);
    return std::move(stored.objects);
  }
  // Put aside at once, before a later save can overwrite it. An empty text holds nothing worth
  // keeping.
  const std::string keptAt = text.empty() ? std::string() : KeepDamaged(store, text);
  DecodeResult backup = store.HasKey(SAVE_BACKUP_KEY)
                            ? DecodeStored(store, SAVE_BACKUP_KEY, store.GetString(SAVE_BACKUP_KEY))
                            : DecodeResult{{}, {}, "none stored"};
  // Awake and a following Load both come through here with the same text; only the first reports
  // it.
  if (_reportedDamage != text) {
    _reportedDamage = text;
    platform::Log::Line(
        std::string("[SaveManager] The save under ") + SAVE_KEY + " cannot be read (" + stored.error + ")" +
        (keptAt.empty() ? "" : "; it is kept under " + keptAt) +
        (backup.Ok() ? "; loading the backup" : "; no backup can be read either: starting a new game"));
  }
  if (backup.Ok()) return std::move(backup.objects);
  return {};
}

namespace {

// The stored list and its records, laid out as .NET lays out a List<SaveManager.SaveObject>.
const platform::NrbfLayout& SaveObjectLayout() {
  static const platform::NrbfLayout layout = [] {
    platform::NrbfLayout made{SaveObject::kClassName, false, "", {"Name", "Data", "Tag"}, {}};
    platform::NrbfMemberType text;
    text.type = platform::nrbf::BinaryType::String;
    // One type for each name above, in the same order. Data gets the default member type, since
    // its value differs from record to record and each property encodes its own.
    made.types = {text, platform::NrbfMemberType{}, text};
    return made;
  }();
  return layout;
}

const platform::NrbfLayout& SaveListLayout() {
  static const std::string className = std::string(platform::nrbf::kListClassPrefix) + "[[" +
                                       SaveObject::kClassName + ", " +
                                       std::string(platform::NrbfWriter::kDefaultLibraryName) + "]]";
  static const std::string arrayName = std::string(SaveObject::kClassName) + "[]";
  // Built once, from the two names above, which must be initialised before it. The order of items,
  // size and version is the order in which EncodeMembers writes the values.
  static const platform::NrbfLayout layout = [] {
    platform::NrbfMemberType items;
    items.type = platform::nrbf::BinaryType::Class;
    items.className = arrayName;
    platform::NrbfMemberType count;
    count.type = platform::nrbf::BinaryType::Primitive;
    return platform::NrbfLayout{
        className,
        true,
        "",
        {platform::nrbf::kListItems, platform::nrbf::kListSize, platform::nrbf::kListVersion},
        {items, count, count}};
  }();
  return layout;
}

// Writes one record in the order of SaveObjectLayout: name, data, tag. The untyped pointer must be
// the address of a MemberObject, as WriteSavedRecords passes it.
void WriteSavedRecord(platform::NrbfEncoder& encoder, const void* member, int32_t id) {
  const SavedProperties::Property& property = *static_cast<const SaveManager::MemberObject*>(member)->Member;
  encoder.ClassRecord(SaveObjectLayout(), id);
  encoder.String(property.name);
  property.encode(encoder);
  encoder.String(property.tag);
}

void WriteSavedRecords(platform::NrbfEncoder& encoder, const void* members, int32_t id) {
  const auto& list = *static_cast<const std::vector<SaveManager::MemberObject>*>(members);
  encoder.ClassArray(id, SaveObject::kClassName, "", static_cast<int32_t>(list.size()));
  // The encoder is given addresses inside the vector, so the vector must not change until Finish
  // has returned.
  for (const SaveManager::MemberObject& member : list) encoder.ScheduleReference(&WriteSavedRecord, &member);
}

}  // namespace

std::vector<uint8_t> SaveManager::EncodeMembers(const std::vector<MemberObject>& members) {
  platform::NrbfEncoder encoder(platform::NrbfWriter::kDefaultLibraryName, 1024 + 160 * members.size());
  encoder.Header();
  encoder.ClassRecord(SaveListLayout(), 1);
  // Stands for the list's items, the first member of SaveListLayout; size and version follow. Two
  // members thus give a list of size 2, an array with two references, and one record for each.
  encoder.ScheduleReference(&WriteSavedRecords, &members);
  encoder.Int32(static_cast<int32_t>(members.size()));
  encoder.Int32(0);  // _version
  return encoder.Finish();
}

std::vector<uint8_t> SaveManager::SaveToBytes(const std::vector<SaveObject>& list) {
  platform::NrbfList records{{platform::NrbfElementType::Kind::Class, SaveObject::kClassName, ""}, {}};
  records.items.reserve(list.size());
  for (const SaveObject& object : list) {
    // The member names and their order must match SaveObjectLayout, or the two ways of writing a
    // save would no longer give the same bytes.
    records.items.push_back(NrbfValue::FromClass({SaveObject::kClassName,
                                                  "",
                                                  {{"Name", NrbfValue::FromString(object.Name), false},
                                                   {"Data", object.Data, true},
                                                   {"Tag", NrbfValue::FromString(object.Tag), false}}}));
  }
  platform::NrbfWriter::Result written = platform::NrbfWriter::Write(NrbfValue::FromList(std::move(records)));
  if (!written.Ok()) {
    platform::Log::Line("[SaveManager] The save cannot be written: " + written.error);
    return {};
  }
  return std::move(written.bytes);
}

SaveManager::DecodeResult SaveManager::LoadFromBytes(std::span<const uint8_t> bytes) {
  return SaveRecords::FromBytes(bytes);
}

SaveManager::StoredSave SaveManager::ReadStored(std::span<const uint8_t> bytes) {
  return SaveRecords::InPlace(bytes);
}

SaveManager::DecodeResult SaveManager::DecodeText(std::string_view text) {
  return SaveRecords::Decode(text);
}

// Tries the keys in turn and stops at the first that is free or already holds this text, so
// loading the same damaged save again uses no further key. With X under the plain key and Y under
// ".2", a new text Z goes to ".3", while Y is found again at ".2".
std::string SaveManager::KeepDamaged(platform::KeyValueStore& store, const std::string& text) {
  for (int n = 1;; ++n) {
    std::string key =
        n == 1 ? std::string(SAVE_DAMAGED_KEY) : std::string(SAVE_DAMAGED_KEY) + "." + std::to_string(n);
    if (!store.HasKey(key)) {
      store.SetString(key, text);
      return key;
    }
    if (store.GetString(key) == text) return key;
  }
}

std::string SaveManager::KeepReplaced(platform::KeyValueStore& store, const std::string& replacement,
                                      const std::string& knownGood) {
  if (!store.HasKey(SAVE_KEY)) return {};
  const std::string current = store.GetString(SAVE_KEY);
  // Saving an unchanged state must not touch the backup: it would become a copy of the main text,
  // and the earlier state would be lost.
  if (current.empty() || current == replacement) return {};
  if ((!knownGood.empty() && current == knownGood) || DecodeStored(store, SAVE_KEY, current).Ok()) {
    store.SetString(SAVE_BACKUP_KEY, current);
    // The backup is checked against its own checksum when it is loaded, so one left from the
    // previous backup would make this text count as unreadable.
    store.SetString(ChecksumKey(SAVE_BACKUP_KEY), platform::Crc32::Hex(platform::Crc32::Of(current)));
    return SAVE_BACKUP_KEY;
  }
  // The backup is left as it was, so a damaged text never pushes out the last readable one.
  return KeepDamaged(store, current);
}

std::string SaveManager::StoreText(platform::KeyValueStore& store, const std::string& text,
                                   const std::string& knownGood) {
  // Must come before the writes below, since it reads the text they replace.
  std::string keptAt = KeepReplaced(store, text, knownGood);
  store.SetString(SAVE_KEY, text);
  // Has to change together with the text; with the old checksum beside it, the next load would
  // reject the new save.
  store.SetString(ChecksumKey(SAVE_KEY), platform::Crc32::Hex(platform::Crc32::Of(text)));
  return keptAt;
}

std::string SaveManager::ChecksumKey(std::string_view key) {
  // For example, "brickvale.data" gives "brickvale.data.crc32", and the backup's key gets one of
  // its own in the same way.
  return std::string(key) + CHECKSUM_SUFFIX;
}

std::string SaveManager::ChecksumFault(const platform::KeyValueStore& store, std::string_view key,
                                       std::string_view text) {
  const std::string checksumKey = ChecksumKey(key);
  return ChecksumFault(
      checksumKey,
      store.HasKey(checksumKey) ? std::optional<std::string>(store.GetString(checksumKey)) : std::nullopt,
      text);
}

std::string SaveManager::ChecksumFault(std::string_view checksumKey, const std::optional<std::string>& kept,
                                       std::string_view text) {
  if (!kept) return {};
  const std::string actual = platform::Crc32::Hex(platform::Crc32::Of(text));
  // Compared as text, so the stored digits must have exactly the form that Hex produces.
  if (*kept == actual) return {};
  return "its checksum is " + actual + ", not the " + (kept->empty() ? std::string("(empty)") : *kept) +
         " kept under " + std::string(checksumKey);
}

SaveManager::DecodeResult SaveManager::DecodeStored(const platform::KeyValueStore& store,
                                                    std::string_view key, const std::string& text) {
  std::string fault = ChecksumFault(store, key, text);
  // A mismatch is returned as the decode error, so callers need only test Ok(); the text is not
  // decoded at all in that case.
  if (!fault.empty()) return DecodeResult{{}, {}, std::move(fault)};
  return DecodeText(text);
}

}  // namespace brickvale
