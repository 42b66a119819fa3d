/*
 * Fills each of the game's scenes with objects and components and wires together those that need
 * one another. Register gives the scene manager one builder per scene index. A city also gets a
 * callback that starts the reading of its map, whose result BuildCity takes when the scene is
 * built. The managers, characters and interface builders mark their roots to outlive scene loads,
 * while a city's objects belong to the city's own scene. An AssetError is caught twice: unusable
 * cities data costs the city scenes, and an unusable map costs only that city's view.
 */
#include "game/GameScenes.h"

#include <memory>
#include <numeric>
#include <string>

#include "camera/CameraEffects.h"
#include "camera/ZorvCam.h"
#include "devtools/DevTools.h"
#include "economy/AssetRegistry.h"
#include "economy/BuildingsManager.h"
#include "economy/BusinessesManager.h"
#include "economy/CitiesData.h"
#include "economy/CityManager.h"
#include "economy/GameManager.h"
#include "economy/GoldManager.h"
#include "economy/HousesManager.h"
#include "economy/NotificationsManager.h"
#include "economy/PeopleManager.h"
#include "economy/VehiclesManager.h"
#include "foundation/Data.h"
#include "foundation/DontDestroyOnLoad.h"
#include "foundation/PreloadCheck.h"
#include "foundation/QualityManager.h"
#include "foundation/SaveManager.h"
#include "foundation/SaveableObjects.h"
#include "foundation/SceneIndex.h"
#include "foundation/ZorvTime.h"
#include "game/CityPreparation.h"
#include "game/LoadingScreenBuilder.h"
#include "platform/BuildInfo.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/physics/Physics.h"
#include "progression/BoostsManager.h"
#include "progression/DailyRewardManager.h"
#include "progression/DailyRewardsData.h"
#include "progression/GiftsManager.h"
#include "progression/LeaderboardReporter.h"
#include "progression/LocalNotificationsManager.h"
#include "progression/MissionsManager.h"
#include "progression/MultipliersManager.h"
#include "progression/OfflineManager.h"
#include "progression/ParcelManager.h"
#include "progression/PrestidgeManager.h"
#include "progression/SpecialOffersManager.h"
#include "progression/UpgradesManager.h"
#include "services/ads/VorbAdmobUtil.h"
#include "services/analytics/AnalyticsUtil.h"
#include "services/application/GameInit.h"
#include "services/audio/AudioManager.h"
#include "services/audio/AudioSourcePoolManager.h"
#include "services/audio/SfxManager.h"
#include "services/settings/SettingsManager.h"
#include "services/social/LocalGameServices.h"
#include "services/social/SocialManager.h"
#include "tutorial/CityPanelGuidance.h"
#include "tutorial/FollowHand.h"
#include "tutorial/Tutorial.h"
#include "tutorial/WorldHand.h"
#include "ui/boosts/BoostIcon.h"
#include "ui/boosts/BoostsInfoPanel.h"
#include "ui/boosts/BoostsPanel.h"
#include "ui/boosts/DoubleBoostPanel.h"
#include "ui/boosts/DoublerIcon.h"
#include "ui/boosts/MultiplierInfo.h"
#include "ui/boosts/OfflineIncomePanel.h"
#include "ui/boosts/RunningBonusIcon.h"
#include "ui/daily/DailyRewardButton.h"
#include "ui/daily/DailyRewardPanel.h"
#include "ui/daily/ICRewardTexts.h"
#include "ui/goals/MissionIcon.h"
#include "ui/goals/MissionPanel.h"
#include "ui/hud/GUIManager.h"
#include "ui/hud/InterfaceBuilder.h"
#include "ui/hud/PromoteButtonReminder.h"
#include "ui/leaderboards/LeaderboardPanel.h"
#include "ui/menu/MenuPanel.h"
#include "ui/menu/MenuPanelsBuilder.h"
#include "ui/messages/Quote.h"
#include "ui/panels/PanelArt.h"
#include "ui/planes/PlaneIndicators.h"
#include "ui/settings/SettingsIcon.h"
#include "ui/settings/SettingsPanel.h"
#include "ui/shop/ShopBuilder.h"
#include "world/city/CityFraming.h"
#include "world/city/CityView.h"
#include "world/maps/CityMap.h"
#include "world/navigation/CityNavMesh.h"
#include "world/navigation/NavmeshPathManager.h"
#include "world/people/CitizenTemplates.h"
#include "world/people/PersonPool.h"
#include "world/people/PersonTouch.h"
#include "world/planes/PlaneManager.h"

