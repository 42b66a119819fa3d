#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "economy/FirstMissionGate.h"
#include "economy/SaveSlot.h"
#include "foundation/ISaveable.h"
#include "foundation/MissionData.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "progression/Mission.h"
#include "progression/MissionType.h"

namespace brickvale {

// The missions: one ordered list worked through one at a time over the whole game. The current
// mission is the uncompleted one with the lowest ID; its progress is read on demand from the other
// managers' counters, and the player claims it once that reaches 1. Mission state is permanent.
class MissionsManager : public platform::Component, public ISaveable, public FirstMissionGate {
 public:
  static inline MissionsManager* instance = nullptr;
  // A mission was claimed, with that mission. Nothing in the game listens; tests do.
  static inline platform::Event<const Mission&> OnMissionCompleted;

  MissionsManager();

  // In data order. After changing the list, call SetCurrentMission.
  std::vector<Mission> Missions;
  // The type of the current mission; none while there is no current mission. Kept in step with
  // CurrentMission() for the readers that only ask what kind of goal is open.
  std::optional<MissionType> CurrentMissionType;

  // The current mission, pointing into Missions; nullptr once every mission is done.
  Mission* CurrentMission();
  const Mission* CurrentMission() const;

  // The current mission's progress as a fraction (1 or more: claimable); 0 with no current mission.
  double CurrentMissionProgress() const { return CalculateMissionProgress(); }
  double CalculateMissionProgress() const;
  // Any mission's progress as if it were current, from its StartValue.
  double MissionProgress(const Mission& mission) const;
  // The text the mission panel shows: "Tap 20 cars", "Earn 1.50m<sprite=3>".
  static std::string MissionDescription(const Mission& mission);
  // Some completed mission's reward is prestige points: what unlocks prestige.
  bool PrestigeMissionCompleted() const;
  // The first mission of the list is completed; true for an empty list, where no mission can ever
  // open the way for the notifications on hold.
  bool FirstMissionCompleted() const override { return Missions.empty() || Missions.front().Completed; }

  // Claims the current mission when its progress has reached 1: gives the reward, marks it done,
  // raises OnMissionCompleted and makes the next one current. False, changing nothing, otherwise.
  bool CompleteMission();
  // The same whatever the progress (the developers' cheat panel); false when no mission is current.
  bool CompleteMissionNow();

  // The uncompleted mission with the smallest ID becomes current; none when all are done.
  void SetCurrentMission();
  // SetCurrentMission, then the new current mission's StartValue becomes its counter's value now
  // (the current city's ID for StartNewCity); the kinds measured as totals keep theirs.
  void SetNewMission();
  // Missions becomes a fresh copy of "MissionsData": nothing completed, every StartValue 0.
  void LoadMissions();
  // Applies saved records by ID: a completed record completes its mission, any other gives its
  // StartValue. Records naming no mission are skipped.
  void SetUpMissions(const std::vector<MissionData>& saved);
  // For the kinds counted from StartValue: the counter's present value; none for the other kinds.
  static std::optional<double> StartCounter(MissionType type);

  SavedProperties& GetSavedProperties() override { return _saved; }
  void OnSaveLoaded() override;

 protected:
  void Awake() override {
    instance = this;
    FirstMissionGate::instance = this;
  }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
    if (FirstMissionGate::instance == this) FirstMissionGate::instance = nullptr;
  }

 private:
  void SetCurrent(std::optional<size_t> index);

  std::optional<size_t> _current;
  // Missions whose empty tier was reported, so the log says it once rather than at every reading.
  mutable std::set<int32_t> _emptyTiersLogged;
  SaveSlot<std::vector<MissionData>> _missionData;
  SavedProperties _saved;
};

}  // namespace brickvale
