#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "economy/CityFixture.h"
#include "platform/Subscription.h"
#include "progression/MessageObject.h"
#include "services/ads/IAdvertisementService.h"
#include "ui/HeldAdvertisementService.h"
#include "ui/messages/MessageUI.h"

namespace brickvale::testing {

// The whole game started in its first city, with the interface the executable builds, on an ad
// network the test holds; the message cards the player is shown are collected in `told`.
class HeldAdsCity : public CityFixture {
 protected:
  void SetUp() override {
    CityFixture::SetUp();
    auto held = std::make_unique<HeldAdvertisementService>();
    ads = held.get();
    _previous = IAdvertisementService::Install(std::move(held));
    StartGame();
    _messages = MessageUI::OnMessagesShown.Subscribe([this](const std::vector<MessageObject>& shown) {
      for (const MessageObject& message : shown) told.push_back(message);
    });
  }
  void TearDown() override {
    _messages.Reset();
    CityFixture::TearDown();
    IAdvertisementService::Install(std::move(_previous));
  }

  // The texts of the cards told so far.
  std::vector<std::string> ToldTexts() const {
    std::vector<std::string> texts;
    for (const MessageObject& message : told) texts.push_back(message.Message);
    return texts;
  }

  HeldAdvertisementService* ads = nullptr;
  std::vector<MessageObject> told;

 private:
  std::unique_ptr<IAdvertisementService> _previous;
  platform::Subscription _messages;
};

}  // namespace brickvale::testing
