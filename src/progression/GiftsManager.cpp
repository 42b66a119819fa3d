#include "progression/GiftsManager.h"

#include <string>

#include "economy/CityManager.h"
#include "economy/GameManager.h"
#include "economy/HousesManager.h"
#include "economy/NotificationsManager.h"
#include "economy/PeopleManager.h"
#include "platform/Random.h"
#include "progression/BoostsManager.h"
#include "progression/RewardTools.h"
#include "services/ads/IAdvertisementService.h"

namespace brickvale {
namespace {

double BaseIncome() {
  return GameManager::instance ? GameManager::instance->CalculateMoneyPerSec() : 0.0;
}
double BoostValue() {
  return BoostsManager::Instance ? BoostsManager::Instance->BoostValue() : 1.0;
}

void Offer(NotificationType type, std::shared_ptr<ICReward> reward) {
  if (NotificationsManager::Instance)
    NotificationsManager::Instance->ShowNotification(type, std::move(reward), true);
}

}  // namespace

void GiftsManager::Start() {
  PostponeRandomGift();
  if (!CityManager::instance || !CityManager::instance->CurrentCity ||
      CityManager::instance->CurrentCityID() == 0)
    return;
  if (BaseIncome() < 1.0) {
    PostponeRewardedAd();
  } else {
    Invoke("GiveRewardedAd", platform::Random::Range(45.0f, 60.0f), [this] { GiveRewardedAd(); });
  }
}

double GiftsManager::PeopleToAdd() const {
  double people = 0.0;
  if (PeopleManager::Instance)
    people += PeopleManager::Instance->RefillPerSec() * 60.0 * rewardedPeopleMinutes * 0.5;
  if (HousesManager::Instance) {
    people += HousesManager::Instance->BirthsPerHousePerMinute() * HousesManager::Instance->HousesBuilt() *
              rewardedPeopleMinutes;
  }
  return people;
}

void GiftsManager::GiveRandomGift() {
  PostponeRandomGift();
  const double income = BaseIncome();
  if (income <= 0.0) return;
  auto reward = std::make_shared<ICReward>();
  if (platform::Random::value() < randomGiftGoldPortion) {
    *reward = ICReward(ICRewardType::Gold, platform::Random::value() > 0.5f ? 3.0 : 6.0);
  } else {
    const int seconds = platform::Random::Range(randomGiftMinSecValue, randomGiftMaxSecValue);
    *reward = ICReward(ICRewardType::Money, income * seconds * BoostValue());
  }
  Offer(NotificationType::RandomGift, std::move(reward));
}

// One schedule of each kind at a time: a gift made early (the cheat panel, a scenario) moves the next
// one on instead of adding a second chain of gifts.
void GiftsManager::PostponeRandomGift() {
  CancelInvoke("GiveRandomGift");
  Invoke("GiveRandomGift", randomGiftMaxTime, [this] { GiveRandomGift(); });
}

void GiftsManager::CollectRandomGift(const std::shared_ptr<ICReward>& reward) {
  if (!reward) return;
  // The gift never waits for the advertisement, nor depends on whether one could be shown.
  if (IAdvertisementService* ads = IAdvertisementService::Current()) ads->showInterstitialAd(0, [](int) {});
  reward->GiveReward(true, false);
}

void GiftsManager::GiveRewardedAd() {
  PostponeRewardedAd();
  const double people = PeopleToAdd();
  const bool fits = HousesManager::Instance && people < HousesManager::Instance->FreePlaces();
  const float r = platform::Random::Range(0.0f, fits ? 1.4f : 1.15f);
  auto reward = std::make_shared<ICReward>();
  if (r < 1.0f) {
    const double income = BaseIncome();
    if (income <= 0.0) return;
    const int seconds = platform::Random::Range(rewardedMinSecValue, rewardedMaxSecValue);
    *reward = ICReward(ICRewardType::Money, income * seconds * BoostValue());
  } else if (fits && r < 1.25f) {
    *reward = ICReward(ICRewardType::People, people);
  } else {
    *reward = ICReward(ICRewardType::Gold, platform::Random::value() > 0.5f ? 12.0 : 16.0);
  }
  Offer(NotificationType::RewardedAd, std::move(reward));
}

void GiftsManager::PostponeRewardedAd() {
  CancelInvoke("GiveRewardedAd");
  Invoke("GiveRewardedAd",
         platform::Random::Range(static_cast<float>(rewardedMinTime), static_cast<float>(rewardedMaxTime)),
         [this] { GiveRewardedAd(); });
}

void GiftsManager::ShowRewardedAd(const std::shared_ptr<ICReward>& reward) {
  if (!reward) return;
  _currentReward = reward;
  IAdvertisementService* ads = IAdvertisementService::Current();
  // The answer goes to the manager of the moment: a city change while the video plays drops the offer.
  const bool shown = ads && ads->showRewardvideoAd(0, [](int, const std::string& rewardName, float) {
    if (instance) instance->RewardedWatchResponse(!rewardName.empty());
  });
  // No answer ever comes for a video that could not be shown; the player is told the offer is gone.
  if (!shown) RewardedWatchResponse(false);
}

void GiftsManager::RewardedWatchResponse(bool success) {
  if (!_currentReward) return;
  std::shared_ptr<ICReward> reward = std::move(_currentReward);
  _currentReward.reset();
  if (!success) {
    RewardTools::ShowMessage(MessageObject("Error! Ad not finished"));
    return;
  }
  reward->GiveReward(true, true);
}

}  // namespace brickvale
