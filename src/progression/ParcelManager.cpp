#include "progression/ParcelManager.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "economy/Counters.h"
#include "economy/GameManager.h"
#include "economy/GoldManager.h"
#include "economy/ItemType.h"
#include "foundation/Colors.h"
#include "foundation/NumbersTools.h"
#include "foundation/SaveCodec.h"
#include "foundation/Sprites.h"
#include "foundation/TimeTools.h"
#include "foundation/ZorvTime.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "progression/MessageObject.h"
#include "progression/MultipliersManager.h"
#include "progression/ParcelReward.h"
#include "progression/RewardTools.h"
#include "progression/UpgradeTools.h"
#include "progression/UpgradesManager.h"
#include "services/ads/IAdvertisementService.h"

namespace brickvale {

// The saved slots travel as the plain list of ParcelSave records. Reading is kinder than the plain
// list's: a slot whose type or status is a number no parcel has becomes Empty or Locked, so one
// edited slot does not take the other parcels with it. A record that is not a ParcelSave, or lacks a
// field, still spoils the list as any saved list does.
template <>
struct SaveCodec<ParcelManager::SavedSlots> {
  using Plain = SaveCodec<std::vector<ParcelSave>>;

  static std::string TypeName() { return Plain::TypeName(); }
  static platform::NrbfMemberType Declared() { return Plain::Declared(); }
  static void Member(platform::NrbfEncoder& encoder, const ParcelManager::SavedSlots& saved) {
    Plain::Member(encoder, saved.slots);
  }
  static void Boxed(platform::NrbfEncoder& encoder, const ParcelManager::SavedSlots& saved) {
    Plain::Boxed(encoder, saved.slots);
  }
  static platform::NrbfValue ToNrbf(const ParcelManager::SavedSlots& saved) {
    return Plain::ToNrbf(saved.slots);
  }
  static std::optional<ParcelManager::SavedSlots> FromNrbf(const platform::NrbfNode& value) {
    if (value.GetKind() != platform::NrbfValue::Kind::List) return std::nullopt;
    ParcelManager::SavedSlots saved;
    platform::NrbfNode::Items items = value.Each();
    for (platform::NrbfNode stored = value; items.Next(stored);) {
      std::optional<ParcelSave> slot = ReadSlot(stored);
      if (!slot) return std::nullopt;
      saved.slots.push_back(*slot);
    }
    return saved;
  }

