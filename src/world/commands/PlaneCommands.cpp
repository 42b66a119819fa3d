/*
 * Gives scenarios a command that launches a plane and values that report on planes in flight and
 * packages caught. The command and the flight count find the spawner by object name on each call
 * and hold no pointer between calls. With no city loaded the command returns an error text and the
 * flight count reads "none".
 */
#include "world/commands/PlaneCommands.h"

#include <optional>
#include <string>

#include "platform/GameObject.h"
#include "world/planes/PlaneManager.h"
#include "world/planes/PlaneObject.h"
#include "world/planes/PlaneSpawner.h"

namespace brickvale {
namespace {

// Null both when no "Planes" object exists and when it carries no spawner, so callers need one
// check.
PlaneSpawner* Spawner() {
  platform::GameObject* planes = platform::GameObject::Find("Planes");
  return planes ? planes->GetComponent<PlaneSpawner>() : nullptr;
}

// Returns the error text, or nullopt once the plane is out.
std::optional<std::string> SpawnPlane(const platform::ScenarioCommands::Args& args) {
  if (args[0] != "normal" && args[0] != "special")
    return "spawn-plane takes normal or special, not " + args[0];
  PlaneSpawner* spawner = Spawner();
  if (!spawner) return std::string("no city is loaded");
  PlaneObject* plane = spawner->SpawnPlane(args[0] == "special");
  if (!plane) return std::string("the city's planes are not set up");
  // On to the aim point, a third of the way to the end: the plane is in sight at once.
  platform::Transform& at = plane->transform();
  // A plane at x -30 with its end at 60 moves by 90 / 3 = 30, to x 0.
  at.SetPosition(at.Position() + (plane->EndPoint() - at.Position()) / 3.0f);
  return std::nullopt;
}

std::string Planes() {
  PlaneSpawner* spawner = Spawner();
  if (!spawner) return "none";
  int flying = 0, carrying = 0;
  for (const PlaneObject* plane : spawner->gameObject().GetComponentsInChildren<PlaneObject>()) {
    // Skipped before either count, so the package count can't exceed the flying one.
    if (!plane->Flying()) continue;
    ++flying;
    if (plane->CarriesPackage()) ++carrying;
  }
  return std::to_string(flying) + " flying, " + std::to_string(carrying) + " with a package";
}

}  // namespace

void PlaneCommands::Register(platform::ScenarioCommands& commands) {
  commands.Register("spawn-plane", "spawn-plane normal|special", 1, 1,
                    [](const platform::ScenarioCommands::Args& args, platform::ScenarioContext&) {
                      return SpawnPlane(args);
                    });
  commands.RegisterValue("Planes", [] { return Planes(); });
  commands.RegisterValue("PackagesCaught", [] {
    return PlaneManager::instance ? std::to_string(PlaneManager::instance->LifetimePackagesCaught())
                                  : std::string("none");
  });
}

}  // namespace brickvale
