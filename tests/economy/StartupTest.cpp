/*
 * Follows the game from the start-up scene into a running city, and on into the next one. The
 * tests check which scenes and components remain after loading, that the pointers published to
 * lower layers match the current managers before and after a change of city, and that unusable
 * design data halts the start with a log line naming the file and field. The last test redirects
 * the global asset root and must put it back for the tests that follow.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "economy/CityFixture.h"
#include "economy/FirstMissionGate.h"
#include "economy/IncomeBoost.h"
#include "economy/PrestigeBonus.h"
#include "economy/ResearchVariables.h"
#include "foundation/SaveableObjects.h"
#include "foundation/SceneIndex.h"
#include "foundation/ZorvTime.h"
#include "platform/Scene.h"
#include "platform/ScratchDirectory.h"
#include "progression/TutorialPanels.h"
#include "services/application/GameInit.h"
#include "support/LogCapture.h"

namespace brickvale::testing {
namespace {

class Startup : public CityFixture {};

TEST_F(Startup, ANewGameRunsTheFirstCityAloneWithTheServicesKept) {
  StartGame();
  platform::SceneManager& scenes = engine.Scenes();
  // The persistent scene is not part of this count, although the services checked below live in
  // it.
  ASSERT_EQ(scenes.sceneCount(), 1u);
  EXPECT_EQ(scenes.GetSceneAt(0).buildIndex(), SceneIndex::kFirstCity);
  EXPECT_EQ(&scenes.GetActiveScene(), &scenes.GetSceneAt(0));
  // What the start-up scenes made and must outlive them.
  for (const platform::Component* kept : std::initializer_list<const platform::Component*>{
           GameInit::Instance, SaveManager::Instance, SfxManager::Instance, NotificationsManager::Instance,
           Tutorial::Instance}) {
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(&kept->gameObject().scene(), &scenes.PersistentScene());
  }
  EXPECT_EQ(platform::Time::targetFrameRate(), GameInit::kTargetFrameRate);
  EXPECT_EQ(Cities().CurrentCityID(), 0);
  EXPECT_EQ(Houses().HousesCount(), Cities().CurrentCity->Buildings);
  EXPECT_EQ(BuildingsManager::Instance->HouseBuildings.front(), 1);
  EXPECT_EQ(Game().Money, 0.0);
  EXPECT_EQ(People().CurrentPromotion, PeopleManager::BaseMaxPromotion);
}

// The lower layers reach the research, boosts, prestige, missions and tutorial through what those
// publish: after a change of city every seam must name the fresh managers, not the ones the old
// city's scene took with it.
TEST_F(Startup, WhatTheManagersPublishFollowsThemIntoTheNextCity) {
  // A function rather than a stored list, because the pointers must be read afresh after the
  // change of city.
  const auto seams = [] {
    struct Seam {
      const char* name;
      const void* published;
      const void* live;
    };
    // Each manager is cast to its published base before it becomes a void pointer. A base can sit
    // at another address than the whole object, so comparing the uncast manager could fail for the
    // right object.
    return std::vector<Seam>{
        {"research", ResearchVariables::instance,
         static_cast<const ResearchVariables*>(UpgradesManager::instance)},
        {"boosts", IncomeBoost::instance, static_cast<const IncomeBoost*>(BoostsManager::Instance)},
        {"prestige", PrestigeBonus::instance, static_cast<const PrestigeBonus*>(PrestidgeManager::instance)},
        {"missions", FirstMissionGate::instance,
         static_cast<const FirstMissionGate*>(MissionsManager::instance)},
        {"tutorial", TutorialPanels::instance, static_cast<const TutorialPanels*>(Tutorial::Instance)},
    };
  };
  StartGame();
  for (const auto& seam : seams()) {
    SCOPED_TRACE(seam.name);
    // Without this check two null pointers would pass as equal.
    ASSERT_NE(seam.live, nullptr);
    EXPECT_EQ(seam.published, seam.live);
  }
  Cities().PrestigeAble = true;
  Cities().CityPrestideUp();
  StepUntilCityRuns();
  ASSERT_EQ(Cities().CurrentCityID(), 1);
  for (const auto& seam : seams()) {
    SCOPED_TRACE(seam.name);
    ASSERT_NE(seam.live, nullptr);
    EXPECT_EQ(seam.published, seam.live);
  }
}

TEST_F(Startup, DesignDataThatCannotBeUsedStopsTheStartNamingTheFault) {
  platform::ScratchDirectory data;
  // Copies the whole data tree, so the one file replaced below is the only difference. The
  // iterator yields a directory before its contents, so each target directory exists before files
  // are copied into it.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(AssetRegistry::DefaultRoot())) {
    const auto target = data.Path() / std::filesystem::relative(entry.path(), AssetRegistry::DefaultRoot());
    if (entry.is_directory()) {
      std::filesystem::create_directories(target);
    } else {
      std::filesystem::copy_file(entry.path(), target);
    }
  }
  // Opening the stream empties the copied file first. The new text is valid JSON, but its single
  // vehicle lacks fields, and BuildingId is the one reported.
  std::ofstream(data.Path() / "3 VehiclesData.json") << R"({"vehiclesData": [{"CityId": 0, "ID": 0}]})";
  AssetRegistry::SetRoot(data.Path());
  testing_support::LogCapture log;
  // The start-up scene is loaded directly instead of through StartGame, since no city is expected
  // to run.
  engine.Scenes().LoadScene(SceneIndex::kStartUp);
  StepFrames(20);
  EXPECT_TRUE(log.Contains(
      "[LoadingCar] The design data cannot be used: 3 VehiclesData.json: vehiclesData[0] (ID 0): "
      "field \"BuildingId\" is missing"));
  EXPECT_EQ(GameManager::instance, nullptr);
  EXPECT_EQ(engine.Scenes().sceneCount(), 1u) << "the game stays in the start-up scene";
  // The checks above are all EXPECTs, which do not return early, so a failed one still reaches
  // this line.
  AssetRegistry::SetRoot(AssetRegistry::DefaultRoot());
}

}  // namespace
}  // namespace brickvale::testing
