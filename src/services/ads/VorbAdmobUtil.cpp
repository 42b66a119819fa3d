/*
 * Makes the ad manager when this service initializes, through VornAdmobManager::NewAndInitialize,
 * which returns the manager already there if one exists.
 */
#include "services/ads/VorbAdmobUtil.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Templates.h"
#include "services/ads/VornAdmobManager.h"

namespace brickvale {

void VorbAdmobUtil::RegisterTemplate() {
  platform::Templates::Register(kClassName,
                                [](platform::GameObject& root) { root.AddComponent<VorbAdmobUtil>(); });
}

bool VorbAdmobUtil::OnInitialize() {
  // A null manager is only logged; OnInitialize still returns true.
  if (!VornAdmobManager::NewAndInitialize())
    platform::Log::Line("[VornAdmob] New and initialize VornAdmobManager error.");
  platform::Log::Line("[VornAdmobUtil] initialize Ended.");
  return true;
}

}  // namespace brickvale
