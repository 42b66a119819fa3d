#pragma once

#include <map>
#include <string>
#include <string_view>

#include "foundation/SingletonObject.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"

namespace tessel {

// The holder objects that services are created under, and the registry of created services.
// Entries are handles: an entry whose object has been destroyed reads as absent.
class SingletonBase : public SingletonObject {
 public:
  // The holder object `name` (with "[KEEP]" appended when `keep`, and then kept across scene loads),
  // found by its lower-case name, else by exact name among the scene objects, else made.
  static platform::GameObject& FindAndCreateManager(std::string name, bool keep);

  // Lower-case holder name -> holder object.
  static std::map<std::string, platform::Handle<platform::GameObject>, std::less<>>& singletonManagerList();
  // Class name -> the service registered under it.
  static std::map<std::string, platform::Handle<SingletonBase>, std::less<>>& singletonObjectList();

  static constexpr std::string_view kHolderName = "SingletonManager";

 protected:
  // Registers this service under `className` unless a live one is registered there already.
  void RegisterService(const std::string& className);
};

}  // namespace tessel
