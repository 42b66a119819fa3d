#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "economy/SaveSlot.h"
#include "foundation/ISaveable.h"
#include "foundation/ParcelSave.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/Event.h"
#include "progression/Parcel.h"

namespace brickvale {

// The four parcel slots: reward boxes that arrive as special deliveries, take hours to unlock (only
// one at a time), can be shortened by rewarded advertisements or finished with gold, and are opened
// for money, gold, epic research and profit boosts. Parcels are permanent.
class ParcelManager : public platform::Component, public ISaveable {
 public:
  static inline ParcelManager* Instance = nullptr;
  static constexpr int32_t kSlots = 4;
  // A parcel arrived in a slot; the badge of the parcels button follows.
  static inline platform::Event<> OnParcelGiven;

  // The saved slots, in slot order. Its own type so that a slot with a type or status no parcel has
  // can be read as Empty or Locked instead of spoiling the whole list.
  struct SavedSlots {
    std::vector<ParcelSave> slots;
  };

  // What acting on a slot did (the slot element's confirm).
  enum class SlotAction { Opened, StartedUnlocking, Bought, NotEnoughGold, Nothing };

  ParcelManager();

  // Exactly kSlots after load.
  std::vector<Parcel> Parcels;
  int32_t OpenedParcels = 0;

  // A new random parcel in the first empty slot, and OnParcelGiven raised; false (the parcel lost)
  // when every slot is taken.
  bool GiveParcel();
  // The rarity of a whole-number draw r in 0..10: 0–6 Common, 7–9 Rare, 10 Epic (odds 7 : 3 : 1).
  static ParcelType TypeOfDraw(int r);
  bool AnySlotEmpty() const;
  // No parcel is unlocking now.
  bool CanStartUnlocking() const;
  // Gives the parcel's reward, announces it on the message card and empties the slot. False, changing
  // nothing, for an empty slot or a parcel not yet unlocked.
  bool OpenParcel(Parcel& parcel);
  // Unlocks for gold at InstantBuyPrice; false, changing nothing, when gold is short (or the slot is
  // empty or already unlocked). The parcel still has to be opened.
  bool InstantOpenParcel(Parcel& parcel);
  // The slot rule: open an unlocked parcel, else start unlocking when nothing else is, else buy it.
  SlotAction ActOnSlot(Parcel& parcel);
  // Whether an advertisement reduction is offered: unlocking, fewer than two reductions so far, and a
  // rewarded video ready.
  bool CanReduce(const Parcel& parcel) const;
  // Shows a rewarded video for the parcel of that slot and, once it was watched to the end, takes
  // ReduceTime off and says so; a video not finished shows "Error! Ad not finished" and changes
  // nothing. False, with nothing shown, when no reduction is offered.
  bool ReduceWithAdvertisement(int32_t slot);

  // The picture of the slot by type and refreshed status; the clock for an empty slot.
  std::string ImageByParcel(Parcel& parcel) const;
  platform::Color ColorByParcel(const Parcel& parcel) const;

  // Rebuilds the slots from saved ones: the first kSlots kept, empty ones added up to kSlots, a start
  // later than `now` brought back to `now`, a negative Reduces taken as 0.
  void SetUpParcels(const std::vector<ParcelSave>& saved, platform::DateTime now);

  SavedProperties& GetSavedProperties() override { return _saved; }
  void OnSaveLoaded() override;

 protected:
  void Awake() override { Instance = this; }
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }

 private:
  SaveSlot<SavedSlots> _parcelSave;
  SavedProperties _saved;
};

}  // namespace brickvale
