#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/GameObject.h"
#include "platform/Object.h"
#include "services/ads/FakeAdNetwork.h"
#include "services/ads/VornAdmobManager.h"
#include "support/EngineFixture.h"

namespace brickvale::testing {

// An ad manager over a fake SDK, started: the SDK is initialised and the rewarded-video object attached.
class AdManagerFixture : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    VornAdmobManager::UseNetwork([this] {
      auto network = std::make_unique<FakeAdNetwork>();
      sdk = network.get();
      return network;
    });
    ads = VornAdmobManager::NewAndInitialize();
    ASSERT_NE(ads, nullptr);
    Step();
    ASSERT_NE(sdk->listener, nullptr);
  }
  void TearDown() override {
    if (VornAdmobManager* manager = VornAdmobManager::Existing()) {
      platform::Object::Destroy(manager->gameObject());
      Step();
    }
    VornAdmobManager::UseNetwork(nullptr);
    EngineFixture::TearDown();
  }
  // Enough frames for the dispatcher to run and remove every queued callback (two passes each).
  void Pump(int frames = 24) { StepFrames(frames); }

  VornAdmobManager* ads = nullptr;
  FakeAdNetwork* sdk = nullptr;
};

}  // namespace brickvale::testing
