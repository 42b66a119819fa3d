#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "camera/ZorvCam.h"
#include "economy/BankTaps.h"
#include "economy/BuildingTaps.h"
#include "economy/CityFixture.h"
#include "economy/CityFlagTaps.h"
#include "foundation/PanelState.h"
#include "platform/GameObject.h"
#include "platform/Subscription.h"
#include "platform/headless/ObjectTaps.h"
#include "platform/input/GestureEvents.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/input/InputEvent.h"
#include "platform/input/TouchInput.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "progression/BoostsManager.h"
#include "progression/PrestidgeManager.h"
#include "ui/hud/GUIManager.h"
#include "ui/panels/SmallInfoPanel.h"
#include "world/buildings/BuildParticleObject.h"
#include "world/buildings/InfoCone.h"
#include "world/buildings/ParticleBurst.h"
#include "world/buildings/TramStation.h"
#include "world/city/CityFraming.h"
#include "world/city/CityView.h"

namespace brickvale {
namespace {

using platform::GameObject;
using platform::headless::ObjectTaps;

class MapBuildingsTest : public testing::CityFixture {
 protected:
  void SetUp() override {
    testing::CityFixture::SetUp();
    _onTapped = BuildingTaps::OnTapped.Subscribe(
        [this](BuildingTaps::Kind kind, int32_t plot) { taps.emplace_back(kind, plot); });
  }

  // The game, with the view slid over the middle of the town, where every plot these tests tap shows
  // clear of the interface (the town opens a little further up, so its name stands whole).
  void StartOverTheMiddle() {
    StartGame();
    ZorvCam::Instance->MoveToPoint(CityFraming::Middle(CityView::Instance->Map()), 0.1f);
    StepSeconds(0.2);
  }
  static GameObject& Object(const std::string& path) {
    GameObject* object = ObjectTaps::Find(path);
    EXPECT_NE(object, nullptr) << path;
    return *object;
  }
  // A finger down and up on the screen point where `path` is drawn, as a player taps it.
  void Tap(const std::string& path) {
    platform::Vector2 point;
    ASSERT_EQ(ObjectTaps::Aim(Object(path), path, point), std::nullopt);
    Touch(point);
  }
  void Touch(platform::Vector2 point) {
    platform::TouchInput::Feed({platform::InputEvent::Type::PointerDown, 7, point, clock.NowSeconds(), 0.0f});
    Step(kFrame);
    platform::TouchInput::Feed({platform::InputEvent::Type::PointerUp, 7, point, clock.NowSeconds(), 0.0f});
    Step(kFrame);
  }
  static float Greyscale(const std::string& path) {
    return Object(path).GetComponentInChildren<platform::MeshRenderer>()->material().GetFloat(
        platform::Material::kGreyscale);
  }
  static ParticleBurst& Burst() { return *BuildParticleObject::Instance->particles; }

  std::vector<std::pair<BuildingTaps::Kind, int32_t>> taps;

