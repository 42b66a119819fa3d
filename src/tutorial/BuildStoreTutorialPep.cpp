/*
 * Builds a pedestrian under a plot and plays its run to the store and in through the door as one
 * coroutine. Walk owns the sequence: it shows the figure, lets the navigation agent carry it to
 * the door, then switches the agent off and tweens the last stretch. Update works beside it and,
 * while the walking flag is set, turns the agent's velocity into animation speed and facing. The
 * parts are held by handles and looked up again after the longer waits, since they may be
 * destroyed while the coroutine sleeps.
 */
#include "tutorial/BuildStoreTutorialPep.h"

#include <cmath>

#include "camera/ZorvCam.h"
#include "economy/BuildingsManager.h"
#include "foundation/Sprites.h"
#include "platform/GameObject.h"
#include "platform/TaskWaits.h"
#include "platform/Time.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/IconSheet.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "ui/messages/Quote.h"
#include "world/buildings/BusinessBuilding.h"
#include "world/city/CityView.h"
#include "world/people/CitizenAnimator.h"
#include "world/people/CitizenTemplates.h"
#include "world/traffic/TutorialPedestrian.h"

namespace brickvale {

BuildStoreTutorialPep& BuildStoreTutorialPep::Build(platform::GameObject& plot, platform::Vector3 start,
                                                    platform::Vector3 door, platform::Vector3 inside,
                                                    platform::Vector3 carStart) {
  platform::GameObject& holder = plot.CreateChild("TutorialCustomer");
  holder.AddComponent<TutorialPedestrian>();
  // The figure is the customer's collider's object: a car's probe finds the mark on its parent.
  platform::GameObject& figure = holder.CreateChild("Customer");
  auto& agent = CitizenTemplates::BuildFigure(figure, CitizenModels::Kind::Woman);
  // Every area: the customer crosses the street where the citizens would not.
  agent.obstacleAvoidance = false;
  auto& anim = *figure.GetComponent<CitizenAnimator>();
  auto& quote = figure.AddComponent<Quote>();
  // Hides the figure alone, not the holder that carries this component; Walk shows it again.
  figure.SetActive(false);

  auto& pep = holder.AddComponent<BuildStoreTutorialPep>();
  pep._pep = figure;
  pep._agent = agent;
  pep._anim = anim;
  pep._quote = quote;
  pep._start = start;
  pep._dest = door;
  pep._inside = inside;
  pep.CarStartingPoint = carStart;
  return pep;
}

void BuildStoreTutorialPep::Update() {
  platform::NavMeshAgent* agent = _agent.Get();
  CitizenAnimator* anim = _anim.Get();
  platform::GameObject* figure = _pep.Get();
  // Once Walk clears the flag, the tweens own the figure, and a rotation set here would fight the
  // turn towards the inside.
  if (!_walking || !agent || !anim || !figure || !agent->isActiveAndEnabled()) return;
  const platform::Vector3 velocity = agent->velocity();
  const float speed = std::hypot(velocity.x, velocity.z);
  anim->groundSpeed = speed;
  // A velocity near zero gives no steady direction, so a figure that is almost still keeps its
  // last facing.
  if (speed > 0.1f)
    figure->transform().SetRotation(
        platform::Quaternion::Euler(0, platform::Vector3::YawDegrees(velocity), 0));
}

platform::Task BuildStoreTutorialPep::Walk(int32_t businessId) {
  platform::GameObject* figure = _pep.Get();
  platform::NavMeshAgent* agent = _agent.Get();
  if (!figure || !agent) co_return;
  // The point inside: the plot's own, when the store stands where the customer was put.
  if (BuildingsManager::Instance && CityView::Instance) {
    // The point given to Build stays in use when the business has no plot or the plot has no inner
    // point.
    if (auto plotId = BuildingsManager::Instance->BusinessBuildingByBusinessId(businessId)) {
      if (BusinessBuilding* plot = CityView::Instance->BusinessPlot(*plotId)) {
        if (platform::GameObject* inside = plot->personDestinationPoint2.Get())
          _inside = inside->transform().Position();
      }
    }
  }
  figure->transform().SetPosition(_start);
  figure->SetActive(true);
  co_await platform::NextFrame{};

  agent->SetEnabled(true);
  // The agent is put at the start before it gets a destination, so that its path begins there.
  agent->Warp(_start);
  agent->speed = kRunSpeed;
  agent->SetDestination(_dest);
  agent->isStopped = false;
  if (CitizenAnimator* anim = _anim.Get()) anim->CrossFade(RunLoop);
  _walking = true;
  const double startedAt = platform::Time::time();
  // Both waits share this one deadline, counted from the start of the run: if the figure first
  // moves after 1 second, the fixed 2 seconds of pauses leave 5 of the 8 for reaching the door.
  const auto gaveUp = [startedAt] { return platform::Time::time() - startedAt > kGiveUpSeconds; };
  co_await platform::WaitUntil([this, gaveUp] {
    const platform::NavMeshAgent* walking = _agent.Get();
    return !walking || walking->velocity().SqrMagnitude() > 0.0f || gaveUp();
  });

  co_await platform::WaitForSeconds(kBeforeLockSeconds);
  if (ZorvCam::Instance && _pep) ZorvCam::Instance->LockTo(_pep->transform(), kLockViewSize);
  co_await platform::WaitForSeconds(kAfterLockSeconds);

  if (Quote* quote = _quote.Get()) {
    const std::string cart = Sprites::Instance ? Sprites::Instance->ShoppingCartColor : "ShoppingCartColor";
    if (const auto* icon = platform::ui::IconSheet::ForName(cart))
      quote->ShowQuote(platform::ui::RichText::EncodeUtf8(std::u32string(1, icon->codepoint)), kCartSeconds);
  }
  co_await platform::WaitUntil([this, gaveUp] {
    const platform::NavMeshAgent* walking = _agent.Get();
    // The remaining distance means nothing until the path is worked out, so a pending path never
    // counts as arrival.
    return !walking || (!walking->pathPending() && walking->remainingDistance() < kStoppingDistance) ||
           gaveUp();
  });

  // In through the door, by hand: the mesh ends at the store's wall.
  _walking = false;
  // An agent left on would go on steering the transform that the tweens are about to move.
  if (platform::NavMeshAgent* walking = _agent.Get()) walking->SetEnabled(false);
  platform::GameObject* stepping = _pep.Get();
  if (!stepping) co_return;
  const platform::Vector3 from = stepping->transform().Position();
  const platform::Vector3 way = _inside - from;
  // Without a horizontal distance there is no direction to turn to, so the facing is left as it
  // is.
  if (std::hypot(way.x, way.z) > 1e-3f) {
    platform::Tweens::Rotate(stepping->transform(), {0, platform::Vector3::YawDegrees(way), 0}, kTurnSeconds)
        .SetEase(platform::Ease::InOutSine);
  }
  // The time grows with the distance, which keeps the pace even: 3 units take 0.6 seconds.
  const float seconds = way.Magnitude() * kStepInSecondsPerUnit;
  platform::Tweens::Move(stepping->transform(), _inside, seconds);
  co_await platform::WaitForSeconds(seconds);
  if (CitizenAnimator* anim = _anim.Get()) anim->CrossFade(IdleLoop);
  // Turns off the holder, so the figure and the TutorialPedestrian mark go together.
  gameObject().SetActive(false);
}

}  // namespace brickvale
