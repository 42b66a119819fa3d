#pragma once

#include <cstdint>
#include <string_view>

#include "economy/ItemType.h"
#include "foundation/ISaveable.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace brickvale {

// The premium currency: a whole number that survives cities and prestiges.
class GoldManager : public platform::Component, public ISaveable {
 public:
  static inline GoldManager* instance = nullptr;
  static inline platform::Event<> OnGoldChanged;

  GoldManager();

  // Writing it directly raises no event.
  int32_t Gold = 0;

  // Gold += amount, held at the int32 maximum; then OnGoldChanged. The item describes the
  // transaction for analytics and is not recorded here.
  void GiveGold(int32_t amount, ItemType itemType, std::string_view itemId);
  // Gold −= amount, with no check and no floor: buyers check Gold first. Then OnGoldChanged.
  void SubstractGold(int32_t amount, ItemType itemType, std::string_view itemId);

  SavedProperties& GetSavedProperties() override { return _saved; }
  void OnSaveLoaded() override {}

 protected:
  void Awake() override { instance = this; }
  // Every label shows the restored amount.
  void Start() override { OnGoldChanged.Raise(); }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }

 private:
  SavedProperties _saved;
};

}  // namespace brickvale