namespace brickvale {
namespace {

// Packages seldom land more than a few at a time.
constexpr int kRewardTextLabels = 5;

// Gives the component a child object of its own and drops the reference, so it suits components
// that need no further wiring here.
template <typename T>
void AddChild(platform::GameObject& parent, const char* name) {
  parent.CreateChild(name).AddComponent<T>();
}

// The ids for a city without a map: a count of 3 gives 1, 2, 3, and 0 gives an empty list.
// Counting starts at 1 because 0 is never a plot. The count must not be negative, since the cast
// would turn it into a huge size.
std::vector<int32_t> PlotIds(int32_t count) {
  std::vector<int32_t> ids(static_cast<size_t>(count));
  std::iota(ids.begin(), ids.end(), 1);
  return ids;
}

// Takes the ids as the map holds them, in record order and with any gaps, because saved plots are
// known by these numbers. An int32_t argument goes to the overload above, since a plain function
// beats a template on an equal match.
template <typename Records>
std::vector<int32_t> PlotIds(const Records& records) {
  std::vector<int32_t> ids;
  for (const auto& record : records) ids.push_back(record.BuildingId);
  return ids;
}

// The player drags the city's camera over its ground, and the rig stays over the map's camera area.
ZorvCam::Settings CityCamera(const CityMap& map) {
  const CityMap::Rect& rect = map.Camera;
  ZorvCam::Settings settings;
  // The setting is a mask with one bit per layer, not a layer number, hence the shift.
  settings.groundLayer = 1u << CityView::kGroundLayer;
  // The map stores two corners, the camera wants a corner and a size: MinX -20 and MaxX 30 become
  // a left edge of -20 and a width of 50. The map's Z fills the rectangle's second axis.
  settings.cameraRect = {static_cast<float>(rect.MinX), static_cast<float>(rect.MinZ),
                         static_cast<float>(rect.MaxX - rect.MinX),
                         static_cast<float>(rect.MaxZ - rect.MinZ)};
  // Zoomed all the way out, the whole town fits the portrait screen.
  settings.maxCameraSize = CityFraming::WidestViewSize(map);
  return settings;
}

}  // namespace

void GameScenes::Register(platform::SceneManager& scenes) {
  scenes.Register(SceneIndex::kStartUp, "StartUp", BuildStartUp);
  scenes.Register(SceneIndex::kManagers, "Managers", BuildManagers);
  scenes.Register(SceneIndex::kCharacters, "Characters", BuildCharacters);
  scenes.Register(SceneIndex::kInterface, "Interface", BuildInterface);
  // The four fixed scenes are registered before this block, so the game can still start and show
  // its loading screen when the cities data fails to load.
  try {
    // Both callbacks run long after this loop, so they copy what they need: the builder keeps the
    // whole city, the preparation only its id. A reference to the loop variable would dangle by
    // then.
    for (const City& city : AssetRegistry::Load<CitiesData>(CitiesData::kResourceName).citiesData) {
      scenes.Register(
          SceneIndex::City(city.ID), city.Name, [city](platform::Scene& scene) { BuildCity(scene, city); },
          [id = city.ID] { CityPreparation::Start(id); });
    }
  } catch (const AssetError& error) {
    platform::Log::Line(std::string("[GameScenes] No city scenes: ") + error.what());
  }
}

void GameScenes::BuildStartUp(platform::Scene& scene) {
  LoadingScreenBuilder::Build(scene);
  // One root for everything that keeps itself across loads, after the loading screen: a root that
  // moves to the persistent scene while its scene wakes must not be followed by another root of
  // that scene.
  platform::GameObject& kept = scene.CreateObject("StartUp");
  // The application service that GameInit starts makes the analytics and the ads from these templates.
  AnalyticsUtil::RegisterTemplate();
  VorbAdmobUtil::RegisterTemplate();
  AddChild<GameInit>(kept, "GameInit");
  AddChild<ZorvTime>(kept, "ZorvTime");
  AddChild<SaveManager>(kept, "SaveManager");
  AddChild<QualityManager>(kept, "QualityManager");
}

// Everything here is either a component of the one root or a child of it, so marking that root
// once keeps them all across loads.
void GameScenes::BuildManagers(platform::Scene& scene) {
  platform::GameObject& managers = scene.CreateObject("Managers");
  managers.AddComponent<DontDestroyOnLoad>();
  // Which 3-D layers touches may pick is the world's to narrow; until it does, every layer.
  Data& data = managers.AddComponent<Data>();
  data.TouchPickableLayers = platform::Physics::kAllLayers;
  data.DailyRewards = std::string(DailyRewardsData::kResourceName);
  managers.AddComponent<SettingsManager>();
  // The local leaderboards file each score under the run the loaded city counts.
  SocialManager::Install(
      std::make_unique<LocalGameServices>(SocialManager::Leaderboards(), LeaderboardReporter::CurrentRun));
  AddChild<AudioSourcePoolManager>(managers, "AudioSourcePoolManager");
  AddChild<SfxManager>(managers, "SfxManager");
  AddChild<AudioManager>(managers, "AudioManager");
  AddChild<LocalNotificationsManager>(managers, "LocalNotificationsManager");
}

// The citizens on the map: their pool and the finger that taps them, kept across loads.
void GameScenes::BuildCharacters(platform::Scene& scene) {
  platform::GameObject& characters = scene.CreateObject("Characters");
  characters.AddComponent<DontDestroyOnLoad>();
  platform::GameObject& pool = characters.CreateChild("PersonPool");
  // Both registrations are arguments of one call, and C++ does not fix which runs first, so
  // neither may depend on the other.
  pool.AddComponent<PersonPool>(CitizenTemplates::RegisterArriving(), CitizenTemplates::RegisterWalking());
  pool.AddComponent<PersonTouch>();
}

// The tutorial component is added before the HUD it points at exists, so its references are filled
// in by hand once InterfaceBuilder has run. The panels come next, and after them the icons and
// buttons. Builders that need an earlier result take it as an argument, which fixes the order of
// those calls.
void GameScenes::BuildInterface(platform::Scene& scene) {
  platform::GameObject& interface = scene.CreateObject("Interface");
  interface.AddComponent<DontDestroyOnLoad>();
  interface.AddComponent<NotificationsManager>();
  Tutorial& tutorial = interface.AddComponent<Tutorial>();
  GUIManager& gui = InterfaceBuilder::Build(scene);
  // The tutorial points at the mission button and watches whether its panel is open.
  if (platform::GameObject* button = gui.gameObject().FindChild("MissionButton")) {
    // The button and its panel may both be absent, and the tutorial's field then keeps its initial
    // value. A button that is present must carry a MissionIcon, because that component is used
    // untested.
    if (MissionPanel* missions = button->GetComponent<MissionIcon>()->_missionPanel.Get())
      tutorial.MissionPanel = missions->_panel;
  }
  tutorial.HandWorldImage = WorldHand::Build();
  // The tutorial points at the promote button with the reminder's hands.
  if (gui._promotePanel) {
    // Exactly two hands are expected, one for each tutorial field; with another number neither
    // field is set.
    if (const auto* reminder = gui._promotePanel->GetComponent<PromoteButtonReminder>();
        reminder && reminder->hands.size() == 2) {
      tutorial.PromoteHand1 = reminder->hands[0];
      tutorial.PromoteHand2 = reminder->hands[1];
    }
  }
  gui.FollowHand = FollowHand::Build().gameObject();
  // What the steps hide at the start and reveal as the player gets to them.
  platform::GameObject& hud = gui.gameObject();
  // These names must match the ones the HUD was built with. A renamed child raises no message
  // here: the lookup just finds nothing for the tutorial to hide or reveal.
  tutorial.TopHud = hud.FindChild("TopBar");
  tutorial.PromoteButton = hud.FindChild("PromotePanel");
  tutorial.MissionIcon = hud.FindChild("MissionButton");
  // The notifications stand on a canvas of their own rather than under the HUD, so this lookup
  // goes by the global name first.
  if (platform::GameObject* column = platform::GameObject::Find("NotificationsCanvas"))
    tutorial.Notifications = column->FindChild("Notifications");
  interface.AddComponent<CityPanelGuidance>();
  platform::GameObject& panels = PanelArt::PanelsLayer(scene);
  BoostsPanel::Build(panels);
  DoubleBoostPanel::Build(panels);
  BoostsInfoPanel::Build(panels);
  OfflineIncomePanel::Build(panels);
  // Kept for the settings icon below, which needs the finished panel.
  SettingsPanel& settings = SettingsPanel::Build(panels);
  LeaderboardPanel::Build(panels);
  DailyRewardPanel::Build(panels);
  MenuPanel& menu = MenuPanelsBuilder::Build(gui, panels);
  // Outside a template the branch not taken is still compiled, so DevTools must be declared in
  // every build, but only a development build needs its definition.
  if constexpr (platform::build::kDevelopmentBuild) DevTools::BuildInterface(panels, menu);
  ShopBuilder::Build(panels, gui);
  MultiplierInfo::Build(gui);
  RunningBonusIcon::Build(gui);
  BoostIcon::Build(gui);
  DoublerIcon::Build(gui);
  SettingsIcon::Build(gui.gameObject(), settings);
  DailyRewardButton::Build(gui);
  ICRewardTexts::Build(gui.gameObject(), kRewardTextLabels);
  PlaneIndicators::Build();
  // The camera's screen effects follow the panels, kept across loads with the HUD.
  gui.gameObject().AddComponent<CameraEffects>(GUIManager::OnPanelShow, GUIManager::OnPanelHide);
}

// The managers are created whether or not the map can be read, and only the plots and the view
// depend on it. Whatever may throw an AssetError over the map therefore stays inside the try
// block, after the managers.
void GameScenes::BuildCity(platform::Scene& scene, const City& city) {
  scene.CreateObject("PreloadCheck").AddComponent<PreloadCheck>();
  platform::GameObject& saveables = scene.CreateObject("SaveableObjects");
  saveables.AddComponent<SaveableObjects>();
  // The order of these calls is the order in which the save store loads the managers. A new one
  // goes below those whose loaded state it reads, and below UpgradesManager if it reads a research
  // variable.
  AddChild<CityManager>(saveables, "CityManager");
  AddChild<UpgradesManager>(saveables, "UpgradesManager");
  AddChild<GameManager>(saveables, "GameManager");
  AddChild<GoldManager>(saveables, "GoldManager");
  AddChild<HousesManager>(saveables, "HousesManager");
  AddChild<PeopleManager>(saveables, "PeopleManager");
  AddChild<BusinessesManager>(saveables, "BusinessesManager");
  AddChild<VehiclesManager>(saveables, "VehiclesManager");
  AddChild<MultipliersManager>(saveables, "MultipliersManager");
  AddChild<BoostsManager>(saveables, "BoostsManager");
  AddChild<PrestidgeManager>(saveables, "PrestidgeManager");
  AddChild<OfflineManager>(saveables, "OfflineManager");
  AddChild<ParcelManager>(saveables, "ParcelManager");
  AddChild<MissionsManager>(saveables, "MissionsManager");
  AddChild<GiftsManager>(saveables, "GiftsManager");
  AddChild<SpecialOffersManager>(saveables, "SpecialOffersManager");
  AddChild<DailyRewardManager>(saveables, "DailyRewardManager");
  AddChild<PlaneManager>(saveables, "PlaneManager");
  scene.CreateObject("LeaderboardReporter").AddComponent<LeaderboardReporter>();
  // Created outside the try block, so that both the map and the fallback can fill the same
  // component.
  auto& buildings = scene.CreateObject("BuildingsManager").AddComponent<BuildingsManager>();
  try {
    // Waits here until the worker has read the map, but not for the mesh, which may still be under
    // construction. A map that failed throws from this line, before any plot is set.
    CityPreparation::Prepared prepared = CityPreparation::Take(city.ID);
    // A reference into prepared, whose map is moved into the CityView below; every other use of it
    // has to come before that.
    CityMap& map = prepared.map;
    buildings.HouseBuildings = PlotIds(map.Houses);
    buildings.BusinessBuildings = PlotIds(map.Businesses);
    // Flattens the car parks into one list: slots 4 and 5 of one and slot 9 of the next give 4, 5,
    // 9.
    for (const auto& parking : map.Parkings) {
      for (int32_t id : PlotIds(parking.Slots)) buildings.VehiclesObjects.push_back(id);
    }
    // The map is flat, so its X and Z are kept and the height is 0.
    for (const auto& start : map.TramStarts) {
      buildings.startPoints.push_back(
          {static_cast<float>(start.Position.X), 0.0f, static_cast<float>(start.Position.Z)});
    }
    platform::GameObject& navigation = scene.CreateObject("Navigation");
    // Hands the future on instead of its result, so the scene's construction is not held up by the
    // mesh.
    navigation.AddComponent<CityNavMesh>(map.Name, std::move(prepared.mesh));
    navigation.AddComponent<NavmeshPathManager>();
    // Worked out before the call below, not among its arguments: their order of evaluation is not
    // fixed, and the map might already have been moved away. The lambda copies the settings, since
    // this local ends with the block.
    const ZorvCam::Settings camera = CityCamera(map);
    scene.CreateObject("City").AddComponent<CityView>(
        std::move(map), [camera](platform::GameObject& rig) { rig.AddComponent<ZorvCam>(camera); },
        [](platform::GameObject& car) { car.AddComponent<Quote>(); });
  } catch (const AssetError& error) {
    // The economy runs on without the map; nothing is drawn.
    platform::Log::Line(std::string("[GameScenes] ") + city.Name + " has no usable map: " + error.what());
    // Plain assignments, so they replace any ids the try block had already stored. Each kind gets
    // the same range: with 3 buildings there are houses, businesses and vehicles 1 to 3, told
    // apart by their list and not by their id.
    buildings.HouseBuildings = PlotIds(city.Buildings);
    buildings.BusinessBuildings = PlotIds(city.Buildings);
    buildings.VehiclesObjects = PlotIds(city.Buildings);
  }
  if constexpr (platform::build::kDevelopmentBuild) DevTools::BuildCity(scene);
}

}  // namespace brickvale
