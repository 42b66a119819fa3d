#pragma once

#include <cstdint>

#include "platform/Task.h"
#include "ui/panels/PanelBase.h"

namespace brickvale {

// The four parcel slots as cells (ParcelElement). While it is hidden it watches the slots once a
// second and raises the parcels button's badge when an unlocking has finished.
class ParcelsPanel : public PanelBase {
 public:
  static inline ParcelsPanel* Instance = nullptr;

  // Opens the panel when it is closed and leaves it open otherwise: after acting on a parcel the
  // player is back on the slots, whichever panel the action came from. The open button still toggles
  // it through Show.
  void Open();
  // The slot rule on slot `slot` (open, start unlocking, or buy with gold), then the panel; gold too
  // short for the price brings up the SORRY pop-up over it.
  void OpenResponse(int32_t slot);
  // Slides out; the badge is cleared once every slot is empty, as there is nothing left to come back for.
  void Hide() override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  platform::Task WatchUnlocking();

  // An unlocking was seen (or the watch has just begun) and its end has not been announced yet.
  bool _awaitingUnlock = true;
};

}  // namespace brickvale
