#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Task.h"
#include "platform/Vector3.h"
#include "platform/navigation/NavMeshPath.h"

namespace platform {
class Collider;
class NavMeshAgent;
}  // namespace platform

namespace brickvale {

class CitizenAnimator;

// What an arriving and a walking citizen share: the navigation agent and the clip player of the
// figure, the walk along a cached path, the step into or out of a building, and the taps: taps 1 and
// 2 stagger, tap 3 sits the citizen down for a while (once), and the tap after it has sat, every
// third, is each kind's own (CitizenBase::OnThirdTapAfterSitting).
class CitizenBase : public platform::Component {
 public:
  static constexpr std::string_view RunLoop = "run@loop";
  static constexpr std::string_view DamageAnimation = "damage";
  static constexpr std::string_view SitAnimation = "sit";
  static constexpr std::string_view SitLoop = "sit_idle@loop";
  static constexpr std::string_view StandAnimation = "stand";
  static constexpr float kCrossFadeSeconds = 0.1f;
  // On its way, a citizen has arrived once the rest of its path is shorter than this.
  static constexpr float kArriveDistance = 0.7f;
  static constexpr double kSitSeconds = 5.0;
  static constexpr float kTurnSeconds = 0.2f;
  static constexpr float kStepSecondsPerUnit = 0.2f;
  // Our figures stand about 1 tall on streets 20 apart; the speeds the citizens draw are given to
  // their agents at this scale, so that they run like people rather than cars.
  static constexpr float kAgentSpeedScale = 0.25f;
  // A walk that has not ended after its path's length at its speed, this many times over, plus the
  // grace, never will (no path, or one that stops short of a corner it cannot reach).
  static constexpr double kArrivalSlack = 3.0;
  static constexpr double kArrivalGraceSeconds = 5.0;
  bool IsFemale = false;
  platform::Handle<platform::NavMeshAgent> _navMeshAgent;
  platform::Handle<CitizenAnimator> _anim;
  const platform::NavMeshPath* _path = nullptr;
  bool _moving = false;
  float _currentSpeed = 0.0f;
  int32_t _damage = 0;
  bool _sited = false;

  // A tap on the citizen.
  void Touch();
  // The "Collisions" setting: the collider the cars see and the agent's avoidance of the others.
  void SetCollisions(bool on);
  bool Collides() const;
  // Hidden at once, every tween, task and walk of the citizen ended.
  void Hide();
  // The walk gives up by this game time; it counts as arrived then.
  double ArriveBy() const { return _arriveBy; }

 protected:
  explicit CitizenBase(bool isFemale) : IsFemale(isFemale) {}

  void Awake() override;
  void Update() override;

  virtual float StaggerSpeed() const = 0;
  virtual void OnThirdTapAfterSitting() = 0;

  // Shows the citizen where it stands, with no tween, task or walk left from an earlier use.
  void Reset();
  // Walks `path` at `speed` (as drawn; the agent gets it scaled) from where the citizen stands.
  void StartNavigation(const platform::NavMeshPath& path, float speed);
  // The walk ends this physics step: the path is all but walked, or its time is up.
  bool ReachedEnd() const;
  void SetAgentSpeed(float speed);
  void RestoreSpeed() { SetAgentSpeed(_currentSpeed); }
  // Turns to `point` and walks straight there over its distance × kStepSecondsPerUnit, then `done`.
  void StepTo(platform::Vector3 point, std::function<void()> done);
  void Stagger();
  void SetArriveBy(double seconds) { _arriveBy = seconds; }

 private:
  platform::Task SitDown();

  platform::Handle<platform::Collider> _collider;
  bool _staggering = false;
  double _arriveBy = 0.0;
};

}  // namespace brickvale
