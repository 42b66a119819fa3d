/*
 * Runs the walk and the tap reactions shared by the citizen kinds. StartNavigation sets the agent,
 * the clip and a deadline, and ReachedEnd tells when the path is walked or that deadline has
 * passed. Touch counts taps and leads to a stagger, which Update ends, or to the SitDown task,
 * which ends itself; both slow the agent and then return it to _currentSpeed through RestoreSpeed.
 */
#include "world/people/CitizenBase.h"

#include <cmath>

#include "economy/PeopleManager.h"
#include "platform/GameObject.h"
#include "platform/TaskWaits.h"
#include "platform/Time.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "services/audio/SfxManager.h"
#include "world/people/CitizenAnimator.h"

namespace brickvale {

void CitizenBase::Awake() {
  _navMeshAgent = gameObject().GetComponent<platform::NavMeshAgent>();
  _anim = gameObject().GetComponent<CitizenAnimator>();
  _collider = gameObject().GetComponent<platform::Collider>();
}

void CitizenBase::Update() {
  if (!_anim) return;
  // With the agent off, groundSpeed is left alone, so the value StepTo sets survives while a tween
  // moves the citizen.
  if (_navMeshAgent && _navMeshAgent->isActiveAndEnabled()) {
    const platform::Vector3 velocity = _navMeshAgent->velocity();
    _anim->groundSpeed = std::hypot(velocity.x, velocity.z);
  }
  // The stagger lasts as long as its clip; then the citizen runs on.
  if (_staggering && !_anim->IsPlaying()) {
    _staggering = false;
    _anim->CrossFade(RunLoop, kCrossFadeSeconds);
    RestoreSpeed();
  }
}

void CitizenBase::SetCollisions(bool on) {
  if (_collider) _collider->SetEnabled(on);
  if (_navMeshAgent) _navMeshAgent->obstacleAvoidance = on;
}

bool CitizenBase::Collides() const {
  return _collider && _collider->enabled();
}

void CitizenBase::Reset() {
  // Tweens go first, so a step left from an earlier use can't go on moving the figure after it is
  // shown again.
  platform::Tweens::KillAll(gameObject());
  if (isActiveAndEnabled()) StopAllCoroutines();
  _staggering = false;
  _moving = false;
  _damage = 0;
  _sited = false;
  gameObject().SetActive(true);
}

void CitizenBase::Hide() {
  platform::Tweens::KillAll(gameObject());
  if (isActiveAndEnabled()) StopAllCoroutines();
  _staggering = false;
  _moving = false;
  gameObject().SetActive(false);
}

void CitizenBase::StartNavigation(const platform::NavMeshPath& path, float speed) {
  // The path is kept by address, so it must outlive the walk; NavmeshPathManager's cached paths
  // hold still until the manager goes.
  _path = &path;
  if (_navMeshAgent) {
    _navMeshAgent->SetEnabled(true);
    // Brings the agent to where the transform stands, as tweens may have moved the figure without
    // it, before the path is set.
    _navMeshAgent->Warp(transform().Position());
    _navMeshAgent->SetPath(path);
    _navMeshAgent->isStopped = false;
  }
  _moving = true;
  if (_anim) _anim->CrossFade(RunLoop, kCrossFadeSeconds);
  _currentSpeed = speed;
  RestoreSpeed();
  // A path of 20 at a speed of 4 moves at 1 unit a second, so it takes 20 seconds and is given up
  // after 20 * 3 + 5 = 65. Without corners the grace of 5 is all there is. The speed divides here
  // and must be above zero.
  const double walkSeconds = path.corners.empty() ? 0.0 : path.Length() / (speed * kAgentSpeedScale);
  _arriveBy = platform::Time::time() + walkSeconds * kArrivalSlack + kArrivalGraceSeconds;
}

bool CitizenBase::ReachedEnd() const {
  // The deadline comes first, so a walk with no agent or a path still pending ends as well.
  if (platform::Time::time() >= _arriveBy) return true;
  if (!_navMeshAgent || _navMeshAgent->pathPending()) return false;
  return _navMeshAgent->remainingDistance() < kArriveDistance;
}

void CitizenBase::SetAgentSpeed(float speed) {
  if (_navMeshAgent) _navMeshAgent->speed = speed * kAgentSpeedScale;
}

void CitizenBase::StepTo(platform::Vector3 point, std::function<void()> done) {
  const platform::Vector3 from = transform().Position();
  const platform::Vector3 way = point - from;
  // A point straight above, below or at the citizen gives no direction to face, so the turn is
  // left out.
  if (std::hypot(way.x, way.z) > 1e-3f) {
    platform::Tweens::Rotate(transform(), {0, platform::Vector3::YawDegrees(way), 0}, kTurnSeconds)
        .SetEase(platform::Ease::InOutSine);
  }
  if (_anim) _anim->groundSpeed = 1.0f;
  const float seconds = way.Magnitude() * kStepSecondsPerUnit;
  platform::Tweens::Move(transform(), point, seconds).OnComplete(std::move(done));
}

// Leaves _currentSpeed untouched, which is what lets Update restore the walking speed once the
// clip ends.
void CitizenBase::Stagger() {
  if (_navMeshAgent) _navMeshAgent->speed = StaggerSpeed() * kAgentSpeedScale;
  if (_anim) _anim->CrossFade(DamageAnimation, kCrossFadeSeconds);
  if (SfxManager::Instance)
    (IsFemale ? SfxManager::Instance->WorldPokePersonFemale : SfxManager::Instance->WorldPokePerson).Play();
  _staggering = true;
}

void CitizenBase::Touch() {
  _damage += 1;
  if (PeopleManager::Instance) PeopleManager::Instance->PeopleTaps += 1.0;
  if (_damage <= 2) {
    Stagger();
    return;
  }
  // Counting starts over at each third tap: taps 1 and 2 stagger, 3 sits, 4 and 5 stagger, and 6
  // reaches the handler of the kind, as does every third after it until Reset.
  _damage = 0;
  if (!_sited) {
    _sited = true;
    // Otherwise Update would take the end of the sit clip for the end of a stagger and set the
    // citizen running.
    _staggering = false;
    StartCoroutine(SitDown());
    return;
  }
  OnThirdTapAfterSitting();
}

platform::Task CitizenBase::SitDown() {
  if (SfxManager::Instance)
    (IsFemale ? SfxManager::Instance->WorldPokePersonFemale : SfxManager::Instance->WorldPokePerson).Play();
  SetAgentSpeed(0.0f);
  // Sitting is no reason to give up the walk.
  _arriveBy += kSitSeconds + 2.0 * CitizenAnimator::kSitSeconds;
  if (_anim) _anim->CrossFade(SitAnimation, kCrossFadeSeconds);
  // A missing animator counts as finished, so the task can't wait forever on a clip.
  co_await platform::WaitUntil([this] { return !_anim || !_anim->IsPlaying(); });
  if (_anim) _anim->CrossFade(SitLoop, kCrossFadeSeconds);
  co_await platform::WaitForSeconds(kSitSeconds);
  if (_anim) _anim->CrossFade(StandAnimation, kCrossFadeSeconds);
  co_await platform::WaitUntil([this] { return !_anim || !_anim->IsPlaying(); });
  if (_anim) _anim->CrossFade(RunLoop, kCrossFadeSeconds);
  RestoreSpeed();
}

}  // namespace brickvale
