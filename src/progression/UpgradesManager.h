#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "economy/ResearchVariables.h"
#include "economy/SaveSlot.h"
#include "foundation/ISaveable.h"
#include "foundation/KeyIntPair.h"
#include "foundation/MyDouble.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "progression/ReferenceValue.h"
#include "progression/S_Upgrade.h"
#include "progression/Upgrade.h"

namespace brickvale {

// Research: the common researches (bought with the city's money, in tiers, lost when the city
// changes) and the epic ones (granted by parcels and daily rewards, permanent), and the 32 economy
// variables they raise. The economy reads the variables by name at the moment of use. After any
// change of level every variable is set back to its base and every research applied again: epic
// researches first, then common ones, each list in data order. The variables themselves are the
// economy's table, which this manager writes and publishes.
class UpgradesManager : public platform::Component, public ISaveable, public ResearchVariables {
 public:
  static inline UpgradesManager* instance = nullptr;
  // A level was bought or granted.
  static inline platform::Event<> OnUpgrade;

  UpgradesManager();

  // The variable of that code (the three read as increases included).
  MyDouble& Variable(ReferenceValue value);
  MyDouble& ReferenceFromSU(const S_Upgrade& su) { return Variable(su.RefValue); }

  std::vector<Upgrade> Upgrades;      // common, in data order
  std::vector<Upgrade> EpicUpgrades;  // in data order
  // Tier → common researches needed in this city before it opens, in data order.
  std::vector<std::pair<int32_t, int32_t>> TiersMinimumResearch;
  int32_t CommonUpgradesDone = 0;  // sum of the common levels in this city
  int32_t LifetimeCommonUpgrades = 0;

  // The common researches of the open tiers, in data order; a fresh list each call.
  std::vector<Upgrade*> UpgradesAvailable();
  // The tiers (in the map's order) whose minimum CommonUpgradesDone has reached.
  std::vector<int32_t> AvailableTiers() const;
  int32_t EpicUpgradesDone() const;
  int32_t AllUpgradesDone() const;
  // The tier's threshold itself (0 for a tier without one); -1 before the tiers are known.
  int32_t ResearchesNeededToUnlockTier(int32_t number) const;
  bool CanUpgradeCommon(const Upgrade& upgrade) const;
  bool CanUpgradeEpic(const Upgrade& upgrade) const;
  // Buys one common level with the city's money; refused (with the refusal sound) when unaffordable
  // or the tier is closed, and ignored at the maximum level.
  void UpgradeCommon(Upgrade& upgrade);
  // Grants one epic level; gold is compared, never spent.
  void UpgradeEpic(Upgrade& upgrade);
  // Buys one epic level for its gold price, UpgradeCost rounded up; false (with the refusal sound)
  // when the gold is short, at the maximum level, or for a research without a price: those are only
  // found in parcels, and a tap must not give away what the panel shows a price for.
  bool BuyEpic(Upgrade& upgrade);
  int32_t UpgradesCountByTier(int32_t tier) const;
  int32_t UpgradesDoneCountByTier(int32_t tier) const;
  // The icon of the first record with that id; empty when there is none.
  std::string IconByUpgrade(int32_t id, bool isEpic) const;
  // The research with that id, or nullptr.
  Upgrade* CommonUpgradeById(int32_t id);
  Upgrade* EpicUpgradeById(int32_t id);

  // Every variable back to its base value.
  void UpgradeVariablesSetUp();
  // Every research applied, epic first; then the cost factors are kept at 0.01 or more, so that no
  // reduction can make a price free or negative.
  void ApplyUpgrades();
  void CalculateMultipliers();
  void SetUpUpgrades();
  void SetUpEpicUpgrades();
  // Applies saved levels: pairs with a level of 0 or less or an unknown id are skipped, a repeated id
  // takes its last level, and CommonUpgradesDone becomes the sum of the final common levels. Levels
  // are not clamped to MaxLevel.
  void SetUpUpgrades(const std::vector<KeyIntPair>& commonUpgrades,
                     const std::vector<KeyIntPair>& epicUpgrades);
  void FireOnUpgrade() { OnUpgrade.Raise(); }

  SavedProperties& GetSavedProperties() override { return _saved; }
  void OnSaveLoaded() override;

  // The smallest value a cost factor can reach through reductions.
  static constexpr double kMinimumCostFactor = 0.01;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  int32_t TierMinimum(int32_t tier) const;
  platform::Task FirstResearchReminder();

  std::vector<S_Upgrade> _upgradesData;
  std::vector<S_Upgrade> _epicUpgradesData;
  bool _tiersBuilt = false;
  SaveSlot<std::vector<KeyIntPair>> _commonUpgradesSave;
  SaveSlot<std::vector<KeyIntPair>> _epicUpgradesSave;
  SavedProperties _saved;
};

}  // namespace brickvale
