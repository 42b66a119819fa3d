/*
 * Looks up the ApplicationManager singleton afresh on each call and passes the call on. It keeps
 * no pointer or state of its own, so it can be installed before the manager is up and outlive it.
 */
#include "services/application/ApplicationAdvertisements.h"

#include <utility>

#include "services/application/ApplicationManager.h"

namespace brickvale {

bool ApplicationAdvertisements::isRewardvideoAdReady() const {
  const ApplicationManager* application = ApplicationManager::Singleton();
  return application && application->isRewardvideoAdReady();
}

bool ApplicationAdvertisements::isInterstitialAdReady() const {
  const ApplicationManager* application = ApplicationManager::Singleton();
  return application && application->isInterstitialAdReady();
}

bool ApplicationAdvertisements::showRewardvideoAd(int index, RewardedCompleted handle) {
  ApplicationManager* application = ApplicationManager::Singleton();
  // Without a manager the handle is dropped uncalled, and false tells the caller not to wait for
  // it.
  return application && application->showRewardvideoAd(index, std::move(handle));
}

bool ApplicationAdvertisements::showInterstitialAd(int index, InterstitialCompleted handle) {
  ApplicationManager* application = ApplicationManager::Singleton();
  return application && application->showInterstitialAd(index, std::move(handle));
}

}  // namespace brickvale
