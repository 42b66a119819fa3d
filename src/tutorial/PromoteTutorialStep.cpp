#include "tutorial/PromoteTutorialStep.h"

#include <algorithm>

#include "economy/PeopleManager.h"
#include "platform/GameObject.h"
#include "platform/TaskWaits.h"
#include "tutorial/Tutorial.h"
#include "world/people/PersonObject.h"
#include "world/people/PersonPool.h"

namespace brickvale {

namespace {

PersonObject* FirstActiveArrival() {
  if (!PersonPool::Instance) return nullptr;
  for (PersonObject* person : PersonPool::Instance->People) {
    if (person && person->gameObject().activeInHierarchy()) return person;
  }
  return nullptr;
}

}  // namespace

bool PromoteTutorialStep::IsMet() {
  const PeopleManager* people = PeopleManager::Instance;
  return people && people->LifetimePeoplePromotion >= PeopleToInvite;
}

void PromoteTutorialStep::PrePrepare() {
  if (Tutorial* tutorial = Owner()) {
    SetShown(tutorial->TopHud.Get(), false);
    SetShown(tutorial->PromoteButton.Get(), false);
  }
}

int PromoteTutorialStep::Remaining() {
  const PeopleManager* people = PeopleManager::Instance;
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
  StartCoroutine(Counter());
  co_await FollowFirstCitizen();
}

platform::Task PromoteTutorialStep::Counter() {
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
  platform::Handle<PersonObject> first = FirstActiveArrival();
  if (first) {
    LockCamera(first->transform(), kViewSize);
    co_await platform::WaitUntil([&first] { return !first || !first->gameObject().activeInHierarchy(); });
  }
  UnlockCamera();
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
