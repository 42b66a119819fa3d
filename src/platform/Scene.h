#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

class GameObject;

// A loaded scene: its root objects, owned. Build index -1 is the persistent scene that holds the
// objects kept across loads.
class Scene {
 public:
  static constexpr int kPersistentBuildIndex = -1;
  // The empty scene that exists when nothing has been loaded yet.
  static constexpr int kUntitledBuildIndex = -2;

  Scene(int buildIndex, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  int buildIndex() const { return _buildIndex; }
  const std::string& name() const { return _name; }
  // True once the scene's builder has run and its objects are awake.
  bool isLoaded() const { return _loaded; }

  GameObject& CreateObject(std::string name);
  size_t RootCount() const { return _roots.size(); }
  GameObject& Root(size_t index) const { return *_roots[index]; }

 private:
  friend class GameObject;
  friend class SceneManager;
  friend class Engine;

  friend class Templates;

  GameObject& CreateObject(std::string name, bool constructing);
  void Adopt(std::unique_ptr<GameObject> root);
  std::unique_ptr<GameObject> Release(GameObject& root);
  void MarkLoaded();

  int _buildIndex;
  std::string _name;
  std::vector<std::unique_ptr<GameObject>> _roots;
  bool _loaded = false;
};

}  // namespace platform
