/*
 * Turns the name path of a 3-D object into a finger tap at the spot where it is drawn. The command
 * joins its words back into a path, Find looks it up in the loaded scenes, Aim projects the object
 * to a screen point or gives the reason for a refusal, and only an accepted point is handed on as
 * a tap. Nothing is kept between calls, so scenes, camera and screen size are read afresh each
 * time.
 */
#include "platform/headless/ObjectTaps.h"

#include <sstream>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Screen.h"
#include "platform/ScriptedTap.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace platform::headless {
namespace {

std::vector<std::string> Split(const std::string& path) {
  std::vector<std::string> names;
  std::string name;
  std::istringstream in(path);
  while (std::getline(in, name, '/')) names.push_back(name);
  return names;
}

// Starts at `first`, so a caller that has already matched the leading names to `from` skips them.
// With no names left it gives back `from` itself; a missing child ends the walk with nullptr.
GameObject* Descend(GameObject& from, const std::vector<std::string>& names, size_t first) {
  GameObject* at = &from;
  for (size_t i = first; i < names.size() && at; ++i) at = at->FindChild(names[i]);
  return at;
}

// The persistent scene comes first, so its objects win when the same path fits at the same depth
// in several scenes.
std::vector<Scene*> LoadedScenes() {
  SceneManager& scenes = Engine::Current().Scenes();
  std::vector<Scene*> loaded{&scenes.PersistentScene()};
  for (size_t i = 0; i < scenes.sceneCount(); ++i) loaded.push_back(&scenes.GetSceneAt(i));
  return loaded;
}

// An object counts as under itself, so in Aim a ray that meets the object's own collider or a
// descendant's is no obstruction.
bool IsUnder(const GameObject& object, const GameObject& ancestor) {
  for (const GameObject* at = &object; at; at = at->Parent()) {
    if (at == &ancestor) return true;
  }
  return false;
}

std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  quoted += text;
  quoted += "\"";
  return quoted;
}

}  // namespace

GameObject* ObjectTaps::Find(const std::string& path) {
  const std::vector<std::string> names = Split(path);
  if (names.empty()) return nullptr;
  // From a root first, then from a root's child, so a full path always wins over a short one.
  for (size_t depth = 0; depth < 2; ++depth) {
    for (Scene* scene : LoadedScenes()) {
      for (size_t r = 0; r < scene->RootCount(); ++r) {
        GameObject& root = scene->Root(r);
        GameObject* start =
            depth == 0 ? (root.name() == names[0] ? &root : nullptr) : root.FindChild(names[0]);
        if (!start) continue;
        GameObject* found = Descend(*start, names, 1);
        // An inactive match does not end the search: a later root or the second pass may still
        // give an active one.
        if (found && found->activeInHierarchy()) return found;
      }
    }
  }
  return nullptr;
}

// Returns nullopt when the tap may go ahead. `point` is written as soon as the projection is done,
// so it can be set even with a refusal.
std::optional<std::string> ObjectTaps::Aim(GameObject& object, const std::string& path, Vector2& point) {
  const Camera* camera = Camera::main();
  if (!camera) return "no camera draws " + Quoted(path);
  const Collider* collider = object.GetComponentInChildren<Collider>();
  // A plane collider's centre is not used; the object's own position stands in, as it does with no
  // collider.
  const Vector3 target = collider && collider->WorldShape().kind != ColliderShape::Kind::Plane
                             ? collider->WorldShape().center
                             : object.transform().Position();
  const Vector3 screen = camera->WorldToScreenPoint(target);
  point = {screen.x, screen.y};
  if (screen.z <= 0.0f || screen.x < 0.0f || screen.y < 0.0f ||
      screen.x > static_cast<float>(Screen::width()) || screen.y > static_cast<float>(Screen::height())) {
    return Quoted(path) + " is not on the screen";
  }
  if (GestureRecognizer::interfaceHitTest && GestureRecognizer::interfaceHitTest(point)) {
    return Quoted(path) + " is covered by the interface";
  }
  if (collider) {
    // As a finger picks: a trigger volume (a car's sensor ahead of it) hides nothing.
    auto hit = Physics::Raycast(camera->ScreenPointToRay(point), Physics::kInfinity, Physics::kAllLayers,
                                Physics::Triggers::Ignore);
    if (hit && hit->collider && !IsUnder(hit->collider->gameObject(), object)) {
      return Quoted(path) + " is hidden behind " + Quoted(hit->collider->gameObject().name());
    }
  }
  return std::nullopt;
}

void ObjectTaps::Register(ScenarioCommands& commands, Feed feed) {
  commands.Register("tap-object", "tap-object PATH", 1, 64,
                    [feed = std::move(feed)](const ScenarioCommands::Args& args,
                                             ScenarioContext& context) -> std::optional<std::string> {
                      // The script splits its lines at spaces; the names of a path may hold them.
                      std::string path = args[0];
                      // "City/Plot 3" arrives as "City/Plot" and "3", and becomes one path again
                      // here.
                      for (size_t i = 1; i < args.size(); ++i) path += " " + args[i];
                      GameObject* object = Find(path);
                      if (!object) return "no object " + Quoted(path) + " is in a loaded scene";
                      Vector2 point;
                      if (auto refusal = Aim(*object, path, point)) return refusal;
                      ScriptedTap::At(feed, kObjectFingerId, point, context);
                      return std::nullopt;
                    });
}

}  // namespace platform::headless
