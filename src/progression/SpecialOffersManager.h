#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/ISaveable.h"
#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/Event.h"
#include "platform/Task.h"

namespace brickvale {

// The one timed store offer. Once the player has left the very first phase of the game (a later city,
// a prestige, or an income of 300 a second) the starter pack becomes the current offer for 12 hours;
// it is set once for the whole game and never replaced. What an offer holds and how it is paid belong
// to the store and the offers panel. All state is Permanent.
class SpecialOffersManager : public platform::Component, public ISaveable {
 public:
  static inline SpecialOffersManager* Instance = nullptr;
  // The current offer was set, and once the manager has started; the offer button listens.
  static inline platform::Event<> OnCurrentOfferChanged;

  static constexpr std::string_view STARTER_PACK_ID = "STARTER_PACK";
  static constexpr double kStarterPackIncome = 300.0;  // base income a second that ends the first phase
  static constexpr int kOfferHours = 12;

  SpecialOffersManager();

  // Ids of the offers bought; the store flow records them.
  std::vector<std::string> SpecialOffersBought;
  // The current offer; empty while none is set.
  std::string CurrentOfferId;
  // Despite its name, the moment the current offer ends (game clock, UTC).
  platform::DateTime CurrentOfferStart;

  bool IsOfferBoughtAlready(std::string_view id) const;
  // Makes the starter pack the current offer, ending 12 hours from now, unless an offer is set.
  void SetCurrentOffer();

  SavedProperties& GetSavedProperties() override { return _saved; }
  void OnSaveLoaded() override {}

 protected:
  void Awake() override { Instance = this; }
  void Start() override;
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }

 private:
  // Whether the player has left the first phase of the game.
  static bool FirstPhaseOver();
  platform::Task OfferCheck();

  SavedProperties _saved;
};

}  // namespace brickvale
