/*
 * Leads the player through the first mission, from the mission button to the finished mission.
 * PrepareCoroutine does the work in phases: the panel is opened and closed once, the target is
 * reached, then the hand returns until the mission is completed. IsMet and TargetReached answer
 * different questions, completed as against ready to complete, and both go through FirstMission,
 * which remembers the mission by its ID.
 */
#include "tutorial/MissionsTutorialStep.h"

#include <algorithm>

#include "economy/PeopleManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/TaskWaits.h"
#include "progression/MissionsManager.h"
#include "tutorial/FollowHand.h"
#include "tutorial/Tutorial.h"
#include "ui/hud/GUIManager.h"

namespace brickvale {

const Mission* MissionsTutorialStep::FirstMission() {
  const MissionsManager* missions = MissionsManager::instance;
  if (!missions) return nullptr;
  if (missions->Missions.empty()) {
    // The step may be asked many times while the list is empty, so the line is logged once for
    // each step object.
    if (!_reportedNoMission) {
      platform::Log::Line("[Tutorial] The first mission step has no mission: the missions list is empty");
      _reportedNoMission = true;
    }
    return nullptr;
  }
  // The ID stays fixed after the first use: if it is 3 and mission 3 later leaves the list, the
  // result is null and not the next mission in line.
  if (!_mission) _mission = missions->Missions.front().ID;
  const auto found = std::ranges::find(missions->Missions, *_mission, &Mission::ID);
  return found == missions->Missions.end() ? nullptr : &*found;
}

bool MissionsTutorialStep::IsMet() {
  // Without any mission there is nothing to show: the step is passed over.
  if (MissionsManager::instance && MissionsManager::instance->Missions.empty()) {
    // Called for its log line alone; its result is null here.
    FirstMission();
    return true;
  }
  const Mission* mission = FirstMission();
  return mission && mission->Completed;
}

bool MissionsTutorialStep::TargetReached() {
  const Mission* mission = FirstMission();
  // A missing mission counts as reached, so that the wait for the target does not hang on it.
  if (!mission) return true;
  if (mission->Completed) return true;
  const MissionsManager* missions = MissionsManager::instance;
  // A first mission that does not count citizens is reached by its own progress.
  if (missions && missions->MissionProgress(*mission) >= 1.0) return true;
  const PeopleManager* people = PeopleManager::Instance;
  // The test for a positive target comes before the division; a target of 40 is reached at 40
  // people, not at 39.
  return people && mission->Target > 0.0 && people->People() / mission->Target >= 1.0;
}

void MissionsTutorialStep::PrePrepare() {
  if (Tutorial* tutorial = Owner()) SetShown(tutorial->MissionIcon.Get(), false);
}

bool MissionsTutorialStep::MissionPanelOpen() {
  const Tutorial* tutorial = Owner();
  // The panel counts as open only when its parents are active too.
  return tutorial && tutorial->MissionPanel && tutorial->MissionPanel->activeInHierarchy();
}

void MissionsTutorialStep::PointAtMissionIcon() {
  Tutorial* tutorial = Owner();
  platform::GameObject* icon = tutorial ? tutorial->MissionIcon.Get() : nullptr;
  FollowHand* hand = GUIManager::Instance ? FollowHand::Of(GUIManager::Instance->FollowHand.Get()) : nullptr;
  if (icon && hand) hand->ShowHand(*icon);
}

void MissionsTutorialStep::HideInterfaceHand() {
  FollowHand* hand = GUIManager::Instance ? FollowHand::Of(GUIManager::Instance->FollowHand.Get()) : nullptr;
  if (hand) hand->HideHand();
}

platform::Task MissionsTutorialStep::PrepareCoroutine() {
  if (Tutorial* tutorial = Owner()) SetShown(tutorial->MissionIcon.Get(), true);
  PointAtMissionIcon();
  co_await platform::WaitUntil([] { return MissionPanelOpen(); });
  HideInterfaceHand();
  co_await platform::WaitUntil([] { return !MissionPanelOpen(); });
  // A mission completed during the reading needs no look at the town, so the camera then stays
  // where it is.
  if (!IsMet()) {
    if (platform::GameObject* viewpoint = TramViewpoint()) GlideCamera(viewpoint->transform().Position());
  }
  co_await platform::WaitUntil([this] { return TargetReached(); });
  // The hand shows only while the panel is closed. Each wait in the loop also ends when the
  // mission is completed, so the step does not depend on the player closing or reopening the
  // panel.
  while (!IsMet()) {
    if (MissionPanelOpen()) {
      HideInterfaceHand();
      co_await platform::WaitUntil([this] { return !MissionPanelOpen() || IsMet(); });
    } else {
      PointAtMissionIcon();
      co_await platform::WaitUntil([this] { return MissionPanelOpen() || IsMet(); });
      HideInterfaceHand();
      co_await platform::WaitUntil([this] { return !MissionPanelOpen() || IsMet(); });
    }
  }
  HideInterfaceHand();
}

platform::Task MissionsTutorialStep::EndCoroutine() {
  co_await platform::WaitForSeconds(MessageInterval);
}

}  // namespace brickvale
