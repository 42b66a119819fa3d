/*
 * Lets scenario scripts claim missions, work the parcel slots and read back both states as text.
 * An action returns no value on success or one sentence saying why it was refused, and each parcel
 * action first turns its SLOT text into a parcel through SlotOf. The changes themselves go through
 * MissionsManager, ParcelManager and Parcel. The functions here mostly add checks that tell one
 * refusal from another. Both managers are looked up at every call, so registration may come before
 * a city is loaded.
 */
#include "progression/MissionsParcelsCommands.h"

#include <cmath>
#include <optional>
#include <string>

#include "economy/GoldManager.h"
#include "foundation/ParcelType.h"
#include "platform/ScenarioCommands.h"
#include "progression/MissionsManager.h"
#include "progression/ParcelManager.h"

namespace brickvale {
namespace {

using Args = platform::ScenarioCommands::Args;
using Result = std::optional<std::string>;

// The name is built before the claim, because a successful CompleteMission makes the next mission
// current. A refused claim leaves the same mission current, so the progress read afterwards
// belongs to the mission named in the message.
Result ClaimMission() {
  MissionsManager* missions = MissionsManager::instance;
  if (!missions) return "no city is loaded";
  const Mission* current = missions->CurrentMission();
  if (!current) return "every mission is done";
  const std::string name =
      "mission " + std::to_string(current->ID) + " (" + MissionsManager::MissionDescription(*current) + ")";
  if (!missions->CompleteMission()) {
    return name + " is not done: its progress is " +
           platform::ScenarioCommands::FormatNumber(missions->CurrentMissionProgress());
  }
  return std::nullopt;
}

// The parcel of a SLOT argument, or the reason there is none.
struct Slot {
  // Null exactly when error is set, so callers test only this pointer. It points into
  // ParcelManager's Parcels and is meant for use within one command.
  Parcel* parcel = nullptr;
  int32_t index = 0;
  std::string error;
};

// Resolves SLOT text in steps: a manager must exist, the text must be a whole number in range, and
// the slot must hold a parcel. An empty slot clears the pointer again, so it is refused in the
// same way as a bad number.
Slot SlotOf(const std::string& text) {
  Slot slot;
  if (!ParcelManager::Instance) {
    slot.error = "no city is loaded";
    return slot;
  }
  auto index = platform::ScenarioCommands::ParseInteger(text);
  // The negative test comes before the cast to size_t, which would turn -1 into a huge index. The
  // size test guards the indexing below when the list holds fewer than kSlots entries.
  if (!index || *index < 0 || *index >= ParcelManager::kSlots ||
      static_cast<size_t>(*index) >= ParcelManager::Instance->Parcels.size()) {
    slot.error = "SLOT must be a whole number from 0 to " + std::to_string(ParcelManager::kSlots - 1) +
                 ", not \"" + text + "\"";
    return slot;
  }
  slot.index = static_cast<int32_t>(*index);
  slot.parcel = &ParcelManager::Instance->Parcels[static_cast<size_t>(*index)];
  if (slot.parcel->ParcelType == ParcelType::Empty) {
    slot.error = "slot " + text + " is empty";
    slot.parcel = nullptr;
  }
  return slot;
}

// Requires a slot whose parcel is not null. A Rare parcel at index 2 reads "the Rare parcel in
// slot 2".
std::string Named(const Slot& slot) {
  return "the " +
         std::string(EnumNames(slot.parcel->ParcelType)[static_cast<size_t>(slot.parcel->ParcelType)]) +
         " parcel in slot " + std::to_string(slot.index);
}

// The parcel's own state is tested before CanStartUnlocking, so a parcel that is itself unlocking
// is not reported as being blocked by another one.
Result Unlock(const std::string& text) {
  Slot slot = SlotOf(text);
  if (!slot.parcel) return slot.error;
  if (slot.parcel->IsUnlocked()) return Named(slot) + " is unlocked already";
  if (slot.parcel->IsUnlocking()) return Named(slot) + " is unlocking already";
  if (!ParcelManager::Instance->CanStartUnlocking())
    return "another parcel is unlocking; buy this one instead";
  slot.parcel->StartUnlocking();
  return std::nullopt;
}

Result Open(const std::string& text) {
  Slot slot = SlotOf(text);
  if (!slot.parcel) return slot.error;
  if (!ParcelManager::Instance->OpenParcel(*slot.parcel)) return Named(slot) + " is not unlocked";
  return std::nullopt;
}

Result Buy(const std::string& text) {
  Slot slot = SlotOf(text);
  if (!slot.parcel) return slot.error;
  if (slot.parcel->IsUnlocked()) return Named(slot) + " is unlocked already";
  // Read before the purchase attempt, so the refusal quotes the price that applied when the
  // purchase was tried.
  const int32_t price = slot.parcel->InstantBuyPrice();
  if (!ParcelManager::Instance->InstantOpenParcel(*slot.parcel)) {
    const int32_t gold = GoldManager::instance ? GoldManager::instance->Gold : 0;
    return Named(slot) + " costs " + std::to_string(price) + " gold, and there are " + std::to_string(gold);
  }
  return std::nullopt;
}

// The first three checks rule out the other refusals before the advertisement is asked for, which
// lets a false result be reported as a missing video.
Result SpeedUp(const std::string& text) {
  Slot slot = SlotOf(text);
  if (!slot.parcel) return slot.error;
  if (!slot.parcel->IsUnlocking()) return Named(slot) + " is not unlocking";
  if (slot.parcel->Reduces >= Parcel::kMaxReduces) return Named(slot) + " was shortened twice already";
  if (!ParcelManager::Instance->ReduceWithAdvertisement(slot.index)) return "no rewarded video is ready";
  return std::nullopt;
}

// "Rare:Unlocking:3600:60": type, status, whole seconds left and the gold price of each slot.
std::string Parcels() {
  if (!ParcelManager::Instance) return "none";
  std::string text;
  for (Parcel& parcel : ParcelManager::Instance->Parcels) {
    if (!text.empty()) text += ' ';
    text += EnumNames(parcel.ParcelType)[static_cast<size_t>(parcel.ParcelType)];
    // An empty slot prints its type alone, so a reader must not expect four fields in every entry.
    if (parcel.ParcelType == ParcelType::Empty) continue;
    const ParcelStatus status = parcel.ParcelStatus();
    // Rounded up, so 59.2 seconds prints 60 and a parcel still unlocking with a fraction of a
    // second left prints 1 rather than 0.
    const double left = parcel.IsUnlocking() ? std::ceil(parcel.EndTimeSpan().TotalSeconds()) : 0.0;
    text += std::string(":") + EnumNames(status)[static_cast<size_t>(status)] + ":" +
            platform::ScenarioCommands::FormatNumber(left) + ":" + std::to_string(parcel.InstantBuyPrice());
  }
  return text;
}

// Registers a command that takes exactly one argument, which is what lets the lambda read args[0]
// without checking. The function pointer is captured by value and stays valid for the whole run.
void SlotCommand(platform::ScenarioCommands& commands, const char* name, Result (*run)(const std::string&)) {
  commands.Register(name, std::string(name) + " SLOT", 1, 1,
                    [run](const Args& args, platform::ScenarioContext&) { return run(args[0]); });
}

}  // namespace

void MissionsParcelsCommands::Register(platform::ScenarioCommands& commands) {
  commands.Register("claim-mission", "claim-mission", 0, 0,
                    [](const Args&, platform::ScenarioContext&) { return ClaimMission(); });
  SlotCommand(commands, "parcel-unlock", Unlock);
  SlotCommand(commands, "parcel-open", Open);
  SlotCommand(commands, "parcel-buy", Buy);
  SlotCommand(commands, "parcel-speedup", SpeedUp);

  // Passed by value into the readers below, since they run after Register has returned and this
  // local is gone. A missing manager and a finished list both give nullptr, which the readers
  // print as "none".
  auto current = [] {
    return MissionsManager::instance ? MissionsManager::instance->CurrentMission() : nullptr;
  };
  commands.RegisterValue("MissionID", [current] {
    const Mission* mission = current();
    return mission ? std::to_string(mission->ID) : std::string("none");
  });
  commands.RegisterValue("MissionType", [current] {
    const Mission* mission = current();
    return mission ? std::string(Mission::TypeName(mission->MissionType)) : std::string("none");
  });
  commands.RegisterValue("Mission", [current] {
    const Mission* mission = current();
    return mission ? MissionsManager::MissionDescription(*mission) : std::string("none");
  });
  // Prints "none" only without a manager. Once every mission is done it prints the progress of 0,
  // unlike the three values above.
  commands.RegisterValue("MissionProgress", [] {
    return MissionsManager::instance
               ? platform::ScenarioCommands::FormatNumber(MissionsManager::instance->CurrentMissionProgress())
               : "none";
  });
  commands.RegisterValue("MissionsCompleted", [] {
    if (!MissionsManager::instance) return std::string("none");
    int completed = 0;
    for (const Mission& mission : MissionsManager::instance->Missions) completed += mission.Completed ? 1 : 0;
    return std::to_string(completed);
  });
  commands.RegisterValue("OpenedParcels", [] {
    return ParcelManager::Instance ? std::to_string(ParcelManager::Instance->OpenedParcels)
                                   : std::string("none");
  });
  commands.RegisterValue("Parcels", Parcels);
}

}  // namespace brickvale
