#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "services/ads/IAdNetwork.h"

namespace brickvale::testing {

// An ad SDK the test drives: it records what the manager asks of it, reports loaded what the test
// says, and raises the callbacks the test asks for, from whichever thread calls Raise*.
class FakeAdNetwork : public IAdNetwork {
 public:
  void Initialize(const std::string&, Listener& listener) override {
    this->listener = &listener;
    rewarded = ++lastObject;
  }
  int64_t RewardedVideo() override { return rewarded; }
  int64_t CreateInterstitial(const std::string&) override { return ++lastObject; }
  int64_t CreateBanner(const std::string&, BannerSize, BannerPosition) override { return ++lastObject; }
  void Load(int64_t object, const std::string&, const std::string& testDevice) override {
    loads.push_back(object);
    testDevices.push_back(testDevice);
  }
  bool IsLoaded(int64_t object) const override { return loaded.count(object) > 0; }
  void Show(int64_t object) override { shows.push_back(object); }
  void Hide(int64_t) override {}
  void Destroy(int64_t object) override {
    destroyed.push_back(object);
    loaded.erase(object);
  }
  std::string MediationAdapterClassName(int64_t object) const override {
    return loaded.count(object) ? "FakeAdapter" : "";
  }

  // The SDK's answer to a load: the object reports loaded and the callback comes.
  void AnswerLoaded(int64_t object) {
    loaded.insert(object);
    listener->OnAdLoaded(object);
  }

  Listener* listener = nullptr;
  int64_t rewarded = 0;
  int64_t lastObject = 100;
  std::set<int64_t> loaded;
  std::vector<int64_t> loads;
  std::vector<std::string> testDevices;
  std::vector<int64_t> shows;
  std::vector<int64_t> destroyed;
};

}  // namespace brickvale::testing
