/*
 * Fits the shared pointing step to stores and adds a scene in which a customer runs in while a car
 * comes along. The business record with the lowest ID decides the plot, both for the hand and for
 * the scene. Middle leads from the scene to the cash sound and the release of the camera, and it
 * catches the scene's exceptions so that those last steps still run.
 */
#include "tutorial/BuildStoreTutorialStep.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "economy/BuildingsManager.h"
#include "economy/BusinessesManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/TaskWaits.h"
#include "services/audio/SfxManager.h"
#include "tutorial/BuildStoreTutorialPep.h"
#include "tutorial/BuyCarTutorialStep.h"
#include "tutorial/Tutorial.h"
#include "world/buildings/BusinessBuilding.h"
#include "world/city/CityView.h"
#include "world/traffic/VehicleObject.h"

namespace brickvale {

namespace {

// The result points into the manager's own list, so it must not be kept across a change to that
// list; it is null when there is no manager or no record.
const BusinessData* LowestBusinessRecord() {
  const BusinessesManager* businesses = BusinessesManager::Instance;
  if (!businesses || businesses->Businesses.empty()) return nullptr;
  return &*std::ranges::min_element(businesses->Businesses, {}, &BusinessData::ID);
}

}  // namespace

bool BuildStoreTutorialStep::IsMet() {
  const BusinessesManager* businesses = BusinessesManager::Instance;
  return businesses &&
         std::ranges::any_of(businesses->Businesses, [](const auto& record) { return record.Built; });
}

PointingTutorialStep::Script BuildStoreTutorialStep::Lines() const {
  return {"Build " + Sprite(1), kSecondPinPause, 18.0f, Sprite(1) + " = " + Sprite(4), kFinalPause};
}

BusinessBuilding* BuildStoreTutorialStep::FirstStorePlot() {
  const BusinessData* record = LowestBusinessRecord();
  if (!record || !BuildingsManager::Instance || !CityView::Instance) return nullptr;
  const auto plotId = BuildingsManager::Instance->BusinessBuildingByBusinessId(record->ID);
  return plotId ? CityView::Instance->BusinessPlot(*plotId) : nullptr;
}

platform::Transform* BuildStoreTutorialStep::Target() {
  BusinessBuilding* plot = FirstStorePlot();
  return plot ? &plot->transform() : nullptr;
}

platform::Task BuildStoreTutorialStep::Middle() {
  co_await platform::WaitForSeconds(kBeforeSceneSeconds);
  const BusinessesManager* businesses = BusinessesManager::Instance;
  if (businesses && !businesses->Businesses.empty() && businesses->Businesses.front().Built) {
    // A scene that cannot play is left out: the step, and the tutorial, go on without it.
    try {
      // Errors thrown inside the scene's coroutine surface at this await, so it has to stay within
      // the try block.
      co_await CustomerScene();
    } catch (const std::exception& error) {
      platform::Log::Line(std::string("EndCoroutine 2 error: ") + error.what());
    }
  }
  if (SfxManager::Instance) SfxManager::Instance->UICashReward.Play();
  co_await platform::WaitForSeconds(kAfterCashSeconds);
  UnlockCamera();
  co_await platform::WaitForSeconds(kAfterUnlockSeconds);
}

platform::Task BuildStoreTutorialStep::CustomerScene() {
  BusinessBuilding* plot = FirstStorePlot();
  const BusinessData* record = LowestBusinessRecord();
  if (!plot || !record) throw std::runtime_error("the first store's plot is not on the map");
  BuildStoreTutorialPep* pep = plot->gameObject().GetComponentInChildren<BuildStoreTutorialPep>(true);
  // A plot without a customer is not an error: the scene then shrinks to its closing pause.
  if (pep) {
    VehicleObject* car = BuyCarTutorialStep::FirstDrivingCar();
    if (!car) throw std::runtime_error("no car is driving to meet the first customer");
    const Tutorial* tutorial = Owner();
    // A negative node means that the crossroads is not set, and the car needs both ends of the
    // street to be placed on it.
    if (!tutorial || tutorial->CarStartPathNode < 0 || tutorial->CarDestinationPathNode < 0)
      throw std::runtime_error("the customer's street has no crossroads");
    // The car is placed before the walk begins, so that it is already on the street when the
    // customer sets out.
    car->SetCarPosition(pep->CarStartingPoint, tutorial->CarStartPathNode, tutorial->CarDestinationPathNode);
    if (SfxManager::Instance) SfxManager::Instance->Wow.Play();
    // The customer may be destroyed during the walk, which a raw pointer would not show; the
    // handle then tests false and the scene ends without its pause.
    platform::Handle<BuildStoreTutorialPep> customer = pep;
    co_await pep->Walk(record->ID);
    if (!customer) co_return;
  }
  co_await platform::WaitForSeconds(kAfterSceneSeconds);
}

}  // namespace brickvale