 private:
  platform::Subscription _onTapped;
};

// The tap reaches the plot's component from whichever part of it the finger picked: the building
// (a window of it), the lot or its coin sign.
TEST_F(MapBuildingsTest, ATapOnAnyPartOfAPlotNamesItsKindAndPlot) {
  StartOverTheMiddle();
  BuyFirstBuildings();
  struct Case {
    const char* path;
    BuildingTaps::Kind kind;
    int32_t plot;
  };
  const Case cases[] = {
      {"City/Houses/Plot 1/Building", BuildingTaps::Kind::House, 1},
      {"City/Houses/Plot 2/ForSale/CoinSign", BuildingTaps::Kind::House, 2},
      {"Businesses/Plot 1", BuildingTaps::Kind::Business, 1},
      {"Businesses/Plot 3/ForSale", BuildingTaps::Kind::Business, 3},
      {"Parkings/Car 2", BuildingTaps::Kind::Vehicle, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    taps.clear();
    Tap(c.path);
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0].first, c.kind);
    EXPECT_EQ(taps[0].second, c.plot);
    // Each tap opens the building panel, and the map waits while a panel is open: close it and let
    // it slide away before the next tap.
    GUIManager::Instance->HideAllPanels();
    for (int frame = 0; frame < 60; ++frame) Step(kFrame);
  }
}

TEST_F(MapBuildingsTest, TapsUnderAPanelTheInterfaceOrOnTheGroundOpenNothing) {
  StartOverTheMiddle();
  BuyFirstBuildings();
  GUIManager::Instance->FireOnPanelShow();
  Step(kFrame);
  Tap("Houses/Plot 1/Building");
  Tap("Parkings/Car 2");
  EXPECT_TRUE(taps.empty());

  // The finger that closes the panel, as a tap outside it does, opens nothing behind it: the tap
  // is judged by the panel it arrived over.
  platform::Subscription closer = platform::GestureEvents::Shared().OnTouchUp.Subscribe(
      [](const platform::Gesture&) { GUIManager::Instance->FireOnPanelHide(); });
  Tap("Houses/Plot 1/Building");
  EXPECT_FALSE(PanelState::SomePanelActive());
  EXPECT_TRUE(taps.empty());
  closer = {};
  Tap("Houses/Plot 1/Building");
  EXPECT_EQ(taps.size(), 1u) << "once the panel has closed, the next tap counts";

  // A button that stands over a building takes the finger alone.
  taps.clear();
  platform::Vector2 point;
  ASSERT_EQ(ObjectTaps::Aim(Object("Houses/Plot 1/Building"), "Houses/Plot 1/Building", point), std::nullopt);
  const auto hitTest = platform::GestureRecognizer::interfaceHitTest;
  platform::GestureRecognizer::interfaceHitTest = [](platform::Vector2) { return true; };
  Touch(point);
  platform::GestureRecognizer::interfaceHitTest = hitTest;
  EXPECT_TRUE(taps.empty());

  Touch({2, 2});
  EXPECT_TRUE(taps.empty()) << "the ground under the bottom corner belongs to no plot";
}

TEST_F(MapBuildingsTest, AFingerLiftedOverTheTramStationBringsACitizen) {
  StartGame();
  BuyFirstBuildings();
  StepSeconds(1.0);
  // The view starts on the middle of town; the stop is at its edge.
  ZorvCam::Instance->gameObject().transform().SetPosition(
      Object("TramLine/TramStation").transform().Position());
  Step(kFrame);
  const double before = People().People();
  Tap("TramLine/TramStation");
  EXPECT_EQ(People().People(), before + 1);

  Tap("Houses/Plot 1/Building");
  EXPECT_EQ(People().People(), before + 1) << "a lift elsewhere promotes nobody";
}

// The tram rests at each end of its line, then rides to the other in the station's duration.
TEST_F(MapBuildingsTest, TheTramShuttlesBetweenTheEndsOfItsLine) {
  StartGame();
  const auto& station = *Object("TramLine/TramStation").GetComponent<TramStation>();
  const platform::Vector3 start = Object("TramLine/TramStart").transform().Position();
  const platform::Vector3 end = Object("TramLine/TramEnd").transform().Position();
  const platform::Transform& tram = Object("TramLine/Tram").transform();
  ASSERT_GT(station.duration, 1.0f);
  EXPECT_NEAR(station.duration * station.tramSpeed, (end - start).Magnitude(), 1e-3f);
  auto near = [](platform::Vector3 a, platform::Vector3 b) { return (a - b).Magnitude() < 1e-2f; };
  EXPECT_TRUE(near(tram.Position(), start));
  // From the station's first frame: a rest, a ride, a rest and a ride back.
  StepSeconds(TramStation::kRestSeconds + station.duration + 0.1);
  EXPECT_TRUE(near(tram.Position(), end));
  StepSeconds(TramStation::kRestSeconds * 0.5);
  EXPECT_TRUE(near(tram.Position(), end)) << "it rests at the end";
  StepSeconds(TramStation::kRestSeconds * 0.5 + station.duration);
  EXPECT_TRUE(near(tram.Position(), start));
}

// The coin follows the money within its second: coloured while the next house is affordable.
TEST_F(MapBuildingsTest, CoinSignsTurnGreyAndBackWithTheMoney) {
  StartGame();
  const std::string coin = "Houses/Plot 2/ForSale/CoinSign";
  EXPECT_EQ(Greyscale(coin), 0.0f) << "the first house is free";
  ASSERT_TRUE(Houses().BuildHouse(1));
  StepSeconds(1.0);
  EXPECT_EQ(Greyscale(coin), 1.0f);
  Game().AddMoney(Houses().HouseByBuildingId(2)->BuildCostReduced());
  StepSeconds(1.0);
  EXPECT_EQ(Greyscale(coin), 0.0f);
  Game().SubstractMoney(1.0);
  StepSeconds(1.0);
  EXPECT_EQ(Greyscale(coin), 1.0f);
}

TEST_F(MapBuildingsTest, ParkedCarsAreTintedByTheNextVehiclesPrice) {
  StartGame();
  StepSeconds(1.0);
  EXPECT_EQ(Greyscale("Parkings/Car 1"), 0.0f) << "the first vehicle is free";
  ASSERT_TRUE(Vehicles().BuildVehicle(1));
  StepSeconds(1.0);
  EXPECT_EQ(Greyscale("Parkings/Car 1"), 0.0f) << "a bought car keeps its colour";
  EXPECT_EQ(Greyscale("Parkings/Car 2"), 1.0f);
}

// More plots on the map than records: the plots left over stay empty, their coins grey, and the
// city runs on.
TEST_F(MapBuildingsTest, APlotWithoutARecordShowsAnEmptyLotWithAGreyCoin) {
  StartGame();
  ASSERT_TRUE(Houses().BuildHouse(1));
  Houses().Houses.resize(1);
  Game().AddMoney(1e12);
  StepSeconds(1.5);
  EXPECT_TRUE(Object("Houses/Plot 2/ForSale").activeSelf());
  EXPECT_EQ(Greyscale("Houses/Plot 2/ForSale/CoinSign"), 1.0f);
  EXPECT_TRUE(CityView::Instance->ShowsHouse(1));
  EXPECT_FALSE(CityView::Instance->ShowsHouse(2));
}

struct EffectCase {
  const char* name;
  double secondsAfterLoad;
  bool business;
  bool effect;
};
class BuildingEffect : public MapBuildingsTest, public ::testing::WithParamInterface<EffectCase> {};

// The effect plays for a building bought once the city has settled, and not for one that was there
// as it loaded; businesses wait longer than houses.
TEST_P(BuildingEffect, PlaysOnlyForABuildingBoughtAfterTheCitySettled) {
  const EffectCase& c = GetParam();
  StartGame();
  StepSeconds(c.secondsAfterLoad);
  ASSERT_TRUE(c.business ? Businesses().BuildBusiness(1) : Houses().BuildHouse(1));
  StepSeconds(0.1);
  const std::string building = c.business ? "Businesses/Plot 1/Building" : "Houses/Plot 1/Building";
  EXPECT_TRUE(Object(building).activeSelf());
  EXPECT_EQ(Burst().Alive() > 0, c.effect);
  EXPECT_EQ(BuildParticleObject::Instance->gameObject().Parent() == &Object(building), c.effect);
}

INSTANTIATE_TEST_SUITE_P(Cases, BuildingEffect,
                         ::testing::Values(EffectCase{"HouseAtOnce", 0.0, false, false},
                                           EffectCase{"HouseAfterASecondAndAHalf", 1.5, false, true},
                                           EffectCase{"BusinessAfterASecondAndAHalf", 1.5, true, false},
                                           EffectCase{"BusinessAfterThreeSeconds", 3.0, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapBuildingsTest, TheBurstFillsTheBuildingsBoxAndDiesAway) {
  StartGame();
  StepSeconds(1.5);
  ASSERT_TRUE(Houses().BuildHouse(1));
  const auto& box = *Object("Houses/Plot 1/Building").GetComponent<platform::BoxCollider>();
  EXPECT_EQ(Burst().emissionCenter, box.center);
  EXPECT_EQ(Burst().emissionSize, box.size * BuildParticleObject::kEmissionGrowth);
  StepSeconds(0.1);
  EXPECT_EQ(Burst().Alive(), ParticleBurst::kPieces);
  StepSeconds(ParticleBurst::kLongestLife + 0.1);
  EXPECT_EQ(Burst().Alive(), 0);
}

// Every crowding warning starts the cones' bob from where they were made, wherever the last one
// left them.
TEST_F(MapBuildingsTest, CrowdingConesBobFromTheirStartEachTimeTheyComeOn) {
  StartGame();
  BuyFirstBuildings();
  auto* info = Object("Houses/Plot 1/Building").GetComponentInChildren<InfoCone>(true);
  ASSERT_NE(info, nullptr);
  HousesManager::OnHouseCapacityWarningON.Raise();
  ASSERT_TRUE(info->gameObject().activeSelf());
  const platform::Vector3 start = info->startPosition;
  EXPECT_FLOAT_EQ(info->moveY, start.y + InfoCone::kRise);
  StepSeconds(0.75);
  const float halfWay = info->transform().LocalPosition().y;
  EXPECT_GT(halfWay, start.y + 0.2f);
  EXPECT_LT(halfWay, info->moveY - 0.2f);

  HousesManager::OnHouseCapacityWargningOFF.Raise();
  EXPECT_FALSE(info->gameObject().activeSelf());
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(info->transform().LocalPosition().y, halfWay) << "switched off, a cone stays where it was";

  HousesManager::OnHouseCapacityWarningON.Raise();
  EXPECT_EQ(info->transform().LocalPosition(), start);
  StepSeconds(InfoCone::kRiseSeconds);
  EXPECT_NEAR(info->transform().LocalPosition().y, info->moveY, 1e-3f) << "a full rise, not what was left";
  EXPECT_EQ(ObjectTaps::Find("Houses/Plot 2/Building/WarningCone"), nullptr) << "an empty plot shows no cone";
}

TEST_F(MapBuildingsTest, TheFlagsConeShowsOnceThePlayerMayPrestige) {
  StartGame();
  GameObject& flag = Object("Flag");
  GameObject* cone = flag.FindChild("WarningCone");
  ASSERT_NE(cone, nullptr);
  EXPECT_FALSE(cone->activeSelf());
  CityManager::OnCanPrestige.Raise();
  EXPECT_TRUE(cone->activeSelf());

  // A tap on the flag is for the city panel, and for no building.
  int flagTaps = 0;
  const platform::Subscription onFlag = CityFlagTaps::OnTapped.Subscribe([&flagTaps] { ++flagTaps; });
  ZorvCam::Instance->gameObject().transform().SetPosition(flag.transform().Position());
  Step(kFrame);
  Tap("Flag");
  EXPECT_EQ(flagTaps, 1);
  EXPECT_TRUE(taps.empty());
}

TEST_F(MapBuildingsTest, TheBankStandsOnceTheDoubleOfflineEarningsAreOwned) {
  StartGame();
  EXPECT_TRUE(Object("Bank/ForSale").activeSelf());
  EXPECT_FALSE(Object("Bank").FindChild("Building")->activeSelf());
  StepSeconds(1.5);
  BoostsManager::Instance->SetX2Offline(true);
  EXPECT_TRUE(Object("Bank/Building").activeSelf());
  EXPECT_FALSE(Object("Bank").FindChild("ForSale")->activeSelf());
  StepSeconds(0.1);
  EXPECT_GT(Burst().Alive(), 0);
}

// The bank's lot asks for its offer, by the map's rules; once the offer is owned the bank asks no more.
TEST_F(MapBuildingsTest, ATapOnTheBankAsksForItsOfferWhileItIsForSaleAndNoPanelIsOpen) {
  StartGame();
  int bankTaps = 0;
  const platform::Subscription onBank = BankTaps::OnTapped.Subscribe([&bankTaps] { ++bankTaps; });
  ZorvCam::Instance->gameObject().transform().SetPosition(Object("Bank").transform().Position());
  Step(kFrame);
  Tap("Bank/ForSale");
  EXPECT_EQ(bankTaps, 1);
  EXPECT_TRUE(taps.empty()) << "for no building";
  // The answer's pop-up covers the bank: out of the way for the next taps.
  ASSERT_TRUE(SmallInfoPanel::Instance && SmallInfoPanel::Instance->IsShown());
  SmallInfoPanel::Instance->Hide();
  StepSeconds(0.5);

  GUIManager::Instance->FireOnPanelShow();
  Step(kFrame);
  Tap("Bank/ForSale");
  EXPECT_EQ(bankTaps, 1) << "under a panel";
  GUIManager::Instance->FireOnPanelHide();
  Step(kFrame);

  StepSeconds(1.5);
  BoostsManager::Instance->SetX2Offline(true);
  Step(kFrame);
  Tap("Bank/Building");
  EXPECT_EQ(bankTaps, 1) << "the offer is owned";
}

// A newcomer to the first city is not called to the bank until the town has grown or they have
// prestiged once.
TEST_F(MapBuildingsTest, TheBankCoinWaitsForTheFirstPrestigeOrABigTown) {
  StartGame();
  StepSeconds(1.0);
  EXPECT_EQ(ObjectTaps::Find("Bank/ForSale/CoinSign"), nullptr);
  PrestidgeManager::instance->Prestiges = 1;
  StepSeconds(0.5);
  EXPECT_NE(ObjectTaps::Find("Bank/ForSale/CoinSign"), nullptr);
}

}  // namespace
}  // namespace brickvale
