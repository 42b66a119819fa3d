/*
 * Holds the player at inviting citizens until the lifetime count of promoted people reaches
 * PeopleToInvite. The preparation pins the card, reveals the promote button and starts two side
 * coroutines: one rewrites the number on the card, the other turns camera and hands to a house
 * plot whenever the houses are full. Meanwhile the preparation itself follows one arrival. The
 * three pass no data to each other; each polls the managers once a frame and acts on the same
 * camera, hands and card.
 */
#include "tutorial/PromoteTutorialStep.h"

#include <algorithm>

#include "economy/BuildingsManager.h"
#include "economy/HousesManager.h"
#include "economy/PeopleManager.h"
#include "platform/GameObject.h"
#include "platform/TaskWaits.h"
#include "tutorial/Tutorial.h"
#include "tutorial/WorldHand.h"
#include "world/buildings/HouseBuilding.h"
#include "world/city/CityView.h"
#include "world/people/PersonObject.h"
#include "world/people/PersonPool.h"

namespace brickvale {

namespace {

// The pool can hold empty slots and inactive people, so both are passed over; null means nobody is
// on the way at this moment.
PersonObject* FirstActiveArrival() {
  if (!PersonPool::Instance) return nullptr;
  for (PersonObject* person : PersonPool::Instance->People) {
    if (person && person->gameObject().activeInHierarchy()) return person;
  }
  return nullptr;
}

}  // namespace

bool PromoteTutorialStep::IsMet() {
  // Without a PeopleManager the step counts as not met, so the sequence keeps waiting and does not
  // jump ahead.
  const PeopleManager* people = PeopleManager::Instance;
  return people && people->LifetimePeoplePromotion >= PeopleToInvite;
}

void PromoteTutorialStep::PrePrepare() {
  if (Tutorial* tutorial = Owner()) {
    // The two pieces come back at different times: the button during this step's preparation, the
    // top HUD only after its closing card has gone.
    SetShown(tutorial->TopHud.Get(), false);
    SetShown(tutorial->PromoteButton.Get(), false);
  }
}

int PromoteTutorialStep::Remaining() {
  const PeopleManager* people = PeopleManager::Instance;
  // The cast cuts off the fraction, which keeps the card in line with IsMet(): at 24.6 invited it
  // still shows 1, and it reaches 0 only when the count is really 25.
  const int invited = people ? static_cast<int>(people->LifetimePeoplePromotion) : 0;
  return std::max(0, PeopleToInvite - invited);
}

std::string PromoteTutorialStep::InviteText(int remaining) {
  return "Invite " + std::to_string(remaining) + Sprite(6);
}

platform::Task PromoteTutorialStep::PrepareCoroutine() {
  co_await ShowMessage(InviteText(PeopleToInvite), CloseAction::PinToTop);
  co_await WaitPinned();
  co_await platform::WaitForSeconds(MessageInterval);
  if (platform::GameObject* viewpoint = TramViewpoint()) LockCamera(viewpoint->transform(), kViewSize);
  if (Tutorial* tutorial = Owner()) {
    SetShown(tutorial->PromoteButton.Get(), true);
    SetShown(tutorial->PromoteHand1.Get(), true);
    SetShown(tutorial->PromoteHand2.Get(), true);
  }
  // Started only after the card is pinned, because Counter() rewrites the text of whatever card
  // the message box holds. Both run on beside the wait below.
  StartCoroutine(Counter());
  StartCoroutine(LeadToANewHouse());
  co_await FollowFirstCitizen();
}

platform::Task PromoteTutorialStep::Counter() {
  // Begins with the number the card was put up with. If 3 citizens were already invited, the first
  // pass sees 22 instead of 25 and corrects the text at once.
  int shown = PeopleToInvite;
  while (true) {
    const int remaining = Remaining();
    if (remaining != shown) {
      shown = remaining;
      if (MessageSystem* messages = Messages()) messages->SetText(InviteText(shown));
    }
    co_await platform::NextFrame{};
    if (shown == 0) co_return;
  }
}

platform::Task PromoteTutorialStep::FollowFirstCitizen() {
  // Invited citizens come by tram; without a tram stop nobody comes, and the count alone decides.
  co_await platform::WaitUntil(
      [this] { return (PersonPool::Instance && PersonPool::Instance->People[0] != nullptr) || IsMet(); });
  // Kept as a handle because the person may be destroyed while the camera follows; an emptied
  // handle ends the wait below just as an inactive person does.
  platform::Handle<PersonObject> first = FirstActiveArrival();
  if (first) {
    LockCamera(first->transform(), kViewSize);
    co_await platform::WaitUntil([&first] { return !first || !first->gameObject().activeInHierarchy(); });
  }
  // Also reached when no arrival was active, and then it releases the lock on the tram stop set by
  // the preparation.
  UnlockCamera();
}

HouseBuilding* PromoteTutorialStep::HousePlotWanted() {
  // The promote control's own rule for room: a part of a place left over takes nobody in.
  const PeopleManager* people = PeopleManager::Instance;
  if (!people || people->CanAddPersonToAnyHouse()) return nullptr;
  return NextHousePlot();
}

platform::Task PromoteTutorialStep::LeadToANewHouse() {
  platform::Handle<HouseBuilding> pointedAt;
  while (!IsMet()) {
    HouseBuilding* wanted = HousePlotWanted();
    // Camera and hands are touched only when the wanted plot changes. With room in the houses from
    // the start, both sides are null and the tram view set by the preparation is left alone.
    if (wanted != pointedAt.Get()) {
      Tutorial* tutorial = Owner();
      if (wanted) {
        LockCamera(wanted->transform(), kHouseViewSize);
        if (tutorial) tutorial->ShowWorldHand(wanted->transform().Position());
      } else {
        UnlockCamera();
        if (WorldHand* hand = tutorial ? tutorial->HandWorldImage.Get() : nullptr)
          hand->gameObject().SetActive(false);
      }
      if (tutorial) {
        // The promote hands are the reverse of the world hand, so the player is pointed at one
        // task at a time.
        SetShown(tutorial->PromoteHand1.Get(), !wanted);
        SetShown(tutorial->PromoteHand2.Get(), !wanted);
      }
      pointedAt = wanted;
    }
    co_await platform::NextFrame{};
  }
  // The goal can be reached while a plot is still pointed at. Only the camera is released here;
  // EndCoroutine() hides the hands.
  if (pointedAt) UnlockCamera();
}

platform::Task PromoteTutorialStep::EndCoroutine() {
  if (Tutorial* tutorial = Owner()) tutorial->HideHand();
  co_await HideMessageAndWait();
  co_await platform::WaitForSeconds(MessageInterval);
  co_await ShowAndWaitGone(Sprite(0) + "+" + Sprite(1) + "+" + Sprite(8) + "+" + Sprite(6) + " = " +
                           Sprite(3));
  if (Tutorial* tutorial = Owner()) SetShown(tutorial->TopHud.Get(), true);
  co_await platform::WaitForSeconds(MessageInterval);
}

}  // namespace brickvale
