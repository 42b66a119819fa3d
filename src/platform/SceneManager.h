#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/AsyncOperation.h"
#include "platform/Event.h"
#include "platform/Scene.h"

namespace platform {

class GameObject;

enum class LoadSceneMode { Single, Additive };

// Scenes by build index, each made by a registered builder. Loads and unloads are queued and run one
// after another at the start of frames: a load reads its scene in the frame after the request
// (progress 0.9), then waits there until activation is allowed; a later request waits behind it.
// Activation runs the builder, wakes the new objects and raises sceneLoaded. A Single load first
// unloads every loaded scene but the persistent one. A scene may also have a preparer, run when its
// load is asked for: it can start work on another thread that the builder then collects, so that the
// frames before the activation (a loading screen's) carry it. Main thread only.
class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  using Preparer = std::function<void()>;

  SceneManager();
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  // The running engine's scene manager.
  static SceneManager& Current();

  void Register(int buildIndex, std::string name, Builder builder, Preparer prepare = {});
  bool IsRegistered(int buildIndex) const { return _builders.contains(buildIndex); }

  // nullptr, with a log line, for an index nothing was registered under.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  // The same without a handle: the scene is there from the start of the next frame.
  void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  // nullptr, with a log line, when no scene with that index is loaded or queued.
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);

  // Loaded scenes, in load order, without the persistent scene.
  size_t sceneCount() const { return _loaded.size(); }
  Scene& GetSceneAt(size_t index) const { return *_loaded[index]; }
  Scene* GetSceneByBuildIndex(int buildIndex) const;
  // The scene new objects go to. When no scene is loaded an empty "Untitled" one is made.
  Scene& GetActiveScene();
  bool SetActiveScene(Scene& scene);
  Scene& PersistentScene() { return *_persistent; }

  // Moves the object's root into the persistent scene, where no load or unload reaches it.
  void DontDestroyOnLoad(GameObject& object);

  Event<Scene&, LoadSceneMode> sceneLoaded;
  Event<Scene&> sceneUnloaded;

  // Engine side: progress the queued operations; called at the start of every frame.
  void Update();
  // Engine side: where a new root object goes (the scene being built, else the active scene).
  Scene& TargetForNewObjects();
  // Engine side: destroy every scene, the persistent one included.
  void UnloadEverything();

 private:
  struct Operation {
    bool load;
    int buildIndex;
    LoadSceneMode mode;
    bool read = false;
    std::shared_ptr<AsyncOperation> async;
  };

  void Activate(Operation& op);
  void Unload(Scene& scene);

  std::map<int, std::pair<std::string, Builder>> _builders;
  std::map<int, Preparer> _preparers;
  std::vector<std::unique_ptr<Scene>> _loaded;
  std::unique_ptr<Scene> _persistent;
  std::deque<Operation> _operations;
  Scene* _active = nullptr;
  Scene* _building = nullptr;
};

}  // namespace platform
