/*
 * Runs scene loads and unloads as a queue that requests append to and Update drains from the
 * front. A load goes on to Activate, which builds the scene and appends it to _loaded; a removal
 * goes through Unload, which destroys the scene's roots and, if it was the active scene, picks
 * another. While a builder runs, _building points at its scene, so new root objects land there
 * instead of in the active scene. The persistent scene is held outside _loaded, which keeps it out
 * of lookups by index and out of Single loads.
 */
#include "platform/SceneManager.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace platform {

SceneManager::SceneManager()
    : _persistent(std::make_unique<Scene>(Scene::kPersistentBuildIndex, "DontDestroyOnLoad")) {
  // Set by hand, since this scene never passes through Activate, which marks the built ones.
  _persistent->_loaded = true;
}

SceneManager::~SceneManager() = default;

SceneManager& SceneManager::Current() {
  return Engine::Current().Scenes();
}

void SceneManager::Register(int buildIndex, std::string name, Builder builder, Preparer prepare) {
  _builders[buildIndex] = {std::move(name), std::move(builder)};
  if (prepare) {
    _preparers[buildIndex] = std::move(prepare);
  } else {
    // A preparer left from an earlier registration must not run for the new builder.
    _preparers.erase(buildIndex);
  }
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  if (!IsRegistered(buildIndex)) {
    Log::Line("[SceneManager] no scene has build index " + std::to_string(buildIndex) + "; nothing loaded");
    return nullptr;
  }
  auto async = std::make_shared<AsyncOperation>();
  _operations.push_back(Operation{true, buildIndex, mode, false, async});
  // Runs inside the request, after the operation is queued, so a load the preparer itself asks for
  // lines up behind this one.
  if (auto prepare = _preparers.find(buildIndex); prepare != _preparers.end()) prepare->second();
  return async;
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
  LoadSceneAsync(buildIndex, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
  // A load still in the queue counts too, since the unload takes its turn after it.
  bool queued = std::any_of(_operations.begin(), _operations.end(),
                            [&](const Operation& op) { return op.load && op.buildIndex == buildIndex; });
  if (!GetSceneByBuildIndex(buildIndex) && !queued) {
    Log::Line("[SceneManager] scene " + std::to_string(buildIndex) + " is not loaded; nothing unloaded");
    return nullptr;
  }
  auto async = std::make_shared<AsyncOperation>();
  _operations.push_back(Operation{false, buildIndex, LoadSceneMode::Additive, false, async});
  return async;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) const {
  // When an index is loaded twice, the earlier load is the one found.
  for (const auto& scene : _loaded) {
    if (scene->buildIndex() == buildIndex) return scene.get();
  }
  return nullptr;
}

Scene& SceneManager::GetActiveScene() {
  if (!_active) {
    if (_loaded.empty()) {
      _loaded.push_back(std::make_unique<Scene>(Scene::kUntitledBuildIndex, "Untitled"));
      _loaded.back()->_loaded = true;
    }
    _active = _loaded.front().get();
  }
  return *_active;
}

bool SceneManager::SetActiveScene(Scene& scene) {
  // Compared by address, so a scene outside _loaded, the persistent one included, is refused.
  for (const auto& loaded : _loaded) {
    if (loaded.get() == &scene) {
      _active = &scene;
      return true;
    }
  }
  return false;
}

Scene& SceneManager::TargetForNewObjects() {
  return _building ? *_building : GetActiveScene();
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
  GameObject& root = object.Root();
  if (root._scene == _persistent.get()) return;
  _persistent->Adopt(root._scene->Release(root));
}

void SceneManager::Update() {
  while (!_operations.empty()) {
    Operation& front = _operations.front();
    // Unloads run back to back: [unload 1, unload 2, load 3] is done in one call if 3 may
    // activate.
    if (!front.load) {
      Operation op = std::move(front);
      _operations.pop_front();
      // Looked up afresh, as a Single load ahead in the queue may have removed the scene already;
      // the handle finishes either way.
      if (Scene* scene = GetSceneByBuildIndex(op.buildIndex)) Unload(*scene);
      op.async->Finish();
      continue;
    }
    if (!front.read) {
      front.read = true;
      front.async->_progress = 0.9f;
    }
    // Holds up the whole queue: with [load 1, unload 2], scene 2 stays until load 1 is allowed.
    if (!front.async->allowSceneActivation()) return;
    // Out of the queue before anything runs: the new scene's Awake may queue further loads.
    Operation op = std::move(front);
    _operations.pop_front();
    Activate(op);
    // One activation a frame, as the loading screens expect to see each scene arrive.
    return;
  }
}

void SceneManager::Activate(Operation& op) {
  if (op.mode == LoadSceneMode::Single) {
    while (!_loaded.empty()) Unload(*_loaded.front());
  }
  auto& [name, builder] = _builders.at(op.buildIndex);
  _loaded.push_back(std::make_unique<Scene>(op.buildIndex, name));
  Scene& scene = *_loaded.back();
  // Saved and put back rather than set to null, so a build nested in another hands the target
  // back.
  Scene* outer = _building;
  _building = &scene;
  builder(scene);
  _building = outer;
  // Set before MarkLoaded and sceneLoaded, so code they run sees the new active scene. An Additive
  // load takes over only when there is none.
  if (op.mode == LoadSceneMode::Single || !_active) _active = &scene;
  scene.MarkLoaded();
  sceneLoaded.Raise(scene, op.mode);
  op.async->Finish();
}

void SceneManager::Unload(Scene& scene) {
  Engine& engine = Engine::Current();
  while (scene.RootCount() > 0) engine.DestroyNow(scene.Root(0));
  auto it = std::find_if(_loaded.begin(), _loaded.end(), [&](const auto& s) { return s.get() == &scene; });
  // Kept past the erase so that sceneUnloaded's listeners still get a live scene; it is freed on
  // return.
  std::unique_ptr<Scene> gone = std::move(*it);
  _loaded.erase(it);
  if (_active == &scene) _active = _loaded.empty() ? nullptr : _loaded.front().get();
  sceneUnloaded.Raise(*gone);
}

void SceneManager::UnloadEverything() {
  // Cleared first, so that no load queued so far can bring a scene back. Objects in the persistent
  // scene go last.
  _operations.clear();
  while (!_loaded.empty()) Unload(*_loaded.front());
  Engine& engine = Engine::Current();
  while (_persistent->RootCount() > 0) engine.DestroyNow(_persistent->Root(0));
}

}  // namespace platform