 private:
  template <typename T>
  static std::optional<T> Field(const platform::NrbfNode& record, const char* name) {
    const std::optional<platform::NrbfNode> found = record.Find(name);
    return found ? SaveCodec<T>::FromNrbf(*found) : std::nullopt;
  }
  // An enumeration's number, in the form .NET writes or as the plain number of older saves.
  template <typename E>
  static std::optional<int32_t> Number(const platform::NrbfNode& record, const char* name) {
    const std::optional<platform::NrbfNode> found = record.Find(name);
    return found ? SaveCodec<E>::Number(*found) : std::nullopt;
  }
  static std::optional<ParcelSave> ReadSlot(const platform::NrbfNode& record) {
    if (record.GetKind() != platform::NrbfValue::Kind::Class) return std::nullopt;
    if (!detail::SameClass(record.ClassName(), ParcelSave::kClassName)) return std::nullopt;
    const auto type = Number<ParcelType>(record, "ParcelType");
    const auto start = Field<platform::DateTime>(record, "StartUnlockingTime");
    const auto status = Number<ParcelStatus>(record, "ParcelStatus");
    const auto reduces = Field<int32_t>(record, "Reduces");
    if (!type || !start || !status || !reduces) return std::nullopt;
    ParcelSave slot;
    slot.ParcelType =
        IsDefined(static_cast<ParcelType>(*type)) ? static_cast<ParcelType>(*type) : ParcelType::Empty;
    slot.StartUnlockingTime = *start;
    slot.ParcelStatus = IsDefined(static_cast<ParcelStatus>(*status)) ? static_cast<ParcelStatus>(*status)
                                                                      : ParcelStatus::Locked;
    slot.Reduces = *reduces;
    return slot;
  }
};

namespace {

std::string TypeName(ParcelType type) {
  return EnumNames(type)[static_cast<size_t>(type)];
}

const SfxManager::SfxSound* PanelSound() {
  return RewardTools::Sound(&SfxManager::UINotificationPanelInAnimation);
}

// One epic research level at random among those that can still level, announced only when the
// level was granted.
void GrantEpicResearch(std::vector<MessageObject>& messages) {
  UpgradesManager* upgrades = UpgradesManager::instance;
  if (!upgrades || !UpgradeTools::AnyUpgradeable(upgrades->EpicUpgrades)) {
    messages.emplace_back("All <sprite=25> DONE!");
    return;
  }
  Upgrade* upgrade = UpgradeTools::Random(UpgradeTools::UpgradeAble(upgrades->EpicUpgrades));
  const int32_t before = upgrade->Level;
  upgrades->UpgradeEpic(*upgrade);
  if (upgrade->Level == before) {
    std::string line = "[ParcelManager] the epic research ";
    line += std::to_string(upgrade->ID);
    line += " refused its level: nothing announced";
    platform::Log::Line(line);
    return;
  }
  messages.emplace_back(upgrade->Description, upgrades->IconByUpgrade(upgrade->ID, true), PanelSound());
}

}  // namespace

ParcelManager::ParcelManager()
    : _parcelSave([this] {
        SavedSlots saved;
        for (Parcel& parcel : Parcels) saved.slots.push_back(parcel.ToSave());
        return saved;
      }) {
  _saved.Add("ParcelSave", "Permanent", _parcelSave);
  _saved.Add("OpenedParcels", "Permanent", OpenedParcels,
             std::function<bool(const int32_t&)>(SavedProperties::NonNegativeInt));
}

ParcelType ParcelManager::TypeOfDraw(int r) {
  if (r < 7) return ParcelType::Common;
  if (r < 10) return ParcelType::Rare;
  return ParcelType::Epic;
}

bool ParcelManager::AnySlotEmpty() const {
  return std::any_of(Parcels.begin(), Parcels.end(),
                     [](const Parcel& parcel) { return parcel.ParcelType == ParcelType::Empty; });
}

bool ParcelManager::GiveParcel() {
  auto slot = std::find_if(Parcels.begin(), Parcels.end(),
                           [](const Parcel& parcel) { return parcel.ParcelType == ParcelType::Empty; });
  if (slot == Parcels.end()) return false;
  // A whole number of 0 to 10: eleven equally likely outcomes give the odds 7 : 3 : 1.
  slot->SetParcel(TypeOfDraw(platform::Random::Range(0, 11)));
  OnParcelGiven.Raise();
  return true;
}

bool ParcelManager::CanStartUnlocking() const {
  return std::none_of(Parcels.begin(), Parcels.end(),
                      [](const Parcel& parcel) { return parcel.IsUnlocking(); });
}

bool ParcelManager::OpenParcel(Parcel& parcel) {
  // An opened slot keeps its unlocked status until the next parcel arrives: without this check it
  // could be opened again for nothing, and each time counted as a parcel opened.
  if (parcel.ParcelType == ParcelType::Empty || !parcel.IsUnlocked()) return false;
  const ParcelType type = parcel.ParcelType;
  const ParcelReward reward = ParcelReward::RewardByType(type);
  std::vector<MessageObject> messages;
  if (reward.Money > 0.0 && GameManager::instance) {
    GameManager::instance->AddMoney(reward.Money);
    messages.emplace_back(NumbersTools::MoneyShort(reward.Money),
                          RewardTools::Picture(&Sprites::Money, "Money"), PanelSound());
  }
  if (reward.Gold > 0 && GoldManager::instance) {
    GoldManager::instance->GiveGold(reward.Gold, ItemType::ParcelReward, TypeName(type));
    std::string text = "<sprite=13>";
    text += std::to_string(reward.Gold);
    messages.emplace_back(std::move(text), RewardTools::Picture(&Sprites::Gold, "Gold"), PanelSound());
  }
  for (int32_t grant = 0; grant < reward.Research; ++grant) GrantEpicResearch(messages);
  for (int32_t id : reward.BoostsIDs) {
    const MultiplierBoost* boost =
        MultipliersManager::Instance ? MultipliersManager::Instance->AddMultipliersToOwned(id, 1) : nullptr;
    if (!boost) {
      std::string line = "[ParcelManager] no profit boost ";
      line += std::to_string(id);
      line += " in the catalogue: skipped";
      platform::Log::Line(line);
      continue;
    }
    std::string text = boost->MultiplierStringWhite();
    text += " profit boost for ";
    text += TimeTools::FormatLong(boost->Duration());
    messages.emplace_back(std::move(text), RewardTools::MultiplierSprite(*boost), PanelSound());
  }
  parcel.ParcelType = ParcelType::Empty;
  RewardTools::ShowMessages(messages);
  OpenedParcels = Counters::Add(OpenedParcels, 1);
  std::string line = "OpenedParcels ";
  line += std::to_string(OpenedParcels);
  platform::Log::Line(line);
  return true;
}

bool ParcelManager::InstantOpenParcel(Parcel& parcel) {
  // Nothing to pay for in an empty slot or one that is open already.
  if (parcel.ParcelType == ParcelType::Empty || parcel.IsUnlocked()) return false;
  const int32_t price = parcel.InstantBuyPrice();
  GoldManager* gold = GoldManager::instance;
  if (!gold || gold->Gold < price) return false;
  gold->SubstractGold(price, ItemType::BuyParcel, TypeName(parcel.ParcelType));
  parcel.MarkUnlocked();
  return true;
}

ParcelManager::SlotAction ParcelManager::ActOnSlot(Parcel& parcel) {
  if (parcel.ParcelType == ParcelType::Empty) return SlotAction::Nothing;
  if (parcel.IsUnlocked()) return OpenParcel(parcel) ? SlotAction::Opened : SlotAction::Nothing;
  if (CanStartUnlocking()) {
    parcel.StartUnlocking();
    return SlotAction::StartedUnlocking;
  }
  return InstantOpenParcel(parcel) ? SlotAction::Bought : SlotAction::NotEnoughGold;
}

bool ParcelManager::CanReduce(const Parcel& parcel) const {
  const IAdvertisementService* ads = IAdvertisementService::Current();
  return parcel.IsUnlocking() && parcel.Reduces < Parcel::kMaxReduces && ads && ads->isRewardvideoAdReady();
}

bool ParcelManager::ReduceWithAdvertisement(int32_t slot) {
  if (slot < 0 || static_cast<size_t>(slot) >= Parcels.size() ||
      !CanReduce(Parcels[static_cast<size_t>(slot)])) {
    return false;
  }
  // The callback may come after the scene changed: it finds the slot again through the live manager.
  return IAdvertisementService::Current()->showRewardvideoAd(0, [slot](int, const std::string& reward,
                                                                       float) {
    ParcelManager* manager = ParcelManager::Instance;
    if (!manager) return;
    if (reward.empty()) {
      RewardTools::ShowMessage(MessageObject("Error! Ad not finished"));
      return;
    }
    // A manager of the next scene holds no slots until its save has loaded.
    if (static_cast<size_t>(slot) >= manager->Parcels.size()) return;
    Parcel& parcel = manager->Parcels[static_cast<size_t>(slot)];
    // The parcel may have finished or been bought while the video played; there is nothing to shorten.
    if (!parcel.IsUnlocking() || parcel.Reduces >= Parcel::kMaxReduces) return;
    parcel.ReduceUnlockingTime();
    std::string text = "-";
    text += TimeTools::FormatShort(parcel.ReduceTime(), false);
    text += "<sprite=16>";
    RewardTools::ShowMessage(MessageObject(std::move(text), manager->ImageByParcel(parcel), PanelSound()));
  });
}

std::string ParcelManager::ImageByParcel(Parcel& parcel) const {
  using Picture = std::pair<std::string Sprites::*, const char*>;
  if (parcel.ParcelType == ParcelType::Empty) return RewardTools::Picture(&Sprites::Clock, "Clock");
  // By type, then by status: locked, unlocking, unlocked.
  static const Picture kPictures[3][3] = {{{&Sprites::ParcelLockedCommon, "ParcelLockedCommon"},
                                           {&Sprites::ParcelUnlockingCommon, "ParcelUnlockingCommon"},
                                           {&Sprites::ParcelUnlockedCommon, "ParcelUnlockedCommon"}},
                                          {{&Sprites::ParcelLockedRare, "ParcelLockedRare"},
                                           {&Sprites::ParcelUnlockingRare, "ParcelUnlockingRare"},
                                           {&Sprites::ParcelUnlockedRare, "ParcelUnlockedRare"}},
                                          {{&Sprites::ParcelLockedEpic, "ParcelLockedEpic"},
                                           {&Sprites::ParcelUnlockingEpic, "ParcelUnlockingEpic"},
                                           {&Sprites::ParcelUnlockedEpic, "ParcelUnlockedEpic"}}};
  const auto type = static_cast<size_t>(parcel.ParcelType) - 1;
  const auto status = static_cast<size_t>(parcel.ParcelStatus());
  const Picture& picture = kPictures[type][status];
  return RewardTools::Picture(picture.first, picture.second);
}

platform::Color ParcelManager::ColorByParcel(const Parcel& parcel) const {
  const Colors* colors = Colors::Instance;
  if (!colors) return platform::Color{1.0f, 1.0f, 1.0f, 1.0f};
  switch (parcel.ParcelType) {
    case ParcelType::Rare:
      return colors->ParcelRare;
    case ParcelType::Epic:
      return colors->ParcelEpic;
    case ParcelType::Empty:
    case ParcelType::Common:
      break;
  }
  return colors->ParcelCommon;
}

void ParcelManager::SetUpParcels(const std::vector<ParcelSave>& saved, platform::DateTime now) {
  Parcels.clear();
  for (const ParcelSave& slot : saved) {
    if (Parcels.size() == static_cast<size_t>(kSlots)) break;
    Parcel& parcel = Parcels.emplace_back(slot);
    // A start after now comes from a clock set back or an edited save; left as it is, the parcel
    // would need longer than its unlock time, and its price would grow without bound.
    parcel.StartUnlockingTime = std::min(parcel.StartUnlockingTime, now);
    parcel.Reduces = std::max(parcel.Reduces, 0);
  }
  while (Parcels.size() < static_cast<size_t>(kSlots)) Parcels.emplace_back();
}

void ParcelManager::OnSaveLoaded() {
  SetUpParcels(_parcelSave.pending.slots, ZorvTime::UTCNow());
}

}  // namespace brickvale
