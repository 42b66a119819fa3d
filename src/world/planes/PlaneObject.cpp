/*
 * Flies a plane in a straight line past its aim point and lets the player catch the package it
 * carries. StartFlying sets course and speed, Update moves the plane until it destroys itself at
 * the end point, and a touch on the plane leads to Catch. Catch works out the reward, hands it to
 * the package, announces the catch, then speeds the plane up and makes it wobble. Yaw and roll are
 * kept as separate fields and written together by ApplyRotation.
 */
#include "world/planes/PlaneObject.h"

#include <memory>
#include <string>

#include "economy/GameManager.h"
#include "economy/IncomeBoost.h"
#include "economy/ResearchVariables.h"
#include "foundation/PanelState.h"
#include "platform/Quaternion.h"
#include "platform/Time.h"
#include "platform/input/GestureEvents.h"
#include "platform/tween/Tweens.h"
#include "services/audio/SfxManager.h"
#include "world/buildings/MapTap.h"
#include "world/planes/BoxObject.h"
#include "world/planes/PlaneSpawner.h"

namespace brickvale {

ICReward PlaneObject::RewardFor(bool isSpecialDelivery, const RewardDraws& draws, double packagesReward,
                                double moneyPerSec, double boostValue, float speed) {
  if (isSpecialDelivery) return {ICRewardType::SpecialDelivery, 0.0};
  if (draws.kind < kGoldChance) return {ICRewardType::Gold, packagesReward * draws.gold > 0.5 ? 1.0 : 2.0};
  // Money grows with the plane's speed. With a package factor of 1, 30 seconds, an income of 100,
  // a boost of 2 and half the top speed, it comes to 1 × 30 × 100 × 2 × 0.5 = 3000.
  return {ICRewardType::Money,
          packagesReward * draws.seconds * moneyPerSec * boostValue * (speed / MaxSpeed)};
}

PlaneObject::PlaneObject(bool isSpecialDelivery) : IsSpecialDelivery(isSpecialDelivery) {}

void PlaneObject::Awake() {
  _boxObject = gameObject().GetComponentInChildren<BoxObject>(true);
}

void PlaneObject::Start() {
  _onTouchStart = platform::GestureEvents::Shared().OnTouchStart.Subscribe(
      [this](const platform::Gesture& gesture) { OnTouchStart(gesture); });
}

void PlaneObject::OnDestroy() {
  _onTouchStart.Reset();
}

void PlaneObject::StartFlying(platform::Vector3 start, platform::Vector3 aim) {
  transform().SetPosition(start);
  _yaw = platform::Vector3::YawDegrees(aim - start);
  ApplyRotation();
  // The flight goes on to three times the distance of the aim: from 0 with an aim of 10, it ends
  // at 30.
  _endPoint = start + (aim - start) * 3.0f;
  _flying = true;
  _speed = PlaneSpawner::Dice().Range(MinSpeed, MaxSpeed);
  if (platform::GameObject* propeller = Proppeler.Get()) {
    platform::Transform& spun = propeller->transform();
    // The spin is applied on top of this resting rotation, so the propeller keeps its mounting
    // angle. A full turn ends where it began, so the loop shows no jump.
    const platform::Quaternion rest = spun.LocalRotation();
    // Bound to the propeller, a part of the plane: the endless spin ends when the plane is destroyed.
    platform::Tweens::Float(
        0.0f, 360.0f, kPropellerTurnSeconds,
        [&spun, rest](float angle) {
          spun.SetLocalRotation(rest * platform::Quaternion::Euler(0, 0, -angle));
        },
        *propeller)
        .SetEase(platform::Ease::Linear)
        .SetLoops(-1);
  }
}

void PlaneObject::Update() {
  if (!_flying) return;
  const float step = _speed * static_cast<float>(platform::Time::deltaTime());
  const platform::Vector3 position = transform().Position();
  const platform::Vector3 toEnd = _endPoint - position;
  const float distance = toEnd.Magnitude();
  // The plane goes once less than a full step is left, so it cannot overshoot and turn back: 0.3
  // remaining with a step of 0.5 ends the flight.
  if (distance < step) {
    _flying = false;
    platform::Object::Destroy(gameObject());
    return;
  }
  // Distance and step can both be zero when no time passes at the end point; the check avoids
  // dividing by zero.
  if (distance > 0.0f) transform().SetPosition(position + toEnd * (step / distance));
}

void PlaneObject::OnTouchStart(const platform::Gesture& gesture) {
  if (PanelState::SomePanelActiveWhenFrameBegan() || gesture.isOverGui) return;
  const platform::GameObject* picked = gesture.pickedObject.Get();
  // The package hangs under the plane, and a finger on it is a finger on the plane.
  if (!picked || !MapTap::IsUnder(*picked, gameObject())) return;
  Catch();
}

// Gives up the package once and returns false if there is none left. The reference is cleared
// before anything else happens, so a second touch cannot pay again.
bool PlaneObject::Catch() {
  BoxObject* box = _boxObject.Get();
  if (!box) return false;
  _boxObject.Reset();
  // The reward is worked out here, before the speed-up below, so it rests on the speed at the
  // moment of the catch. The package takes what follows the first space of the plane's name:
  // "Plane 7" gives "Package 7", and a name without a space is used whole.
  box->SetUp(SetReward(), "Package " + gameObject().name().substr(gameObject().name().find(' ') + 1));
  OnPackageCaught.Raise();
  if (SfxManager::Instance) SfxManager::Instance->WorldPackageFromPlane.Play();
  platform::Tweens::Float(
      _speed, _speed * 2.0f, kSpeedUpSeconds, [this](float speed) { _speed = speed; }, *this)
      .SetEase(platform::Ease::OutQuad);
  Wobble();
  return true;
}

ICReward PlaneObject::SetReward() {
  RewardDraws draws;
  if (!IsSpecialDelivery) {
    // An ordinary plane makes all three draws whichever reward results, so each catch moves the
    // shared stream on equally; a special delivery makes none.
    draws.kind = PlaneSpawner::Dice().value();
    draws.gold = PlaneSpawner::Dice().value();
    draws.seconds = PlaneSpawner::Dice().Range(kMinRewardSeconds, kMaxRewardSeconds);
  }
  const double packagesReward =
      ResearchVariables::instance ? ResearchVariables::instance->E_PackagesRewardIncreased.Value : 1.0;
  // Missing multipliers count as 1, but a missing income counts as 0, which makes a money reward
  // 0.
  const double moneyPerSec = GameManager::instance ? GameManager::instance->MoneyPerSec() : 0.0;
  const double boost = IncomeBoost::instance ? IncomeBoost::instance->BoostValue() : 1.0;
  return RewardFor(IsSpecialDelivery, draws, packagesReward, moneyPerSec, boost, _speed);
}

// Rolls the plane to one side, across to the other and back. With 10 degrees the legs are -10, +20
// and -10, which add up to zero; they start after 0, 1 and 3 wobble times and finish after 4.
void PlaneObject::Wobble() {
  // Each leg adds its share of the roll as it goes, so the legs stack on whatever roll is there.
  auto leg = [this](float degrees, float seconds, float delay) {
    auto done = std::make_shared<float>(0.0f);
    platform::Tweens::Float(
        0.0f, degrees, seconds,
        [this, done](float value) {
          // Only the change since the last call is added, so overlapping wobbles from other legs
          // are not overwritten.
          _roll += value - *done;
          *done = value;
          ApplyRotation();
        },
        *this)
        .SetEase(platform::Ease::InOutSine)
        .SetDelay(delay);
  };
  leg(-kWobbleDegrees, kWobbleSeconds, 0.0f);
  leg(2.0f * kWobbleDegrees, 2.0f * kWobbleSeconds, kWobbleSeconds);
  leg(-kWobbleDegrees, kWobbleSeconds, 3.0f * kWobbleSeconds);
}

void PlaneObject::ApplyRotation() {
  transform().SetRotation(platform::Quaternion::Euler(0.0f, _yaw, _roll));
}

}  // namespace brickvale
