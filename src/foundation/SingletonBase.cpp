/*
 * Keeps two program-wide registries of handles, one for holder objects and one for services, and
 * finds or makes the holders. Both are function statics, built on first use, so callers need no
 * set-up order.
 */
#include "foundation/SingletonBase.h"

#include <algorithm>
#include <cctype>

#include "platform/SceneManager.h"

namespace tessel {
namespace {

std::string Lower(std::string text) {
  // The unsigned char parameter matters: std::tolower is undefined for negative values other than
  // EOF.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace

std::map<std::string, platform::Handle<platform::GameObject>, std::less<>>&
SingletonBase::singletonManagerList() {
  static std::map<std::string, platform::Handle<platform::GameObject>, std::less<>> list;
  return list;
}

std::map<std::string, platform::Handle<SingletonBase>, std::less<>>& SingletonBase::singletonObjectList() {
  static std::map<std::string, platform::Handle<SingletonBase>, std::less<>> list;
  return list;
}

void SingletonBase::RegisterService(const std::string& className) {
  auto& registered = singletonObjectList();
  if (auto it = registered.find(className); it == registered.end() || !it->second) {
    registered[className] = platform::Handle<SingletonBase>(this);
  }
}

platform::GameObject& SingletonBase::FindAndCreateManager(std::string name, bool keep) {
  if (keep) name += "[KEEP]";
  // The suffix is part of the key, so "singletonmanager" and "singletonmanager[keep]" are separate
  // holders.
  std::string key = Lower(name);
  auto& holders = singletonManagerList();
  if (auto it = holders.find(key); it != holders.end()) {
    if (platform::GameObject* holder = it->second.Get()) return *holder;
    holders.erase(it);
  }
  platform::GameObject* holder = platform::GameObject::Find(name);
  if (!holder) {
    holder = &platform::GameObject::Create(name);
    // Only a holder made here is marked to survive scene loads; one found by name is left as it
    // is.
    if (keep) platform::SceneManager::Current().DontDestroyOnLoad(*holder);
  }
  holders[key] = *holder;
  if (!holder->activeSelf()) holder->SetActive(true);
  return *holder;
}

}  // namespace tessel
