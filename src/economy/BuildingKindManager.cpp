/*
 * Runs buying, saving and the crowding watch for one kind of building, over a record list that the
 * derived manager owns. LoadCurrentCity fills the list with design copies, ApplySaved then marks
 * the bought ones, and Build buys the first unbuilt record. Capacity, counts and the next purchase
 * all follow from the Built flags. The derived manager supplies utilisation, sounds and
 * notifications through its overrides.
 */
#include "economy/BuildingKindManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "economy/BusinessData.h"
#include "economy/CityManager.h"
#include "economy/GameManager.h"
#include "economy/HouseData.h"
#include "economy/VehicleData.h"
#include "foundation/BuildingObjectSave.h"
#include "foundation/HouseSave.h"
#include "platform/Log.h"
#include "platform/TaskWaits.h"
#include "services/audio/SfxManager.h"

namespace brickvale {
namespace {

// The two saved forms name their purchase flag differently.
bool SavedAsBuilt(const HouseSave& saved) {
  return saved.Built;
}
bool SavedAsBuilt(const BuildingObjectSave& saved) {
  return saved.Value;
}

}  // namespace

// The lambda reads _records, which is initialised after _savedList, so it must not run before
// construction ends. It saves unbuilt records too; ApplySaved passes over them.
template <typename Record, typename Save>
BuildingKindManager<Record, Save>::BuildingKindManager(std::vector<Record>& records, Kind kind)
    : _savedList([this] {
        std::vector<Save> saved;
        saved.reserve(_records.size());
        for (const Record& record : _records) saved.push_back(SavedEntry(record));
        return saved;
      }),
      _records(records),
      _kind(std::move(kind)) {}

template <typename Record, typename Save>
void BuildingKindManager<Record, Save>::Start() {
  StartCoroutine(CapacityCheck());
}

// With 12 records and 8 plots this gives the first 8. The pointers lead into _records and are
// invalid after LoadCurrentCity.
template <typename Record, typename Save>
std::vector<Record*> BuildingKindManager<Record, Save>::AvailableInCurrentCity() {
  const size_t count =
      std::min(_records.size(), static_cast<size_t>(CityManager::instance->CurrentCity->Buildings));
  std::vector<Record*> available;
  available.reserve(count);
  for (size_t i = 0; i < count; ++i) available.push_back(&_records[i]);
  return available;
}

template <typename Record, typename Save>
double BuildingKindManager<Record, Save>::BuiltCapacity() const {
  double capacity = 0.0;
  for (const Record& record : _records) {
    if (record.Built) capacity += record.Capacity();
  }
  return capacity;
}

template <typename Record, typename Save>
int32_t BuildingKindManager<Record, Save>::BuiltCount() const {
  return static_cast<int32_t>(
      std::count_if(_records.begin(), _records.end(), [](const Record& r) { return r.Built; }));
}

template <typename Record, typename Save>
Record* BuildingKindManager<Record, Save>::Next() {
  for (Record& record : _records) {
    if (!record.Built) return &record;
  }
  return nullptr;
}

// The match does not look at Built, and a plot that no record names gets the next record for sale,
// so the result is null only when there is no match and everything is built.
template <typename Record, typename Save>
Record* BuildingKindManager<Record, Save>::ByBuildingId(int32_t buildingId) {
  for (Record& record : _records) {
    if (record.BuildingId == buildingId) return &record;
  }
  return Next();
}

template <typename Record, typename Save>
bool BuildingKindManager<Record, Save>::CanBuild() {
  const Record* next = Next();
  return next && GameManager::instance->Money >= next->BuildCostReduced();
}

template <typename Record, typename Save>
bool BuildingKindManager<Record, Save>::Build(int32_t buildingId) {
  if (!CanBuild()) {
    if (SfxManager::Instance) SfxManager::Instance->UIResearchUnable.Play();
    return false;
  }
  // CanBuild has just found an unbuilt record, so Next cannot be null here.
  Record& next = *Next();
  GameManager::instance->SubstractMoney(next.BuildCostReduced());
  next.Build(buildingId);
  PlayBoughtSounds();
  // Raised last, so listeners already see the money spent and the record built.
  _kind.bought.Raise();
  return true;
}

// Must run before ApplySaved, which only marks records already in the list.
template <typename Record, typename Save>
void BuildingKindManager<Record, Save>::LoadCurrentCity(const std::vector<Record>& design) {
  _records.clear();
  const int32_t city = CityManager::instance->CurrentCityID();
  for (const Record& record : design) {
    if (record.CityId == city) _records.push_back(record);
  }
}

template <typename Record, typename Save>
void BuildingKindManager<Record, Save>::ApplySaved(const std::vector<Save>& saved, bool old) {
  if (old) platform::Log::Line(_kind.oldSaveLine);
  for (const Save& entry : saved) {
    if (!SavedAsBuilt(entry)) continue;
    auto record =
        std::find_if(_records.begin(), _records.end(), [&](const Record& r) { return r.ID == entry.Key; });
    if (record == _records.end()) {
      platform::Log::Line("[" + _kind.manager + "] saved " + _kind.record + " " + std::to_string(entry.Key) +
                          " is no " + _kind.record + " of " + CityManager::instance->CurrentCity->Name +
                          ": skipped");
      continue;
    }
    // Old entries carry no usable plot: saved house 7 goes to plot 7.
    record->BuildingId = old ? record->ID : entry.BuildingId;
    record->Built = true;
    RestoreEntry(*record, entry);
  }
}

// The event and notification fire only when the state changes: 0.85 turns the warning on once, and
// a later 0.8 turns it off, as the limit itself is not crowded. The negated comparison also treats
// NaN, such as 0 demand over 0 capacity, as not crowded.
template <typename Record, typename Save>
platform::Task BuildingKindManager<Record, Save>::CapacityCheck() {
  co_await platform::WaitFrames(2);
  while (true) {
    const double utilization = Utilization();
    if (utilization > kWarningUtilization && !_warning) {
      _warning = true;
      ShowCapacityWarning();
      _kind.warningOn.Raise();
    } else if (!(utilization > kWarningUtilization) && _warning) {
      _warning = false;
      CloseCapacityWarning();
      _kind.warningOff.Raise();
    }
    co_await platform::WaitForSeconds(1.0);
  }
}

// The member bodies live in this file, so a new record and save pair needs its own line here or it
// will not link.
template class BuildingKindManager<HouseData, HouseSave>;
template class BuildingKindManager<BusinessData, BuildingObjectSave>;
template class BuildingKindManager<VehicleData, BuildingObjectSave>;

}  // namespace brickvale
