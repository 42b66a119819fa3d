#pragma once

#include "foundation/ApplicationT.h"

namespace brickvale {

// The application service, started by GameInit and kept for the whole run. Its pre-initialise phase
// starts the device information and the analytics; the game reaches the advertisements through
// IAdvertisementService.
class ApplicationManager : public tessel::ApplicationT<ApplicationManager> {
 public:
  static constexpr const char* kClassName = "ApplicationManager";

 protected:
  bool OnPreInitialize() override;
  bool OnInitialize() override;
};

}  // namespace brickvale
