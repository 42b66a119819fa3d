#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

class GameObject;

// Templates (prefabs): named factories that build an object tree. Instantiate runs one on a fresh
// root named after the template with "(Clone)" appended; nothing in the new tree wakes until the
// factory has finished, then the whole tree wakes at once, parent first. Main thread only.
class Templates {
 public:
  using Builder = std::function<void(GameObject& root)>;

  // A second registration under the same name replaces the first.
  static void Register(std::string name, Builder builder);
  static bool Has(std::string_view name);
  // nullptr, with a log line, when no template has that name. With a parent, the copy is its child;
  // otherwise a root of the scene that receives new objects.
  static GameObject* Instantiate(std::string_view name, GameObject* parent = nullptr);
};

}  // namespace platform
