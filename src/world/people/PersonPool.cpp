/*
 * Keeps arriving and walking citizens in two fixed rings and sends them out on trips. Events from
 * the population, city, prestige, settings and scenes drive it through subscriptions held between
 * OnEnable and OnDisable, while walkers are requested by direct call. A spawn first checks that a
 * trip is possible, then takes the next slot, hides whoever was using it, places and activates the
 * citizen, and starts the trip, in that order. Both rings share NextSlot and the random stream
 * from Dice.
 */
#include "world/people/PersonPool.h"

#include "economy/BuildingsManager.h"
#include "economy/CityManager.h"
#include "economy/PeopleManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/RandomStream.h"
#include "platform/SceneManager.h"
#include "platform/Templates.h"
#include "platform/render/MeshRenderer.h"
#include "progression/PrestidgeManager.h"
#include "services/settings/SettingsManager.h"
#include "world/city/CityView.h"
#include "world/models/Palette.h"
#include "world/people/PersonObject.h"
#include "world/people/WalkingPersonObject.h"

namespace brickvale {
namespace {

// Each citizen wears a shirt of its own; the slot picks it, so a slot keeps its colour.
void DressShirt(platform::GameObject& citizen, size_t slot) {
  // The shirt depends on the slot number alone. Slots whose numbers differ by the variant count
  // get the same colour.
  const platform::Color shirt = Palette::kVariants[(slot * 7) % static_cast<size_t>(Palette::kVariantCount)];
  for (auto* renderer : citizen.GetComponentsInChildren<platform::MeshRenderer>(true))
    renderer->material().SetColor(shirt);
}

// Advances the ring by one slot and returns its citizen, making it if the slot is empty. An
// existing citizen is returned untouched, perhaps still out on a trip, so the caller has to hide
// it before reuse.
template <typename Citizen, size_t N>
Citizen* NextSlot(std::array<Citizen*, N>& ring, int32_t& counter, int32_t& templateIndex,
                  const std::vector<std::string>& templates, platform::GameObject& parent, const char* prefix,
                  bool collisions) {
  // The counter starts at -1, so the first call uses slot 0; with 800 slots, 799 is followed by 0.
  counter = counter + 1 >= static_cast<int32_t>(N) ? 0 : counter + 1;
  Citizen*& slot = ring[static_cast<size_t>(counter)];
  if (!slot) {
    // Templates advance only when a citizen has to be made, not on reuse. With three templates,
    // slots 0 to 3 take templates 0, 1, 2 and 0.
    templateIndex = templateIndex + 1 >= static_cast<int32_t>(templates.size()) ? 0 : templateIndex + 1;
    platform::GameObject* made =
        platform::Templates::Instantiate(templates[static_cast<size_t>(templateIndex)], &parent);
    Citizen* citizen = made ? made->GetComponent<Citizen>() : nullptr;
    // The object is destroyed and the slot stays null, so the ring tries again the next time it
    // comes round, with whichever template is then due.
    if (!citizen) {
      platform::Log::Line(std::string("[PersonPool] the template \"") +
                          templates[static_cast<size_t>(templateIndex)] + "\" makes no citizen; slot " +
                          std::to_string(counter) + " stays empty");
      if (made) platform::Object::Destroy(*made);
      return nullptr;
    }
    made->SetName(std::string(prefix) + " " + std::to_string(counter));
    DressShirt(*made, static_cast<size_t>(counter));
    citizen->SetCollisions(collisions);
    // A new citizen starts inactive, so NextPerson does not mistake it for one taken over in the
    // middle of a trip.
    made->SetActive(false);
    slot = citizen;
  }
  return slot;
}

}  // namespace

PersonPool::PersonPool(std::vector<std::string> personTemplates,
                       std::vector<std::string> walkingPersonTemplates)
    : _personTemplates(std::move(personTemplates)),
      _walkingPersonTemplates(std::move(walkingPersonTemplates)) {}

platform::RandomStream& PersonPool::Dice() {
  // One stream is shared by all callers and seeded with a constant, so the same order of draws
  // gives the same values in each run. Adding or moving a draw shifts all later ones.
  static platform::RandomStream dice(0xC171'2E45ull);
  return dice;
}

void PersonPool::Awake() {
  Instance = this;
  if (_personTemplates.empty() || _walkingPersonTemplates.empty()) {
    platform::Log::Line("You have to setup the citizen templates first on " + gameObject().name());
    SetEnabled(false);
  }
  CopyStartPoints();
}

void PersonPool::OnDestroy() {
  // A pool that has since replaced this one as Instance is left in place.
  if (Instance == this) Instance = nullptr;
}

void PersonPool::OnEnable() {
  // These callbacks capture this pool, so the subscriptions must not outlive it; OnDisable drops
  // them together.
  _subscriptions.push_back(
      PeopleManager::OnNewPersonInTown.Subscribe([this](int32_t houseId) { SpawnPerson(houseId); }));
  _subscriptions.push_back(CityManager::OnCityPrestige.Subscribe([this] { HideAll(); }));
  _subscriptions.push_back(PrestidgeManager::OnPrestige.Subscribe([this] { HideAll(); }));
  _subscriptions.push_back(
      SettingsManager::OnCollisionsValueChanged.Subscribe([this] { ApplyCollisions(); }));
  auto& scenes = platform::Engine::Current().Scenes();
  _subscriptions.push_back(
      scenes.sceneLoaded.Subscribe([this](platform::Scene&, platform::LoadSceneMode) { CopyStartPoints(); }));
  // The paths the citizens follow and the doors they aim at go with the city's scene.
  _subscriptions.push_back(scenes.sceneUnloaded.Subscribe([this](platform::Scene&) {
    HideAll();
    CopyStartPoints();
  }));
}

void PersonPool::OnDisable() {
  _subscriptions.clear();
}

void PersonPool::CopyStartPoints() {
  // Without a manager the points copied earlier are kept.
  if (BuildingsManager::Instance) _startPoints = BuildingsManager::Instance->startPoints;
}

bool PersonPool::CollisionsOn() {
  // Collisions count as on while there are no settings to ask.
  return !SettingsManager::Instance || SettingsManager::Instance->Collisions();
}

void PersonPool::ApplyCollisions() {
  if (!BuildingsManager::Instance) return;
  const bool on = CollisionsOn();
  // Only citizens already made need the change, since NextSlot gives new ones the current setting.
  for (PersonObject* person : People) {
    if (person) person->SetCollisions(on);
  }
  for (WalkingPersonObject* walker : WalkingPeople) {
    if (walker) walker->SetCollisions(on);
  }
}

PersonObject* PersonPool::NextPerson() {
  PersonObject* person = NextSlot(People, _personCounter, _currentPersonTemplate, _personTemplates,
                                  gameObject(), "Person", CollisionsOn());
  // The citizen taken over never arrives, so it stops counting as one on the way now.
  if (person && person->gameObject().activeSelf() && person->OnItsWay() && PeopleManager::Instance)
    PeopleManager::Instance->NewPersonStopMoving();
  return person;
}

WalkingPersonObject* PersonPool::NextWalkingPerson() {
  return NextSlot(WalkingPeople, _walkigPersonCounter, _currentWalkingPersonTemplate, _walkingPersonTemplates,
                  gameObject(), "Walker", CollisionsOn());
}

void PersonPool::SpawnPerson(int32_t houseId) {
  // The points may not have been available when Awake copied them, so an empty list is fetched
  // once more.
  if (_startPoints.empty()) CopyStartPoints();
  // Without a tram stop nobody can arrive, and nobody is counted as running in.
  if (_startPoints.empty() || _personTemplates.empty()) return;
  PersonObject* slot = NextPerson();
  if (!slot) return;
  PersonObject& person = *slot;
  // The same index picks the position and, as the start ID, the path to the house, so both must
  // keep the same numbering.
  const int32_t startIndex = Dice().Range(0, static_cast<int>(_startPoints.size()));
  person.Hide();
  person.transform().SetPosition(_startPoints[static_cast<size_t>(startIndex)]);
  person.gameObject().SetActive(true);
  // Counted only once a citizen is certain to go, and before its trip starts, because arriving or
  // turning back takes the count down again.
  if (PeopleManager::Instance) PeopleManager::Instance->NewPersonStartMoving();
  person.MoveToHouseAndSetup(startIndex, houseId);
}

void PersonPool::SpawnWalkingPerson(int32_t houseId) {
  if (!CityView::Instance) return;
  std::vector<int32_t> built;
  for (const BusinessBuilding* plot : CityView::Instance->BusinessPlots()) {
    const BusinessData* business = plot->Business();
    // The building ID must match too, so a business assigned to another plot is not offered.
    if (business && business->Built && business->BuildingId == plot->BuildingId)
      built.push_back(business->ID);
  }
  if (built.empty()) return;
  // This draw happens before the house is checked, so it is used up even when no walker goes out.
  const int32_t businessId = built[static_cast<size_t>(Dice().Range(0, static_cast<int>(built.size())))];
  const HouseBuilding* house = nullptr;
  if (BuildingsManager::Instance) {
    if (auto plot = BuildingsManager::Instance->HouseBuildingByHouseId(houseId))
      house = CityView::Instance->HousePlot(*plot);
  }
  // The walker starts at this point of the house, so nobody is sent from a house that has no plot
  // on the map or lacks the point.
  if (!house || !house->personDestinationPoint2 || _walkingPersonTemplates.empty()) return;
  WalkingPersonObject* slot = NextWalkingPerson();
  if (!slot) return;
  WalkingPersonObject& walker = *slot;
  walker.Hide();
  walker.transform().SetPosition(house->personDestinationPoint2->transform().Position());
  walker.gameObject().SetActive(true);
  walker.MoveToBusinessAndSetup(houseId, businessId);
}

void PersonPool::HideAll() {
  for (PersonObject* person : People) {
    if (person && person->gameObject().activeSelf()) person->Hide();
  }
  for (WalkingPersonObject* walker : WalkingPeople) {
    if (walker && walker->gameObject().activeSelf()) walker->Hide();
  }
}

int PersonPool::ArrivingCount() const {
  int count = 0;
  for (const PersonObject* person : People) count += person && person->gameObject().activeSelf() ? 1 : 0;
  return count;
}

int PersonPool::WalkingCount() const {
  int count = 0;
  for (const WalkingPersonObject* walker : WalkingPeople)
    count += walker && walker->gameObject().activeSelf() ? 1 : 0;
  return count;
}

// Counts filled slots whether shown or hidden, so it can reach 800 + 100 = 900.
int PersonPool::MadeCount() const {
  int count = 0;
  for (const PersonObject* person : People) count += person ? 1 : 0;
  for (const WalkingPersonObject* walker : WalkingPeople) count += walker ? 1 : 0;
  return count;
}

}  // namespace brickvale
