/*
 * Carries out what the steps have in common: message cards, camera moves, finding places in the
 * city and showing interface pieces. The helpers are static and keep nothing between calls; each
 * looks up its manager when used. Where one is missing, the call does nothing or the wait ends, so
 * the sequence is not held up. The card helpers are coroutines that check once a frame, and each
 * returns at a different point in the card's life.
 */
#include "tutorial/TutorialStepBase.h"

#include <utility>

#include "camera/ZorvCam.h"
#include "economy/BuildingsManager.h"
#include "economy/HousesManager.h"
#include "platform/GameObject.h"
#include "platform/TaskWaits.h"
#include "tutorial/Tutorial.h"
#include "world/city/CityView.h"

namespace brickvale {

std::string TutorialStepBase::Sprite(int index) {
  return "<sprite=" + std::to_string(index) + ">";
}

Tutorial* TutorialStepBase::Owner() {
  return Tutorial::Instance;
}

MessageSystem* TutorialStepBase::Messages() {
  return MessageSystem::Instance;
}

bool TutorialStepBase::MessageUp() {
  const MessageSystem* messages = Messages();
  return messages && messages->IsActive();
}

// The text is taken by value, so the coroutine owns it through all its retries. The message box is
// looked up on each pass, and the loop ends if it disappears.
platform::Task TutorialStepBase::ShowMessage(std::string text, CloseAction closeAction) {
  // Another card still up (a reminder, the last step's closing card on its way out) goes first.
  while (MessageSystem* messages = Messages()) {
    if (messages->ShowMessage(text, closeAction, {}, kCloseTipSeconds)) co_return;
    co_await platform::NextFrame{};
  }
}

platform::Task TutorialStepBase::ShowAndWaitGone(std::string text, float closeTipAfter) {
  while (MessageSystem* messages = Messages()) {
    // Leaves only the loop, unlike ShowMessage(), because the card must still be waited out below.
    if (messages->ShowMessage(text, CloseAction::Hide, {}, closeTipAfter)) break;
    co_await platform::NextFrame{};
  }
  co_await platform::WaitUntil([] { return !MessageUp(); });
}

platform::Task TutorialStepBase::WaitPinned() {
  // A card that has gone can no longer become pinned, so its absence ends the wait too; otherwise
  // the step would hang.
  co_await platform::WaitUntil([] {
    const MessageSystem* messages = Messages();
    return !messages || !messages->IsActive() || messages->IsPinned();
  });
}

platform::Task TutorialStepBase::HideMessageAndWait() {
  if (MessageSystem* messages = Messages()) messages->HideMessage();
  co_await platform::WaitUntil([] { return !MessageUp(); });
}

void TutorialStepBase::LockCamera(platform::Transform& target, float viewSize) {
  if (ZorvCam::Instance) ZorvCam::Instance->LockTo(target, viewSize);
}

void TutorialStepBase::GlideCamera(platform::Vector3 point) {
  if (ZorvCam::Instance) ZorvCam::Instance->MoveToPoint(point, kGlideSeconds);
}

void TutorialStepBase::UnlockCamera() {
  if (ZorvCam::Instance) ZorvCam::Instance->Unlock();
}

HouseBuilding* TutorialStepBase::NextHousePlot() {
  const HousesManager* houses = HousesManager::Instance;
  if (!houses || !BuildingsManager::Instance || !CityView::Instance) return nullptr;
  const HouseData* next = nullptr;
  for (const HouseData& house : houses->Houses) {
    // Picks the lowest ID whatever the order of the list: with houses 7, 3 and 5, of which 3 is
    // built, the result is 5.
    if (!house.Built && (!next || house.ID < next->ID)) next = &house;
  }
  if (!next) return nullptr;
  // Two lookups lead from the house record to its place in the city, first to a plot id and then
  // to the plot. Either may come up empty, and callers must accept null.
  const auto plotId = BuildingsManager::Instance->HouseBuildingByHouseId(next->ID);
  return plotId ? CityView::Instance->HousePlot(*plotId) : nullptr;
}

platform::GameObject* TutorialStepBase::TramViewpoint() {
  if (!CityView::Instance) return nullptr;
  // Found by object name, so renaming TramLine or TramStation in the city makes this return null,
  // and the promote step then leaves the camera where it is.
  platform::GameObject* line = CityView::Instance->gameObject().FindChild("TramLine");
  return line ? line->FindChild("TramStation") : nullptr;
}

void TutorialStepBase::SetShown(platform::GameObject* piece, bool shown) {
  if (piece) piece->SetActive(shown);
}

}  // namespace brickvale
