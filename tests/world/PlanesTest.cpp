/*
 * Checks the package planes from reward arithmetic to saved count. The first tests call static
 * functions with fixed draws and screen points, so they need no city and no random numbers. The
 * rest run a started game through the fixture: a plane is put up on demand by the spawner, caught
 * directly or by a fed touch, and the clock is stepped past the moments where something must
 * change. Time moves only through those step calls, so each wait is chosen to end just before or
 * just after the event it checks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "economy/CityFixture.h"
#include "foundation/SaveManager.h"
#include "foundation/SavedPropertyNames.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/headless/ObjectTaps.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "progression/ParcelManager.h"
#include "tutorial/Tutorial.h"
#include "ui/daily/ICRewardTexts.h"
#include "ui/planes/PlaneIndicator.h"
#include "ui/planes/PlaneIndicators.h"
#include "world/planes/BoxObject.h"
#include "world/planes/PlaneManager.h"
#include "world/planes/PlaneObject.h"
#include "world/planes/PlaneSpawner.h"

namespace brickvale {
namespace {

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

// A first draw of a tenth or more gives money, a lower one gold, and a special plane ignores the
// draws. Money is the third draw times income, boost and research, scaled by speed over 30: 30 *
// 10 * 2 * 1 is 600 at speed 30 and 300 at speed 15. Gold multiplies the second draw by the
// research and gives 1 above a half, otherwise 2, so 0.3 at research 2 counts as 0.6 and gives 1.
TEST(PlaneRewards, TheDrawsTheResearchTheIncomeAndTheSpeedMakeTheReward) {
  struct Case {
    const char* name;
    bool special;
    PlaneObject::RewardDraws draws;
    double research, moneyPerSec, boost;
    float speed;
    ICRewardType type;
    double value;
  };
  const Case cases[] = {
      {"MoneyAtHalfSpeed", false, {0.5f, 0.0f, 30.0f}, 1, 10, 2, 15, ICRewardType::Money, 300},
      {"MoneyAtFullSpeedIsTwice", false, {0.5f, 0.0f, 30.0f}, 1, 10, 2, 30, ICRewardType::Money, 600},
      {"MoneyWithTheResearchAndTheLongestDraw",
       false,
       {0.9f, 0.0f, 45.0f},
       2,
       10,
       1,
       30,
       ICRewardType::Money,
       900},
      {"KindDrawOfATenthIsMoney", false, {0.1f, 0.9f, 30.0f}, 1, 1, 1, 30, ICRewardType::Money, 30},
      {"GoldOneAboveHalf", false, {0.05f, 0.6f, 30.0f}, 1, 10, 2, 30, ICRewardType::Gold, 1},
      {"GoldTwoAtHalf", false, {0.05f, 0.5f, 30.0f}, 1, 10, 2, 30, ICRewardType::Gold, 2},
      {"GoldOneWhenTheResearchDoublesALowDraw",
       false,
       {0.0f, 0.3f, 30.0f},
       2,
       10,
       2,
       30,
       ICRewardType::Gold,
       1},
      {"SpecialDelivery", true, {0.0f, 0.0f, 45.0f}, 2, 10, 2, 30, ICRewardType::SpecialDelivery, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ICReward reward =
        PlaneObject::RewardFor(c.special, c.draws, c.research, c.moneyPerSec, c.boost, c.speed);
    EXPECT_EQ(reward.RewardType, c.type);
    EXPECT_NEAR(reward.Value, c.value, 1e-9);
  }
}

// With the research at 1 a gold package holds 1 or 2 alike; at 2 it holds 1 three times in four.
TEST(PlaneRewards, MorePackageResearchMakesOneGoldLikelier) {
  // The gold threshold sits at a draw of 0.5 with research 1 and of 0.25 with research 2, which
  // leaves one half and three quarters of the draws above it.
  for (const auto& [research, ones] : {std::pair{1.0, 0.5}, std::pair{2.0, 0.75}}) {
    constexpr int kDraws = 10000;
    int one = 0;
    for (int i = 0; i < kDraws; ++i) {
      // The draws are the midpoints of 10000 equal slices of 0 to 1, so the shares come out the
      // same on each run and no draw falls on a threshold. The first draw of 0 keeps every reward
      // gold.
      const PlaneObject::RewardDraws draws{0.0f, (static_cast<float>(i) + 0.5f) / kDraws, 30.0f};
      if (PlaneObject::RewardFor(false, draws, research, 1, 1, 30).Value == 1.0) ++one;
    }
    EXPECT_NEAR(static_cast<double>(one) / kDraws, ones, 1e-3) << "research " << research;
  }
}

// A plane off the screen has each coordinate clamped to the screen, except that one below the
// bottom is sent to the top: {1200, -40} becomes {1080, 1920}. The border itself still counts as
// in sight, so {1080, 0} gives no arrow.
TEST(PlaneIndicatorEdges, AnArrowStandsAtTheEdgeNearestItsPlaneAndAwayWhileItIsInSight) {
  const Vector2 screen{1080, 1920};
  struct Case {
    const char* name;
    Vector3 plane;
    std::optional<Vector2> arrow;
  };
  const Case cases[] = {
      {"Right", {1130, 700, 5}, Vector2{1080, 700}},
      {"Left", {-5, 700, 5}, Vector2{0, 700}},
      {"Top", {300, 1925, 5}, Vector2{300, 1920}},
      // Below the bottom edge the arrow shows at the top.
      {"Bottom", {300, -5, 5}, Vector2{300, 1920}},
      {"TopRight", {1200, 2100, 5}, Vector2{1080, 1920}},
      {"TopLeft", {-40, 2100, 5}, Vector2{0, 1920}},
      {"BottomRight", {1200, -40, 5}, Vector2{1080, 1920}},
      {"BottomLeft", {-40, -40, 5}, Vector2{0, 1920}},
      {"InSight", {540, 960, 5}, std::nullopt},
      {"OnTheEdge", {1080, 0, 5}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PlaneIndicator::EdgePoint(c.plane, screen), c.arrow);
  }
}

class PlanesTest : public testing::CityFixture {
 protected:
  // The game is started after the base set-up, so every test here begins with a running city and
  // its spawner.
  void SetUp() override {
    CityFixture::SetUp();
    StartGame();
  }
  static PlaneSpawner& Spawner() {
    GameObject* planes = GameObject::Find("Planes");
    EXPECT_NE(planes, nullptr);
    return *planes->GetComponent<PlaneSpawner>();
  }
  static int32_t Caught() { return PlaneManager::instance->LifetimePackagesCaught(); }
  // Tests compare this count before and after a landing, so they don't depend on how many parcels
  // a new game starts with.
  static int FilledParcelSlots() {
    int filled = 0;
    for (const Parcel& parcel : ParcelManager::Instance->Parcels)
      filled += parcel.ParcelType != ParcelType::Empty;
    return filled;
  }
  static std::vector<PlaneIndicator*> ArrowsInUse() {
    std::vector<PlaneIndicator*> inUse;
    for (const auto& handle :
         GameObject::Find("PlaneIndicatorsCanvas")->GetComponent<PlaneIndicators>()->_planeIndicators) {
      // The handle is tested before it is followed, because an arrow's object may be gone; only
      // arrows that are taken are returned.
      if (handle && handle->InUse()) inUse.push_back(handle.Get());
    }
    return inUse;
  }
};

// The catch counts at the tap, once; the package falls, gives its reward where it lands, shows its
// text there, and is gone half a second later.
TEST_F(PlanesTest, ACatchCountsAtTheTapAndTheRewardComesOnLanding) {
  // A special plane is asked for so that the reward is known beforehand: a parcel, whose arrival
  // shows in the filled slots.
  PlaneObject* plane = Spawner().SpawnPlane(true);
  ASSERT_NE(plane, nullptr);
  EXPECT_EQ(plane->gameObject().name(), "Plane 1");
  // Both counts are taken before the catch, since the caught count rises at once while the parcel
  // slot fills only on landing.
  const int32_t before = Caught();
  const int parcels = FilledParcelSlots();
  ASSERT_TRUE(plane->Catch());
  EXPECT_EQ(Caught(), before + 1);
  EXPECT_FALSE(plane->Catch()) << "a plane drops one package";
  EXPECT_EQ(Caught(), before + 1);

  GameObject* package = platform::headless::ObjectTaps::Find("City/Packages/Package 1");
  ASSERT_NE(package, nullptr);
  BoxObject& box = *package->GetComponent<BoxObject>();
  EXPECT_EQ(box.reward.RewardType, ICRewardType::SpecialDelivery);
  // The fall time is worked out from the package's present height, so it has to be read before any
  // time is stepped.
  const float fall = BoxObject::FallSeconds(package->transform().Position().y);
  EXPECT_NEAR(BoxObject::FallSeconds(25.0f), 1.28f, 1e-5f);
  // The two waits bracket the landing: a tenth of a second before it nothing has been given, and a
  // tenth after it the parcel is in its slot.
  StepSeconds(fall - 0.1);
  EXPECT_FALSE(box.Landed());
  EXPECT_EQ(FilledParcelSlots(), parcels);
  StepSeconds(0.2);
  EXPECT_TRUE(box.Landed());
  EXPECT_NEAR(package->transform().Position().y, 0.0f, 1e-4f);
  EXPECT_EQ(FilledParcelSlots(), parcels + 1);
  ICRewardTexts& texts = *ICRewardTexts::instance;
  // The index is checked first because a negative one, cast to an unsigned size, would read far
  // outside the list of texts.
  ASSERT_GE(texts.currentText, 0);
  EXPECT_EQ(texts.texts[static_cast<size_t>(texts.currentText)]->text(), "<sprite=18> special delivery");
  // This brings the clock to about 0.6 seconds after the landing, past the half second for which
  // the package stays on the ground.
  StepSeconds(0.5);
  EXPECT_EQ(platform::headless::ObjectTaps::Find("City/Packages/Package 1"), nullptr);
}

TEST_F(PlanesTest, AFingerOnAPlaneCatchesItsPackageAndACaughtPlaneFliesOnFaster) {
  PlaneObject* plane = Spawner().SpawnPlane(false);
  ASSERT_NE(plane, nullptr);
  // Over the middle of the town, where the view sees it.
  plane->transform().SetPosition(plane->transform().Position() +
                                 (plane->EndPoint() - plane->transform().Position()) / 3.0f);
  Step(kFrame);
  // The speed is read before the tap, as the catch starts the speeding up that the last check
  // measures against it.
  const float speed = plane->Speed();
  platform::Vector2 point;
  ASSERT_EQ(platform::headless::ObjectTaps::Aim(plane->gameObject(), "Plane 1", point), std::nullopt);
  // Down and up carry the same finger id and point, with a frame stepped after each so that the
  // game handles them one at a time as a tap.
  platform::TouchInput::Feed({platform::InputEvent::Type::PointerDown, 3, point, clock.NowSeconds(), 0.0f});
  Step(kFrame);
  platform::TouchInput::Feed({platform::InputEvent::Type::PointerUp, 3, point, clock.NowSeconds(), 0.0f});
  Step(kFrame);
  EXPECT_FALSE(plane->CarriesPackage());
  EXPECT_EQ(Caught(), 1);
  // By now the speeding up has run its course, and the plane flies at twice its old speed.
  StepSeconds(2.1);
  EXPECT_NEAR(plane->Speed(), 2.0f * speed, 1e-3f);
}

// The plane is gone at its end point, and every tween it started goes with it, the endless propeller
// spin and the wobble of a catch among them.
TEST_F(PlanesTest, APlaneEndsAtItsEndPointWithEveryTweenOfIt) {
  // The tweens of the game's start have run out.
  StepSeconds(5.0, 1.0 / 32.0);
  // The number of running tweens is compared with this baseline later, so it must be taken once
  // the start's own tweens are over; otherwise their ending would hide a tween left behind by a
  // plane.
  const size_t baseline = platform::Tweens::ActiveCount();
  PlaneObject* plane = Spawner().SpawnPlane(false);
  ASSERT_NE(plane, nullptr);
  // A handle turns false when its object is destroyed, which lets the test ask about the plane
  // after it has gone, when the raw pointer may no longer be used.
  const platform::Handle<GameObject> handle = plane->gameObject();
  const Vector3 start = plane->transform().Position();
  const Vector3 end = plane->EndPoint();
  // The end lies past the aim point, twice as far again: the aim is a third of the way, at flight height.
  const Vector3 aim = start + (end - start) / 3.0f;
  EXPECT_NEAR(aim.y, PlaneSpawner::Height, 1e-4f);
  EXPECT_LE(std::hypot(aim.x - Spawner().settings().Center.x, aim.z - Spawner().settings().Center.z),
            Spawner().settings().Radius + 1e-3f);
  // Planes start on the circle of the start radius around the centre, and the aim point checked
  // above lies within the smaller settings radius, so each path crosses the town.
  EXPECT_NEAR(std::hypot(start.x - Spawner().settings().Center.x, start.z - Spawner().settings().Center.z),
              Spawner().settings().StartRadius, 1e-2f);
  EXPECT_GT(platform::Tweens::ActiveCount(), baseline);

  // Flight time is distance over speed, which holds because an uncaught plane keeps its speed. The
  // plane must still exist 0.1 seconds before that time and be gone 0.1 seconds after it.
  const float seconds = (end - start).Magnitude() / plane->Speed();
  StepSeconds(seconds - 0.1, 1.0 / 32.0);
  ASSERT_TRUE(handle);
  StepSeconds(0.2, 1.0 / 32.0);
  EXPECT_FALSE(handle);
  EXPECT_EQ(platform::Tweens::ActiveCount(), baseline) << "the propeller's spin ended with its plane";

  // Caught, and gone in the middle of its wobble and its speeding up.
  PlaneObject* caught = Spawner().SpawnPlane(false);
  const platform::Handle<GameObject> caughtHandle = caught->gameObject();
  ASSERT_TRUE(caught->Catch());
  StepSeconds(0.5);
  // Destroying the plane half a second after the catch cuts its tweens off midway. The count must
  // be back at the baseline two seconds later, so whatever the catch set going has to have ended
  // by then too.
  platform::Object::Destroy(caught->gameObject());
  StepSeconds(2.0);
  EXPECT_FALSE(caughtHandle);
  EXPECT_EQ(platform::Tweens::ActiveCount(), baseline);
}

TEST_F(PlanesTest, NoPlaneComesDuringTheTutorialAndTheFirstComesAtTheNextTimerAfterIt) {
  Tutorial& tutorial = *GameObject::Find("Interface")->GetComponent<Tutorial>();
  // The flag is set by hand to hold the game in the tutorial for as long as the test needs.
  tutorial.Done = false;
  // Twice the longest wait: the timer has run out at least twice.
  StepSeconds(2 * PlaneSpawner::MAX_INTERVAL + 1, 0.25);
  EXPECT_EQ(Spawner().Spawned(), 0);
  tutorial.Done = true;
  // The first comes when the timer next runs out, at most the longest wait later.
  double waited = 0.0;
  // The limit on the wait keeps the loop from running for ever if no plane comes. It leaves the
  // loop a little beyond the bound checked below, so a late plane fails on its time.
  while (Spawner().Spawned() == 0 && waited <= PlaneSpawner::MAX_INTERVAL + 0.5) {
    StepSeconds(0.25, 0.25);
    waited += 0.25;
  }
  EXPECT_EQ(Spawner().Spawned(), 1);
  // The extra quarter second is one step of the loop, the finest grain at which the arrival can be
  // noticed.
  EXPECT_LE(waited, PlaneSpawner::MAX_INTERVAL + 0.25);
}

TEST_F(PlanesTest, TwentyPlanesTakeEveryArrowAndAnArrowIsFreeAgainOnceItsPlaneIsGone) {
  std::vector<PlaneObject*> planes;
  // One plane more than there are arrows, so that the last one must go without.
  for (int i = 0; i < PlaneIndicators::kIndicatorCount + 1; ++i)
    planes.push_back(Spawner().SpawnPlane(false));
  Step(kFrame);
  const std::vector<PlaneIndicator*> inUse = ArrowsInUse();
  ASSERT_EQ(inUse.size(), static_cast<size_t>(PlaneIndicators::kIndicatorCount));
  std::set<const GameObject*> followed;
  // A set of the followed planes is enough to ask whether the last plane is among them, whichever
  // arrow follows which plane.
  for (const PlaneIndicator* arrow : inUse) followed.insert(arrow->planeObject().Get());
  EXPECT_EQ(followed.count(&planes.back()->gameObject()), 0u) << "the twenty-first plane gets no arrow";

  platform::Object::Destroy(planes.front()->gameObject());
  // Two frames after the plane is destroyed its arrow is free, and the plane that had none has not
  // taken it over, so the count is one below full.
  StepFrames(2, kFrame);
  EXPECT_EQ(ArrowsInUse().size(), static_cast<size_t>(PlaneIndicators::kIndicatorCount - 1));
}

// A plane's package count is saved with the others: a new game's save holds every record the game
// writes.
TEST_F(PlanesTest, TheCaughtPackagesAreSavedWithEveryOtherRecord) {
  ASSERT_TRUE(Spawner().SpawnPlane(false)->Catch());
  SaveManager::Instance->Save();
  // The text is read back from the stored preferences and decoded, so the check covers what was
  // really written and not what the manager holds in memory.
  const SaveManager::DecodeResult decoded =
      SaveManager::DecodeText(platform::PlayerPrefs::Store().GetString(SaveManager::SAVE_KEY));
  ASSERT_TRUE(decoded.Ok()) << decoded.error;
  std::set<std::string> names;
  for (const SaveObject& record : decoded.objects) names.insert(record.Name);
  // The number of records is compared as well as the names, because a set would swallow a record
  // written twice.
  EXPECT_EQ(decoded.objects.size(), kSavedPropertyNames.size());
  EXPECT_EQ(names, std::set<std::string>(kSavedPropertyNames.begin(), kSavedPropertyNames.end()));
  ASSERT_FALSE(decoded.objects.empty());
  // The package count is expected as the last record, so its place in the save order is fixed here
  // along with its tag and its 32-bit integer type.
  EXPECT_EQ(decoded.objects.back().Name, "LifetimePackagesCaught");
  EXPECT_EQ(decoded.objects.back().Tag, "Permanent");
  EXPECT_EQ(decoded.objects.back().Data, platform::NrbfValue::FromInt32(1));
}

}  // namespace
}  // namespace brickvale
