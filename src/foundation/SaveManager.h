#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/ISaveable.h"
#include "foundation/SaveObject.h"
#include "foundation/SavedProperties.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/KeyValueStore.h"
#include "platform/NrbfDocument.h"
#include "platform/NrbfNode.h"
#include "platform/Subscription.h"
#include "platform/Task.h"

namespace platform {
class Scene;
}

namespace brickvale {

// The save store. The whole persistent state is one list of named, tagged records, written as a single
// blob (MS-NRBF, then Base64) under SAVE_KEY: every 30 seconds of game time, when the application is
// paused, and when it quits. The frame that saves only encodes the records and hands them over; the
// key-value store commits them on its own thread, and a pause or a quit waits (kDiskWait at most)
// until the last one is on disk. Whenever the scene that holds the SaveableObjects root has loaded, the
// stored records are written back into the fresh managers, which are then told so (OnSaveLoaded).
//
// The blob is outside input. A record whose value does not fit its property is skipped and logged;
// a blob that cannot be decoded at all, or whose checksum (kept beside it, so the blob itself stays
// what .NET reads and writes) does not match, is kept under a key of its own, the backup (the blob
// before the latest write) is tried, and failing that the game starts as a new one. A blob stored
// without a checksum, by an older version, loads as it is and gets one with the next save. Nothing is written
// before the first load has completed, nor between a reset (DeleteTag, DeleteExceptTag) or the start
// of a load and the end of the next load, so the old city's managers never write their records back.
//
// A component of the start-up scene that keeps its object across scene loads. Main thread only.
class SaveManager : public platform::Component {
 public:
  using SaveObject = brickvale::SaveObject;

  // A saved property and the manager that owns it.
  struct MemberObject {
    const SavedProperties::Property* Member = nullptr;
    ISaveable* Instance = nullptr;
  };

  // A stored record as a load reads it: views into the decoded stream (or into a record's tree).
  struct StoredRecord {
    std::string_view name;
    platform::NrbfNode data;
    std::string_view tag;
  };
  // A stored blob read in place: the parsed stream and its records, which view it and the bytes.
  struct StoredSave {
    std::unique_ptr<platform::NrbfDocument> document;
    std::vector<StoredRecord> records;
    std::vector<std::string> skipped;  // as DecodeResult's
    std::string error;
    bool Ok() const { return error.empty(); }
  };

  // What a stored blob decodes to.
  struct DecodeResult {
    std::vector<SaveObject> objects;
    // Items of the list that are not well-formed records, each with its place and what was wrong;
    // they are left out of `objects`.
    std::vector<std::string> skipped;
    std::string error;  // empty when the blob decoded; otherwise what was wrong and where
    bool Ok() const { return error.empty(); }
  };

  static constexpr const char* SAVE_PERMANENT = "Permanent";
  static constexpr const char* SAVE_PRESTIGE = "Prestige";
  static constexpr const char* SAVE_CITY = "City";
  static constexpr const char* SAVE_KEY = "brickvale.data";
  // The readable blob that the latest write replaced.
  static constexpr const char* SAVE_BACKUP_KEY = "brickvale.data.backup";
  // Blobs found unreadable are kept here ("brickvale.data.damaged", then ".2", ".3"...); the game
  // never deletes them.
  static constexpr const char* SAVE_DAMAGED_KEY = "brickvale.data.damaged";
  // Beside a blob's key: the CRC-32 of its text, as eight hexadecimal digits.
  static constexpr const char* CHECKSUM_SUFFIX = ".crc32";
  static constexpr double kSavePeriodSeconds = 30.0;
  // How long a pause or a quit waits for the last save to reach the disk.
  static constexpr std::chrono::milliseconds kDiskWait{2000};

  // The live store, or nullptr before the start-up scene has made it.
  static inline SaveManager* Instance = nullptr;
  // Raised when a load has completed: every saveable has its stored values and has had OnSaveLoaded.
  static inline platform::Event<> OnLoadCompleted;
  // Raised as the application goes to the background, just before the save that follows: what must
  // reach that save settles now (the offline earnings waiting on the screen are collected).
  static inline platform::Event<> OnPausing;

  // Raised when the saves stop reaching the disk and when they reach it again; Trouble() says which.
  static inline platform::Event<> OnTroubleChanged;
  // Why the saves do not reach the disk, while they do not (a full disk, say). Meanwhile the game
  // keeps its state in memory and the store keeps trying with the newest one.
  const std::optional<platform::KeyValueStore::SaveTrouble>& Trouble() const { return _trouble; }
  // How often the store is asked whether its saves reach the disk, in seconds of real time.
  static constexpr double kTroubleCheckSeconds = 0.5;

  // True once a load has completed; it never goes back.
  bool Loaded() const { return _loaded; }
  // True from the start of a reset or of a load until a load completes: saves write nothing meanwhile.
  bool SavingSuspended() const { return _suspended; }
  // The current city stored when the store was created, when it names a valid city; otherwise 0.
  int CurrentCityAtLoad() const { return _currentCityAtLoad; }
  // Which city IDs exist. Until the game gives its rule, an ID is valid when its city scene is
  // registered. Re-checks the stored current city.
  void SetValidCity(std::function<bool(int32_t cityId)> isValid);
  // Developer mode (the balancing bot): the store marks itself loaded when it starts, runs no periodic
  // saving, and keeps every write in memory: SAVE_KEY is never written. Set it before the store starts.
  void SetDeveloperMode(bool developerMode) { _developerMode = developerMode; }
  bool DeveloperMode() const { return _developerMode; }

