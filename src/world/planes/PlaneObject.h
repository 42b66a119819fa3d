#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"
#include "platform/Vector3.h"
#include "platform/input/Gesture.h"
#include "progression/ICReward.h"
#include "world/planes/BoxObject.h"

namespace brickvale {

// A plane crossing the city with a package. It flies straight from its start point over its aim
// point and twice as far again, and is destroyed there. A finger on it while it carries its package
// catches the package: the package drops with its reward, the plane speeds up and wobbles off. Every
// tween it starts is bound to it or to its parts, so they end with it.
class PlaneObject : public platform::Component {
 public:
  static constexpr float MaxSpeed = 30.0f;
  static constexpr float MinSpeed = 10.0f;
  static constexpr float kPropellerTurnSeconds = 0.1f;
  static constexpr float kSpeedUpSeconds = 2.0f;
  // The wobble after a catch: a roll one way, twice as far back, and home again.
  static constexpr float kWobbleDegrees = 15.0f;
  static constexpr float kWobbleSeconds = 0.4f;
  // Seconds of income a money package is worth, drawn in this range, at the fastest speed.
  static constexpr float kMinRewardSeconds = 30.0f;
  static constexpr float kMaxRewardSeconds = 45.0f;
  static constexpr float kGoldChance = 0.1f;

  // A package was caught (at the tap, before it lands).
  static inline platform::Event<> OnPackageCaught;

  // The draws a reward is made from, each uniform in [0, 1] except seconds, in [30, 45].
  struct RewardDraws {
    float kind = 1.0f;
    float gold = 0.0f;
    float seconds = kMinRewardSeconds;
  };
  // What a package pays, from the research's package increase `packagesReward` (E), the income now
  // and the plane's speed at the tap. A special plane brings a special delivery; otherwise gold one
  // time in ten (1 when E × draw > 0.5, else 2), or money: E × seconds × income × boost × speed / 30.
  static ICReward RewardFor(bool isSpecialDelivery, const RewardDraws& draws, double packagesReward,
                            double moneyPerSec, double boostValue, float speed);

  explicit PlaneObject(bool isSpecialDelivery);

  const bool IsSpecialDelivery;
  // The propeller, spun while the plane flies; may be left empty.
  platform::Handle<platform::GameObject> Proppeler;

  // Places the plane at `start` facing `aim`, picks its speed and sets it flying to
  // start + 3 × (aim − start). Its speed, and later its package's reward, are drawn from the planes'
  // random stream (PlaneSpawner::Dice).
  void StartFlying(platform::Vector3 start, platform::Vector3 aim);
  // Catches the package now, as a finger on the plane does; false once it has been dropped.
  bool Catch();

  float PercentOfMaxSpeed() const { return _speed / MaxSpeed; }
  float Speed() const { return _speed; }
  bool Flying() const { return _flying; }
  bool CarriesPackage() const { return _boxObject.Get() != nullptr; }
  platform::Vector3 EndPoint() const { return _endPoint; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnTouchStart(const platform::Gesture& gesture);
  ICReward SetReward();
  void Wobble();
  void ApplyRotation();

  float _speed = MinSpeed;
  platform::Handle<BoxObject> _boxObject;
  platform::Vector3 _endPoint;
  bool _flying = false;
  float _yaw = 0.0f;
  // The wobble's roll, added to the heading.
  float _roll = 0.0f;
  platform::Subscription _onTouchStart;
};

}  // namespace brickvale
