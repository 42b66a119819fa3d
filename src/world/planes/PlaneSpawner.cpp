/*
 * Builds the two plane templates and sends copies of them over the city at random intervals. The
 * templates have to be registered before a spawner awakes, because Awake looks them up by name and
 * sets the one flag that lets Start run the timer and SpawnPlane do its work. Timer and direct
 * calls share the same path: copy a template, draw a start and an aim, set the plane flying, then
 * announce it. Those draws come from one stream shared by all spawners.
 */
#include "world/planes/PlaneSpawner.h"

#include <cmath>
#include <numbers>

#include "economy/PlanesInFlight.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/RandomStream.h"
#include "platform/TaskWaits.h"
#include "platform/Templates.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "progression/TutorialProgress.h"
#include "world/models/CityModels.h"
#include "world/models/Palette.h"
#include "world/models/SkyModels.h"
#include "world/planes/BoxObject.h"
#include "world/planes/PlaneObject.h"

namespace brickvale {
namespace {

// The package is drawn larger than the model's own 0.9, so it reads from the town's height, and
// hangs below the wheels.
constexpr float kPackageScale = 1.8f;
constexpr float kPackageHang = -2.6f;
// Tells the planes' stream apart from the other streams of the same seed.
constexpr uint64_t kPlanesSalt = 0x706C616E65735EEDull;

// The model on `object`, tinted, with a box around it that a finger picks.
void AddPickableModel(platform::GameObject& object, CityModels::Id model, platform::Color tint) {
  auto& renderer = object.AddComponent<platform::MeshRenderer>();
  renderer.mesh = CityModels::Get(model);
  renderer.material().SetColor(tint);
  auto& box = object.AddComponent<platform::BoxCollider>();
  // The mesh's own bounds, so the box fits whichever model was chosen.
  box.center = renderer.mesh->bounds().center;
  box.size = renderer.mesh->bounds().size();
}

// Both kinds have the same parts; `special` only changes the tints and the flag given to
// PlaneObject.
void BuildPlaneTemplate(platform::GameObject& root, bool special) {
  AddPickableModel(root, CityModels::Id::Plane, special ? Palette::kGold : Palette::kTerracotta);

  platform::GameObject& propeller = root.CreateChild("Proppeler");
  propeller.transform().SetLocalPosition({0, 0, SkyModels::kPropellerOffset});
  propeller.AddComponent<platform::MeshRenderer>().mesh = CityModels::Get(CityModels::Id::Propeller);

  platform::GameObject& package = root.CreateChild("Package");
  package.transform().SetLocalPosition({0, kPackageHang, 0.4f});
  package.transform().SetLocalScale({kPackageScale, kPackageScale, kPackageScale});
  AddPickableModel(package, CityModels::Id::Package, special ? Palette::kGold : Palette::kRose);
  package.AddComponent<BoxObject>();

  PlaneObject& plane = root.AddComponent<PlaneObject>(special);
  plane.Proppeler = &propeller;
}

}  // namespace

platform::RandomStream& PlaneSpawner::Dice() {
  // Made at the first call and kept from then on, so a new spawner carries on the sequence instead
  // of restarting it.
  static platform::RandomStream dice(kPlanesSalt);
  return dice;
}

void PlaneSpawner::RegisterTemplates() {
  platform::Templates::Register(kNormalPlaneTemplate,
                                [](platform::GameObject& root) { BuildPlaneTemplate(root, false); });
  platform::Templates::Register(kSpecialPlaneTemplate,
                                [](platform::GameObject& root) { BuildPlaneTemplate(root, true); });
}

PlaneSpawner::PlaneSpawner(Settings settings) : _settings(std::move(settings)) {}

void PlaneSpawner::Awake() {
  auto bad = [this](const std::string& field) {
    platform::Log::Line("[PlaneSpawner] You have to setup " + field + " first on " + gameObject().name());
  };
  // Checked in order, so only the first bad setting is logged, and any of them leaves the spawner
  // idle.
  if (!platform::Templates::Has(_settings.NormalPlane)) {
    bad("NormalPlane");
  } else if (!platform::Templates::Has(_settings.SpecialPlane)) {
    bad("SpecialPlane");
  } else if (!(_settings.Radius >= 0.0f) || !std::isfinite(_settings.Radius)) {
    // Reached for a negative, infinite or NaN radius; NaN fails every comparison, hence the
    // negated test. Zero passes and aims every plane at the centre.
    bad("Radius");
  } else if (!(_settings.StartRadius > 0.0f) || !std::isfinite(_settings.StartRadius)) {
    // Zero is refused here, so settings left at their defaults never configure the spawner.
    bad("StartRadius");
  } else {
    _configured = true;
  }
}

void PlaneSpawner::Start() {
  if (_configured) StartCoroutine(SpawnEvery());
}

platform::Task PlaneSpawner::SpawnEvery() {
  while (true) {
    // The wait is drawn anew each round, while the draw for a special plane is made only after the
    // tutorial.
    co_await platform::WaitForSeconds(Dice().Range(MIN_INTERVAL, MAX_INTERVAL));
    // The timer runs through the tutorial; the first plane comes at the first expiry after it.
    if (TutorialProgress::IsDone()) SpawnPlane(Dice().value() < SPECIAL_FREQUENCY);
  }
}

PlaneObject* PlaneSpawner::SpawnPlane(bool special) {
  // Callers can come here without the timer, so the flag is checked again.
  if (!_configured) return nullptr;
  platform::GameObject* copy = platform::Templates::Instantiate(
      special ? _settings.SpecialPlane : _settings.NormalPlane, &gameObject());
  if (!copy) return nullptr;
  PlaneObject* plane = copy->GetComponent<PlaneObject>();
  if (!plane) {
    platform::Log::Line("[PlaneSpawner] The template of " + copy->name() + " has no PlaneObject");
    // The copy already hangs under this spawner and would stay there without flying.
    platform::Object::Destroy(*copy);
    return nullptr;
  }
  // Counted only once the copy has proved usable, so the names run without gaps.
  copy->SetName("Plane " + std::to_string(++_spawned));
  const platform::Vector3& c = _settings.Center;
  // Measured from the z axis towards x: 90 degrees starts the plane at c.x + StartRadius, c.z.
  const float angle = Dice().Range(0.0f, 360.0f) * std::numbers::pi_v<float> / 180.0f;
  const platform::Vector3 start{c.x + std::sin(angle) * _settings.StartRadius, c.y + Height,
                                c.z + std::cos(angle) * _settings.StartRadius};
  // A uniform point of the unit disc: the square root spreads the radius evenly over the area.
  const float aimAngle = Dice().Range(0.0f, 2.0f * std::numbers::pi_v<float>);
  // A draw of 0.25 gives 0.5: a quarter of the aims fall within half the radius, which is a
  // quarter of the area.
  const float aimRadius = std::sqrt(Dice().value());
  const platform::Vector3 aim{c.x + std::cos(aimAngle) * aimRadius * _settings.Radius, c.y + Height,
                              c.z + std::sin(aimAngle) * aimRadius * _settings.Radius};
  plane->StartFlying(start, aim);
  // Raised after StartFlying, so listeners find a plane that already has its name, speed and end
  // point.
  PlanesInFlight::OnPlaneSpawned.Raise(copy);
  return plane;
}

}  // namespace brickvale
