#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "economy/SaveSlot.h"
#include "foundation/ISaveable.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace brickvale {

// What the houses, businesses and vehicles managers share: the current city's records of one kind,
// bought one after the other in data order whichever plot is tapped, saved as a list of entries, and
// watched every second for crowding. Each manager adds what its own kind does, under its own names.
template <typename Record, typename Save>
class BuildingKindManager : public platform::Component, public ISaveable {
 public:
  // Utilisation above which the crowding warning goes on.
  static constexpr double kWarningUtilization = 0.8;

  SavedProperties& GetSavedProperties() override { return _saved; }

  bool CapacityWarning() const { return _warning; }

 protected:
  // How one kind shows up in the log and which of its events are raised.
  struct Kind {
    std::string manager;      // the tag of its log lines: "HousesManager"
    std::string record;       // one record, as the log names it: "house"
    std::string oldSaveLine;  // logged when a list from before plots is applied
    platform::Event<>& bought;
    platform::Event<>& warningOn;
    platform::Event<>& warningOff;
  };

  // `records` is the manager's own list; it must outlive this (a member of the same manager).
  BuildingKindManager(std::vector<Record>& records, Kind kind);

  void Start() override;

  // The first min(CurrentCity.Buildings, count) records: the city's plots; a new list per call.
  std::vector<Record*> AvailableInCurrentCity();
  double BuiltCapacity() const;
  int32_t BuiltCount() const;
  // The first record not built, or nullptr.
  Record* Next();
  // The first record on that plot, else Next.
  Record* ByBuildingId(int32_t buildingId);
  bool CanBuild();
  // Buys Next at its reduced price and ties it to the plot; false (with the refusal sound) when
  // unaffordable or every record is built.
  bool Build(int32_t buildingId);
  // Replaces the records by the current city's design records, none built.
  void LoadCurrentCity(const std::vector<Record>& design);
  // Applies a saved list; in an old one each record stands on the plot of its own id. An entry whose
  // key names no record of this city is logged and skipped.
  void ApplySaved(const std::vector<Save>& saved, bool old);

  virtual double Utilization() const = 0;
  virtual void PlayBoughtSounds() = 0;
  virtual void ShowCapacityWarning() = 0;
  virtual void CloseCapacityWarning() = 0;
  virtual Save SavedEntry(const Record& record) const = 0;
  // What a saved entry holds beyond the plot and the purchase; applied after those.
  virtual void RestoreEntry(Record&, const Save&) {}

  // The saved list; each manager registers it in its own place among its saved properties.
  SaveSlot<std::vector<Save>> _savedList;
  SavedProperties _saved;

 private:
  platform::Task CapacityCheck();

  std::vector<Record>& _records;
  Kind _kind;
  bool _warning = false;
};

}  // namespace brickvale
