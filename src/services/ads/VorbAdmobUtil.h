#pragma once

#include "foundation/SingletonDynamicManager.h"

namespace brickvale {

// The small service that makes the ad manager at start-up, itself made from its template by the
// application service and kept for the run.
class VorbAdmobUtil : public tessel::SingletonDynamicManager<VorbAdmobUtil> {
 public:
  static constexpr const char* kClassName = "VorbAdmobUtil";

  // Registers the template the service is made from.
  static void RegisterTemplate();

 protected:
  bool OnInitialize() override;
};

}  // namespace brickvale
