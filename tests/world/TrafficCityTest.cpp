#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "camera/ZorvCam.h"
#include "economy/BuildingTaps.h"
#include "economy/CityFixture.h"
#include "platform/GameObject.h"
#include "platform/Subscription.h"
#include "platform/Time.h"
#include "platform/headless/ObjectTaps.h"
#include "platform/input/InputEvent.h"
#include "platform/input/TouchInput.h"
#include "world/city/CityFraming.h"
#include "world/city/CityView.h"
#include "world/models/RoadModels.h"
#include "world/roads/RoadNetwork.h"
#include "world/traffic/VehicleObject.h"

namespace brickvale {
namespace {

using platform::headless::ObjectTaps;

// The first city as the game runs it: bought cars leave their car parks and take taps on the move.
class TrafficCityTest : public testing::CityFixture {
 protected:
  void SetUp() override {
    testing::CityFixture::SetUp();
    _onTapped =
        BuildingTaps::OnTapped.Subscribe([this](BuildingTaps::Kind, int32_t plot) { taps.push_back(plot); });
  }

  static VehicleObject& Car(int32_t slot) {
    platform::GameObject* object = ObjectTaps::Find("Parkings/Car " + std::to_string(slot));
    EXPECT_NE(object, nullptr);
    return *object->GetComponent<VehicleObject>();
  }
  static std::pair<int, int> ParkedAndDriving() {
    int parked = 0, driving = 0;
    CityView::Instance->CountCars(parked, driving);
    return {parked, driving};
  }
  // A finger down on where the car is drawn, once no building hides it, and up again a frame later.
  void TapCar(int32_t slot) {
    const std::string path = "Parkings/Car " + std::to_string(slot);
    platform::Vector2 point;
    std::optional<std::string> refusal;
    for (int frame = 0; frame < 64 * 20; ++frame) {
      refusal = ObjectTaps::Aim(Car(slot).gameObject(), path, point);
      if (!refusal) break;
      Step(kFrame);
    }
    ASSERT_EQ(refusal, std::nullopt);
    platform::TouchInput::Feed({platform::InputEvent::Type::PointerDown, 7, point, clock.NowSeconds(), 0.0f});
    Step(kFrame);
    platform::TouchInput::Feed({platform::InputEvent::Type::PointerUp, 7, point, clock.NowSeconds(), 0.0f});
    Step(kFrame);
  }

  std::vector<int32_t> taps;

 private:
  platform::Subscription _onTapped;
};

TEST_F(TrafficCityTest, BoughtCarsLeaveOneAfterAnotherAlongTheirCarParksExit) {
  StartGame();
  const auto slots = CityView::Instance->Map().VehicleSlotCount();
  EXPECT_EQ(ParkedAndDriving(), std::make_pair(static_cast<int>(slots), 0));
  BuyFirstBuildings();
  // Slot 2 shares slot 1's car park: both leave, one after the other.
  for (int i = 0; i < 20 && !Vehicles().CanBuildVehicle(); ++i) Game().AddMoney(1000.0);
  ASSERT_TRUE(Vehicles().BuildVehicle(2));
  const platform::Vector3 parkedAt = Car(1).transform().Position();
  double leftAt[2] = {-1.0, -1.0};
  for (int frame = 0; frame < 64 * 8; ++frame) {
    Step(kFrame);
    for (int slot : {1, 2}) {
      if (leftAt[slot - 1] < 0.0 && Car(slot).Driving) leftAt[slot - 1] = platform::Time::time();
    }
  }
  ASSERT_GE(leftAt[0], 0.0) << "the first car did not leave";
  ASSERT_GE(leftAt[1], 0.0) << "the second car did not leave";
  EXPECT_GE(std::abs(leftAt[1] - leftAt[0]), 0.5 - 1e-9) << "one after the other";
  EXPECT_EQ(ParkedAndDriving(), std::make_pair(static_cast<int>(slots) - 2, 2));

  // Out of the car park and on the streets, its exits behind it.
  const auto& exits = CityView::Instance->Map().Parkings.front().ExitCrossroads;
  EXPECT_GT((Car(1).transform().Position() - parkedAt).Magnitude(), 5.0f);
  EXPECT_GE(Car(1).Route().CurrentExitPoint(), static_cast<int32_t>(exits.size()) - 1);
  EXPECT_NE(Car(1).Route().CurrentCrossId(), exits.front());
}

// How far `point` lies from the middle line of the nearest street.
double DistanceToStreet(const CityMap& map, platform::Vector3 point) {
  double best = INFINITY;
  for (const auto& edge : map.RoadEdges) {
    const CityMap::Point a = map.FindNode(edge.From)->Position, b = map.FindNode(edge.To)->Position;
    const double dx = b.X - a.X, dz = b.Z - a.Z;
    const double t =
        std::clamp(((point.x - a.X) * dx + (point.z - a.Z) * dz) / (dx * dx + dz * dz), 0.0, 1.0);
    best = std::min(best, std::hypot(a.X + t * dx - point.x, a.Z + t * dz - point.z));
  }
  return best;
}

TEST_F(TrafficCityTest, EveryCarKeepsToTheAsphaltOnceThroughItsGate) {
  StartGame();
  BuyFirstBuildings();
  const CityMap& map = CityView::Instance->Map();
  for (int32_t slot = 2; slot <= static_cast<int32_t>(map.VehicleSlotCount()); ++slot) {
    while (!Vehicles().CanBuildVehicle()) Game().AddMoney(1000.0);
    ASSERT_TRUE(Vehicles().BuildVehicle(slot));
  }
  double worst = 0.0;
  // Once its curve at the gate is over: before, the car crosses its car park and the sidewalk.
  std::vector<bool> onStreet(map.VehicleSlotCount() + 1, false);
  for (int frame = 0; frame < 64 * 40; ++frame) {
    Step(kFrame);
    for (int32_t slot = 1; slot <= static_cast<int32_t>(map.VehicleSlotCount()); ++slot) {
      const VehicleObject& car = Car(slot);
      if (car.Route().CurrentExitPoint() >= 1 && !car.BezierActive())
        onStreet[static_cast<size_t>(slot)] = true;
      if (onStreet[static_cast<size_t>(slot)])
        worst = std::max(worst, DistanceToStreet(map, car.transform().Position()));
    }
  }
  EXPECT_EQ(ParkedAndDriving().first, 0);
  EXPECT_LT(worst, RoadModels::kAsphaltWidth * 0.5) << "a car left the asphalt";
}

TEST_F(TrafficCityTest, ATapOnADrivingCarCountsOnlyWhenItsBubbleShows) {
  StartGame();
  BuyFirstBuildings();
  StepSeconds(6.0);
  ASSERT_TRUE(Car(1).Driving);
  const double before = Vehicles().CarTaps;
  TapCar(1);
  EXPECT_EQ(Vehicles().CarTaps, before + 1.0);
  TapCar(1);
  EXPECT_EQ(Vehicles().CarTaps, before + 1.0) << "its bubble is still up: the tap is swallowed";
  EXPECT_TRUE(taps.empty()) << "a driving car opens no building panel";

  // A parked, unbought car still opens the panel on its slot. Its car park shows clear of the
  // promote button once the view is over the middle of the town (it opens further up, the town's
  // name whole).
  ZorvCam::Instance->MoveToPoint(CityFraming::Middle(CityView::Instance->Map()), 0.1f);
  StepSeconds(0.2);
  TapCar(3);
  EXPECT_EQ(taps, std::vector<int32_t>{3});
}

}  // namespace
}  // namespace brickvale