  // Collects the saved properties and writes them, once a load has completed and while no reset or
  // load is under way; otherwise nothing.
  void Save();
  // Writes a given list under SAVE_KEY, keeping the blob it replaces as the backup, then stores the
  // clock's times, which writes the key-value store to disk.
  void Save(const std::vector<SaveObject>& list);
  // Writes the stored records into the saveables' properties (the first record of each name wins;
  // the older business and vehicle list form is converted), calls OnSaveLoaded on every saveable in
  // hierarchy order, and marks the store loaded. Nothing happens without a SaveableObjects root.
  void Load();
  // Moving on to the next city: forget the City records.
  void CityReset();
  // A prestige: keep only the Permanent records.
  void PrestigeReset();
  // Saves, then removes the stored records with one of these tags. Saving stays suspended until the
  // next load has completed.
  void DeleteTag(const std::vector<std::string>& tags);
  // Saves, then removes the stored records whose tag is not among these. Saving stays suspended until
  // the next load has completed.
  void DeleteExceptTag(const std::vector<std::string>& tags);
  // Clears the whole key-value store, settings included, and writes that to disk; in developer mode
  // too, since it is only ever asked for on purpose.
  void DeleteSave();
  // The stored list: empty when there is none, the backup's when the blob cannot be decoded, empty
  // when neither can.
  std::vector<SaveObject> LoadSaveObjects();
  // One record per saved property, in hierarchy order, inactive saveables included.
  std::vector<SaveObject> GetSaveObjects() const;
  std::vector<MemberObject> GetSaveMembers() const;

  // The list as one MS-NRBF message; empty (with a log line) when it cannot be written.
  static std::vector<uint8_t> SaveToBytes(const std::vector<SaveObject>& list);
  // The saved properties as one MS-NRBF message, written straight from their fields: the same bytes
  // SaveToBytes makes of GetSaveObjects(), and the bytes .NET writes for the same records.
  static std::vector<uint8_t> EncodeMembers(const std::vector<MemberObject>& members);
  static DecodeResult LoadFromBytes(std::span<const uint8_t> bytes);
  // The same records as views, copying nothing: what a load reads. `bytes` must outlive the result.
  static StoredSave ReadStored(std::span<const uint8_t> bytes);
  // A stored text: Base64, then LoadFromBytes.
  static DecodeResult DecodeText(std::string_view text);
  // The key of the checksum of the blob stored under `key`.
  static std::string ChecksumKey(std::string_view key);
  // Why the text stored under `key` is not the one written there: its checksum differs from the one
  // kept beside it. Empty when they agree or when no checksum is kept (a blob of an older version).
  static std::string ChecksumFault(const platform::KeyValueStore& store, std::string_view key,
                                   std::string_view text);
  // The same for a checksum read by other means: `kept` is what is stored under `checksumKey`, or
  // nothing when no checksum is kept.
  static std::string ChecksumFault(std::string_view checksumKey, const std::optional<std::string>& kept,
                                   std::string_view text);
  // The text stored under `key`, checked against its checksum, then decoded.
  static DecodeResult DecodeStored(const platform::KeyValueStore& store, std::string_view key,
                                   const std::string& text);
  // Writes `text` under SAVE_KEY with its checksum, after KeepReplaced; returns what KeepReplaced does.
  static std::string StoreText(platform::KeyValueStore& store, const std::string& text,
                               const std::string& knownGood = {});
  // Keeps an unreadable blob under the first free damaged key, or finds the one already holding it;
  // returns that key.
  static std::string KeepDamaged(platform::KeyValueStore& store, const std::string& text);
  // Before SAVE_KEY is overwritten with `replacement`: a readable current blob becomes the backup, an
  // unreadable one is kept under a damaged key. Returns that key; empty when nothing is replaced.
  // `knownGood` spares decoding a text known to be readable.
  static std::string KeepReplaced(platform::KeyValueStore& store, const std::string& replacement,
                                  const std::string& knownGood = {});

 protected:
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void CheckTrouble();
  std::vector<ISaveable*> Saveables() const;
  std::vector<MemberObject> CollectMembers(std::vector<std::string>* duplicates) const;
  void OnSceneLoaded(platform::Scene& scene);
  void ValidateCurrentCity();
  bool IsValidCity(int32_t cityId) const;
  platform::Task SaveEvery(double seconds);
  void WaitForDisk(const char* moment);
  // Reads SAVE_KEY in place into `stored` (its bytes into `bytes`); false when it cannot be read.
  bool ReadInPlace(std::vector<uint8_t>& bytes, StoredSave& stored);
  // Writes an encoded save under SAVE_KEY, keeping the blob it replaces as the backup, then the clock.
  void Store(const std::vector<uint8_t>& bytes);

  int _currentCityAtLoad = -1;
  std::optional<int32_t> _storedCurrentCity;
  std::function<bool(int32_t)> _isValidCity;
  bool _loaded = false;
  bool _suspended = false;
  bool _developerMode = false;
  // Developer mode's writes, read back in place of the stored blob.
  std::optional<std::vector<SaveObject>> _developerList;
  // The last text known to decode: written by this store or read and decoded by it.
  std::string _knownGood;
  // The last unreadable text reported, so one damaged blob makes one log line.
  std::optional<std::string> _reportedDamage;
  platform::Subscription _sceneLoaded;
  std::optional<platform::KeyValueStore::SaveTrouble> _trouble;
  double _sinceTroubleCheck = 0.0;
};

}  // namespace brickvale
