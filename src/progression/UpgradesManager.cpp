/*
 * Owns the common and epic researches and the variables they change. Loading a save builds both
 * lists from the design data, restores the levels and works out the variables; a purchase raises
 * one level and works them out again from their base values. CommonUpgradesDone, the sum of the
 * common levels, opens the tiers and must stay in step with the levels. A separate coroutine
 * reminds a new player of research.
 */
#include "progression/UpgradesManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "economy/AssetRegistry.h"
#include "economy/CityManager.h"
#include "economy/Counters.h"
#include "economy/GameManager.h"
#include "economy/GoldManager.h"
#include "economy/NotificationsManager.h"
#include "platform/TaskWaits.h"
#include "progression/EpicUpgradesData.h"
#include "progression/MissionsManager.h"
#include "progression/PrestidgeManager.h"
#include "progression/TutorialPanels.h"
#include "progression/UpgradesData.h"
#include "services/audio/SfxManager.h"

namespace brickvale {
namespace {

// The variables in code order.
constexpr std::array<MyDouble UpgradesManager::*, ReferenceValues::kCount> kVariables{
    &UpgradesManager::C_PurchaseValueIncreased,
    &UpgradesManager::C_PurchaseValueMultiply,
    &UpgradesManager::C_PurchaseInterval,
    &UpgradesManager::C_RefillRateIncreased,
    &UpgradesManager::C_HousesCapacityIncreased,
    &UpgradesManager::C_BusinessesCapacityIncreased,
    &UpgradesManager::C_VehiclesCapacityIncreased,
    &UpgradesManager::C_BirthsPerHouse,
    &UpgradesManager::C_PromotionCapacity,
    &UpgradesManager::C_BonusPerRunningPercent,
    &UpgradesManager::C_BonusPerRunningMax,
    &UpgradesManager::E_HoldPromotionPerSec,
    &UpgradesManager::E_RefillRateIncreased,
    &UpgradesManager::E_BirthRateIncreased,
    &UpgradesManager::E_DoublerTimeIncreased,
    &UpgradesManager::E_HouseCostReduced,
    &UpgradesManager::E_BusinessCostReduced,
    &UpgradesManager::E_VehicleCostReduced,
    &UpgradesManager::E_ResearchCostReduced,
    nullptr,  // E_OfflineQualityIncreased: private, see Variable
    &UpgradesManager::E_OfflineTimeIncreased,
    &UpgradesManager::E_PackagesRewardIncreased,
    &UpgradesManager::E_CityValueIncreased,
    &UpgradesManager::E_ParcelsUnlockTimeDecreased,
    &UpgradesManager::E_MultipliersTimeIncreased,
    &UpgradesManager::E_PrestigeBonusIncreased,
    &UpgradesManager::E_BonusPerRunningPercent,
    &UpgradesManager::E_BonusPerRunningMax,
    nullptr,  // E_FullHousesBirths
    nullptr,  // E_BirthsWhileAway
    &UpgradesManager::E_CityValuation,
    &UpgradesManager::E_MorePrestigeWhenPrestige,
};

// Factors that reductions lower: prices, and the unlock time of parcels.
constexpr std::array<ReferenceValue, 5> kReducedFactors{
    ReferenceValue::E_HouseCostReduced, ReferenceValue::E_BusinessCostReduced,
    ReferenceValue::E_VehicleCostReduced, ReferenceValue::E_ResearchCostReduced,
    ReferenceValue::E_ParcelsUnlockTimeDecreased};

// Level 0 is written too; restoring skips such pairs, as freshly built researches already start
// there.
std::vector<KeyIntPair> LevelsOf(const std::vector<Upgrade>& upgrades) {
  std::vector<KeyIntPair> pairs;
  pairs.reserve(upgrades.size());
  for (const Upgrade& upgrade : upgrades) pairs.push_back({upgrade.ID, upgrade.Level});
  return pairs;
}

// Each research keeps a pointer to one of the manager's variables, so the manager must stay in
// place while the list lives. Levels start at 0 and are restored afterwards.
std::vector<Upgrade> Build(const std::vector<S_Upgrade>& records, UpgradesManager& manager) {
  std::vector<Upgrade> upgrades;
  upgrades.reserve(records.size());
  for (const S_Upgrade& su : records) {
    upgrades.emplace_back(su.ID, su.DisplayOrder, su.Name, su.Description, manager.ReferenceFromSU(su),
                          su.UpgradeType, su.IncreaseBy, su.MaxLevel, su.BaseCost, su.CostMultiplier, su.Tier,
                          std::string(), su.Suffix);
  }
  return upgrades;
}

// The pointer goes stale when the list is rebuilt by a load.
Upgrade* FindById(std::vector<Upgrade>& upgrades, int32_t id) {
  for (Upgrade& upgrade : upgrades) {
    if (upgrade.ID == id) return &upgrade;
  }
  return nullptr;
}

// Takes a pointer to the sound member, so a caller can name a sound without checking that
// SfxManager exists; without it the call is silent.
void Play(SfxManager::SfxSound SfxManager::*sound) {
  if (SfxManager::Instance) (SfxManager::Instance->*sound).Play();
}

}  // namespace

// The lambdas collect the levels when called, so they reflect the lists as they are then. Common
// levels are stored under "City", while epic levels and the lifetime count are "Permanent".
UpgradesManager::UpgradesManager()
    : _commonUpgradesSave([this] { return LevelsOf(Upgrades); }),
      _epicUpgradesSave([this] { return LevelsOf(EpicUpgrades); }) {
  _saved.Add("CommonUpgradesSave", "City", _commonUpgradesSave);
  _saved.Add("EpicUpgradesSave", "Permanent", _epicUpgradesSave);
  _saved.Add("LifetimeCommonUpgrades", "Permanent", LifetimeCommonUpgrades,
             std::function<bool(const int32_t&)>(SavedProperties::NonNegativeInt));
}

void UpgradesManager::Awake() {
  instance = this;
  ResearchVariables::instance = this;
}

// Each pointer is cleared only if it still names this object, so destroying an old manager does
// not unregister a newer one.
void UpgradesManager::OnDestroy() {
  if (instance == this) instance = nullptr;
  if (ResearchVariables::instance == this) ResearchVariables::instance = nullptr;
}

void UpgradesManager::Start() {
  StartCoroutine(FirstResearchReminder());
}

// The three private variables are null in the table and must be handled before the default case,
// which would otherwise dereference a null member pointer. The value must be a defined code, as
// the index is not checked.
MyDouble& UpgradesManager::Variable(ReferenceValue value) {
  switch (value) {
    case ReferenceValue::E_OfflineQualityIncreased:
      return _e_OfflineQualityIncreased;
    case ReferenceValue::E_FullHousesBirths:
      return _e_FullHousesBirths;
    case ReferenceValue::E_BirthsWhileAway:
      return _e_BirthsWhileAway;
    default:
      return this->*kVariables[static_cast<size_t>(value)];
  }
}

void UpgradesManager::UpgradeVariablesSetUp() {
  for (int code = 0; code < ReferenceValues::kCount; ++code) {
    auto value = static_cast<ReferenceValue>(code);
    Variable(value).Value = ReferenceValues::Base(value);
  }
}

// Expects the variables at their base values, because every effect builds on the current one. A
// variable touched by both lists takes the epic effects first.
void UpgradesManager::ApplyUpgrades() {
  for (const Upgrade& upgrade : EpicUpgrades) upgrade.ApplyUpgrade();
  for (const Upgrade& upgrade : Upgrades) upgrade.ApplyUpgrade();
  for (ReferenceValue factor : kReducedFactors) {
    double& value = Variable(factor).Value;
    // The floor comes after all researches, because reductions add up: 20 levels of 5% would bring
    // a factor from 1 to 0. Clamping between researches could change the result where a later one
    // raises the factor.
    value = std::max(value, kMinimumCostFactor);
  }
}

void UpgradesManager::CalculateMultipliers() {
  UpgradeVariablesSetUp();
  ApplyUpgrades();
}

// Replaces the list with researches at level 0, so saved levels have to be applied again
// afterwards. The records are kept as well, because IconByUpgrade reads the icons from them.
void UpgradesManager::SetUpUpgrades() {
  const auto& data = AssetRegistry::Load<UpgradesData>(UpgradesData::kResourceName);
  _upgradesData = data.upgradesData;
  Upgrades = Build(_upgradesData, *this);
  TiersMinimumResearch.clear();
  for (const KeyIntPair& tier : data.minimumResearchesPerTiers)
    TiersMinimumResearch.emplace_back(tier.Key, tier.Value);
  _tiersBuilt = true;
}

void UpgradesManager::SetUpEpicUpgrades() {
  _epicUpgradesData = AssetRegistry::Load<EpicUpgradesData>(EpicUpgradesData::kResourceName).upgradesData;
  EpicUpgrades = Build(_epicUpgradesData, *this);
}

// Expects both lists to be built. Ids that no longer exist in the data are ignored, and the last
// positive level wins when an id repeats.
void UpgradesManager::SetUpUpgrades(const std::vector<KeyIntPair>& commonUpgrades,
                                    const std::vector<KeyIntPair>& epicUpgrades) {
  for (const KeyIntPair& pair : commonUpgrades) {
    if (pair.Value <= 0) continue;
    if (Upgrade* upgrade = FindById(Upgrades, pair.Key)) upgrade->SetLevel(pair.Value);
  }
  for (const KeyIntPair& pair : epicUpgrades) {
    if (pair.Value <= 0) continue;
    if (Upgrade* upgrade = FindById(EpicUpgrades, pair.Key)) upgrade->SetLevel(pair.Value);
  }
  // Summed from the final levels, so a repeated pair cannot count twice towards the tiers.
  CommonUpgradesDone = 0;
  for (const Upgrade& upgrade : Upgrades)
    CommonUpgradesDone = Counters::Add(CommonUpgradesDone, upgrade.Level);
}

// The lists must exist before the levels can be restored, and the levels must be in place before
// the effects are applied. The variables are reset right before ApplyUpgrades so that the effects
// start from the base values.
void UpgradesManager::OnSaveLoaded() {
  UpgradeVariablesSetUp();
  SetUpUpgrades();
  SetUpEpicUpgrades();
  SetUpUpgrades(_commonUpgradesSave.pending, _epicUpgradesSave.pending);
  UpgradeVariablesSetUp();
  ApplyUpgrades();
}

// Looks only at the tiers: researches at their maximum level or too dear for the player are
// included, while one whose tier is not listed is left out.
std::vector<Upgrade*> UpgradesManager::UpgradesAvailable() {
  const std::vector<int32_t> tiers = AvailableTiers();
  std::vector<Upgrade*> available;
  for (Upgrade& upgrade : Upgrades) {
    if (std::find(tiers.begin(), tiers.end(), upgrade.Tier) != tiers.end()) available.push_back(&upgrade);
  }
  return available;
}

std::vector<int32_t> UpgradesManager::AvailableTiers() const {
  std::vector<int32_t> tiers;
  for (const auto& [tier, minimum] : TiersMinimumResearch) {
    // Reaching the minimum is enough: with a minimum of 10, the tier opens at the tenth level, and
    // repeated levels of one research count.
    if (minimum <= CommonUpgradesDone) tiers.push_back(tier);
  }
  return tiers;
}

int32_t UpgradesManager::EpicUpgradesDone() const {
  int32_t done = 0;
  for (const Upgrade& upgrade : EpicUpgrades) done = Counters::Add(done, upgrade.Level);
  return done;
}

int32_t UpgradesManager::AllUpgradesDone() const {
  return Counters::Add(CommonUpgradesDone, EpicUpgradesDone());
}

int32_t UpgradesManager::TierMinimum(int32_t tier) const {
  for (const auto& [number, minimum] : TiersMinimumResearch) {
    if (number == tier) return minimum;
  }
  return 0;
}

// Returns the tier's whole minimum, not what is still missing. -1 means the tiers are not built
// yet, which sets it apart from 0, a tier without a requirement.
int32_t UpgradesManager::ResearchesNeededToUnlockTier(int32_t number) const {
  if (!_tiersBuilt) return -1;
  return std::max(TierMinimum(number), 0);
}

bool UpgradesManager::CanUpgradeCommon(const Upgrade& upgrade) const {
  return GameManager::instance->Money >= upgrade.UpgradeCostReduced() && upgrade.Level < upgrade.MaxLevel &&
         CommonUpgradesDone >= TierMinimum(upgrade.Tier);
}

bool UpgradesManager::CanUpgradeEpic(const Upgrade& upgrade) const {
  return upgrade.UpgradeCost() <= GoldManager::instance->Gold && upgrade.Level < upgrade.MaxLevel;
}

// At the maximum level nothing happens, not even a sound; too little money or a closed tier plays
// the refusal sound.
void UpgradesManager::UpgradeCommon(Upgrade& upgrade) {
  if (upgrade.Level >= upgrade.MaxLevel) return;
  // Taken before LevelUp, since the price depends on the level and would otherwise be that of the
  // next one.
  const double price = upgrade.UpgradeCostReduced();
  if (GameManager::instance->Money < price || CommonUpgradesDone < TierMinimum(upgrade.Tier)) {
    Play(&SfxManager::UIResearchUnable);
    return;
  }
  GameManager::instance->SubstractMoney(price);
  upgrade.LevelUp();
  CommonUpgradesDone = Counters::Add(CommonUpgradesDone, 1);
  LifetimeCommonUpgrades = Counters::Add(LifetimeCommonUpgrades, 1);
  // The level and both counters are already raised here, but the variables are worked out only by
  // the next call.
  FireOnUpgrade();
  CalculateMultipliers();
  Play(&SfxManager::UIResearch);
}

// Checks that the gold covers the cost but takes none; BuyEpic does the payment.
void UpgradesManager::UpgradeEpic(Upgrade& upgrade) {
  if (upgrade.Level >= upgrade.MaxLevel) return;
  if (upgrade.UpgradeCost() > GoldManager::instance->Gold) {
    Play(&SfxManager::UIResearchUnable);
    return;
  }
  upgrade.LevelUp();
  FireOnUpgrade();
  CalculateMultipliers();
  Play(&SfxManager::UIResearch);
}

bool UpgradesManager::BuyEpic(Upgrade& upgrade) {
  // Gold is paid in whole units, so a cost of 10.2 becomes 11.
  const double cost = std::ceil(upgrade.UpgradeCost());
  // Refuses a price below 1 and one that does not fit int32, which keeps the cast below defined.
  // NaN fails the comparison and is refused too.
  const bool priced = cost >= 1.0 && cost <= static_cast<double>(std::numeric_limits<int32_t>::max());
  // UpgradeEpic reports no result, so its conditions are tested here first, against the rounded-up
  // cost; otherwise gold could be taken without a level being granted.
  if (!priced || upgrade.Level >= upgrade.MaxLevel || cost > GoldManager::instance->Gold) {
    Play(&SfxManager::UIResearchUnable);
    return false;
  }
  // Fixed before the grant, because the higher level raises what UpgradeCost returns whenever the
  // multiplier is above 1.
  const auto price = static_cast<int32_t>(cost);
  // The grant first, while the gold still covers its check; then the gold it cost.
  UpgradeEpic(upgrade);
  GoldManager::instance->SubstractGold(price, ItemType::Research, upgrade.Name);
  return true;
}

int32_t UpgradesManager::UpgradesCountByTier(int32_t tier) const {
  return static_cast<int32_t>(std::count_if(Upgrades.begin(), Upgrades.end(),
                                            [tier](const Upgrade& upgrade) { return upgrade.Tier == tier; }));
}

// Counts researches at their maximum level, not levels gained, so it can be compared with
// UpgradesCountByTier.
int32_t UpgradesManager::UpgradesDoneCountByTier(int32_t tier) const {
  return static_cast<int32_t>(std::count_if(Upgrades.begin(), Upgrades.end(), [tier](const Upgrade& upgrade) {
    return upgrade.Tier == tier && upgrade.Level >= upgrade.MaxLevel;
  }));
}

std::string UpgradesManager::IconByUpgrade(int32_t id, bool isEpic) const {
  for (const S_Upgrade& su : isEpic ? _epicUpgradesData : _upgradesData) {
    if (su.ID == id) return su.Icon;
  }
  return {};
}

Upgrade* UpgradesManager::CommonUpgradeById(int32_t id) {
  return FindById(Upgrades, id);
}

Upgrade* UpgradesManager::EpicUpgradeById(int32_t id) {
  return FindById(EpicUpgrades, id);
}

// Runs in stages: wait for the research mission, then for the mission panel to open and close,
// then remind. It ends at once outside city 0 or after a prestige, and both managers must exist
// when it begins.
platform::Task UpgradesManager::FirstResearchReminder() {
  if (CityManager::instance->CurrentCityID() != 0 || PrestidgeManager::instance->Prestiges > 0) co_return;
  while (true) {
    // Epic levels count as well, so any research done makes the reminder pointless.
    if (AllUpgradesDone() > 0) co_return;
    const MissionsManager* missions = MissionsManager::instance;
    if (missions && missions->CurrentMissionType == MissionType::Research) break;
    co_await platform::WaitForSeconds(2.0);
  }
  // A missing tutorial or an empty handle counts as closed, so the second wait below also ends if
  // the panel disappears.
  auto panelActive = [] {
    const TutorialPanels* tutorial = TutorialPanels::instance;
    return tutorial && tutorial->MissionPanel && tutorial->MissionPanel->activeInHierarchy();
  };
  // Polled a frame at a time: with GCC 12, a WaitUntil whose condition owns state has been seen to
  // free that state twice.
  while (!panelActive()) co_await platform::NextFrame();
  while (panelActive()) co_await platform::NextFrame();
  // Checked again because the player may have done a research while the panel was awaited.
  if (AllUpgradesDone() <= 0 && NotificationsManager::Instance) {
    NotificationsManager::Instance->ShowNotification(NotificationType::ResearchInfo, std::monostate{}, true);
  }
}

}  // namespace brickvale
