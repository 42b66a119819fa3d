/*
 * Exercises the shop, the special offer, the savings account, the shop button and the gold coins
 * in the running game, mostly by tapping named objects and stepping time until a panel has
 * settled. The fixture starts the game and waits for the shop button, so a test body begins with
 * the HUD ready. Panels and managers are reached through static Instance pointers. Several tests
 * run a table of cases inside one game, so a round has to close its panels and reset what it
 * changed before the next one starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/BankTaps.h"
#include "economy/CityFixture.h"
#include "foundation/ZorvTime.h"
#include "platform/Engine.h"
#include "platform/input/GestureEvents.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Text.h"
#include "progression/BoostsManager.h"
#include "progression/ICReward.h"
#include "progression/SpecialOffersManager.h"
#include "tutorial/Tutorial.h"
#include "ui/PanelTestSupport.h"
#include "ui/hud/GUIManager.h"
#include "ui/panels/SmallInfoPanel.h"
#include "ui/shop/BuyGoldElement.h"
#include "ui/shop/GoldRewardAnimation.h"
#include "ui/shop/OfferElement.h"
#include "ui/shop/SavingAccoutPanel.h"
#include "ui/shop/ShopIcon.h"
#include "ui/shop/ShopPanel.h"
#include "ui/shop/SmallOffer.h"
#include "ui/shop/SpecialOffersPanel.h"

namespace brickvale::testing {
namespace {

using Support = PanelTestSupport;

// The whole game in its first city, with the shop opened by a finger on the gold plate.
class ShopScreens : public CityFixture {
 protected:
  void SetUp() override {
    CityFixture::SetUp();
    StartGame();
    // The tutorial, which has no steps yet, is over a frame after the shop button first looks, and
    // the button sees it at its next slow step.
    StepSeconds(0.2);
  }
  // Opens the shop from the HUD and lets it slide in.
  void OpenShop() {
    ASSERT_TRUE(Support::Tap("ShopButton"));
    StepSeconds(0.5);
    ASSERT_FALSE(Shop().hidden());
  }
  static ShopPanel& Shop() { return *ShopPanel::Instance; }
  static SpecialOffersPanel& Offers() { return *SpecialOffersPanel::Instance; }
  static SavingAccoutPanel& Savings() { return *SavingAccoutPanel::Instance; }
  // Raises the gesture event directly instead of sending a pointer through the interface. With
  // isOverGui false, listeners see a tap that landed outside the interface.
  static void TapTheCity() {
    platform::Gesture gesture;
    gesture.fingerIndex = 0;
    gesture.isOverGui = false;
    platform::GestureEvents::Shared().OnSimpleTap.Raise(gesture);
  }
  static std::vector<GoldRewardAnimation*> Bursts() {
    return platform::Engine::FindObjectsOfType<GoldRewardAnimation>();
  }
  // Counts the active coin objects of the first burst. Calling front on an empty vector is
  // undefined, so a test has to make sure that a burst exists before it calls this.
  static int CoinsInFlight() {
    int flying = 0;
    for (const auto& coin : Bursts().front()->rewardImages) flying += coin->gameObject().activeSelf() ? 1 : 0;
    return flying;
  }
};

TEST_F(ShopScreens, AnOwnedSwitchShowsItsTileFadedWithTheMarkWhenTheShopOpensAgain) {
  struct Case {
    const char* name;
    const char* tile;
    void (*own)();
  };
  const Case cases[] = {
      {"DoubledProfits", "ShopX2Boost", [] { BoostsManager::Instance->X2Boost = true; }},
      {"DoubledOffline", "ShopX2Offline", [] { BoostsManager::Instance->SetX2Offline(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first round leaves X2Boost on. Both switches are cleared here, so each round opens the
    // shop with neither owned.
    BoostsManager::Instance->X2Boost = false;
    BoostsManager::Instance->SetX2Offline(false);
    OpenShop();
    // The reference stays in use after the shop is closed and opened again. The switch is turned
    // on in between, with the shop closed, so the second set of checks passes only if opening
    // refreshes this same tile.
    SmallOffer& tile = *platform::GameObject::Find(c.tile)->GetComponent<SmallOffer>();
    EXPECT_FLOAT_EQ(tile._canvasGroup->alpha(), 1.0f);
    EXPECT_TRUE(Support::Shown(std::string(c.tile) + "Buy"));
    EXPECT_FALSE(Support::Shown(std::string(c.tile) + "Bought"));

    ASSERT_TRUE(Support::Tap("ShopClose"));
    StepSeconds(0.5);
    c.own();
    OpenShop();
    EXPECT_FLOAT_EQ(tile._canvasGroup->alpha(), SmallOffer::kBoughtAlpha);
    EXPECT_FALSE(Support::Shown(std::string(c.tile) + "Buy"));
    EXPECT_TRUE(Support::Shown(std::string(c.tile) + "BoughtMark"));
    Shop().Hide();
    StepSeconds(0.5);
  }
}

TEST_F(ShopScreens, WithoutTheBoostsManagerATileCountsAsNotBought) {
  OpenShop();
  SmallOffer& tile = *Shop().X2BoostOffer;
  // The boost is owned before the manager is taken away, so a false answer can come only from the
  // missing instance. No frame is stepped while the pointer is null, and the check in between is
  // an EXPECT, which does not leave the test before the pointer is put back.
  BoostsManager::Instance->X2Boost = true;
  BoostsManager* boosts = BoostsManager::Instance;
  BoostsManager::Instance = nullptr;
  EXPECT_FALSE(tile.IsBought());
  BoostsManager::Instance = boosts;
  EXPECT_TRUE(tile.IsBought());
}

TEST_F(ShopScreens, WhatTheStoreWouldSellSaysItIsNotAvailableAndGrantsNothing) {
  const int32_t gold = Gold().Gold;
  for (const char* button : {"GoldPack1Buy", "GoldPack5Buy", "ShopX2OfflineBuy", "SpecialOfferBuy"}) {
    SCOPED_TRACE(button);
    // The special offer's button is reached through the doubled profits' tile, which needs the
    // shop to be open already, so this case comes after the shop's own buttons. For those, the
    // shop is opened only when the round before did not leave it open.
    if (std::string(button) == "SpecialOfferBuy") {
      ASSERT_TRUE(Support::Tap("ShopX2BoostBuy"));
      StepSeconds(0.5);
      ASSERT_FALSE(Offers().hidden()) << "the doubled profits' tile opens the special offer";
    } else if (Shop().hidden()) {
      OpenShop();
    }
    ASSERT_TRUE(Support::Tap(button));
    StepSeconds(0.3);
    ASSERT_TRUE(SmallInfoPanel::Instance->IsShown());
    EXPECT_EQ(Support::TextOf("SmallInfoPanelText"), std::string(ShopPanel::kNotForSale));
    ASSERT_TRUE(Support::Tap("SmallInfoPanelClose"));
    Step(kFrame);
    EXPECT_EQ(Gold().Gold, gold);
    EXPECT_FALSE(BoostsManager::Instance->X2Boost);
    EXPECT_FALSE(BoostsManager::Instance->X2Offline());
  }
  EXPECT_EQ(Shop().GoldPacks.front()->IAP_ID, "gold_pack_small");
  EXPECT_EQ(Shop().GoldPacks.front()->_benefit->text(), "<sprite=13>60");
}

TEST_F(ShopScreens, TheBanksTapIsAnsweredWithItsOneLineAndGrantsNothing) {
  ASSERT_FALSE(SmallInfoPanel::Instance->IsShown());
  // The bank's event is raised directly, so no bank has to stand in the city. The line has to
  // appear although neither the shop nor an offer was opened first.
  BankTaps::OnTapped.Raise();
  StepSeconds(0.3);
  ASSERT_TRUE(SmallInfoPanel::Instance->IsShown());
  EXPECT_EQ(Support::TextOf("SmallInfoPanelText"), std::string(ShopPanel::kNotForSale));
  EXPECT_TRUE(Offers().hidden()) << "the line alone, no panel";
  EXPECT_FALSE(BoostsManager::Instance->X2Offline());
}

TEST_F(ShopScreens, TheSpecialOfferListsItsLinesInTheirTwoFormsAndTheOffersTimeLeft) {
  OpenShop();
  ASSERT_TRUE(Support::Tap("ShopX2BoostBuy"));
  StepSeconds(0.5);
  ASSERT_EQ(Offers()._offerElements.size(), 3u);
  // The first line is in the long form, with title and description on and the single main text
  // off. The line after it is in the short form, which is the reverse and has its own height.
  const OfferElement& full = *Offers()._offerElements[0];
  EXPECT_FLOAT_EQ(full._layoutElement->preferredHeight(), OfferElement::kLongHeight);
  EXPECT_TRUE(full._title->gameObject().activeSelf());
  EXPECT_TRUE(full._description->gameObject().activeSelf());
  EXPECT_FALSE(full._main->gameObject().activeSelf());
  const OfferElement& gold = *Offers()._offerElements[1];
  EXPECT_FLOAT_EQ(gold._layoutElement->preferredHeight(), OfferElement::kShortHeight);
  EXPECT_TRUE(gold._main->gameObject().activeSelf());
  EXPECT_FALSE(gold._title->gameObject().activeSelf());
  EXPECT_EQ(gold._count->text(), "");
  EXPECT_EQ(Offers()._offerElements[2]->_count->text(), "(2)");
  EXPECT_EQ(Support::TextOf("SpecialOfferBuyLabel"), "$9.99");
  EXPECT_FALSE(Support::Shown("SpecialOfferEnd")) << "a new player in the first city has no timed offer";

  // The offer starts while the panel is already open, so the panel has to pick it up without being
  // shown again. A search with rfind from position 0 can match only at the start of the text, so
  // the check is for a prefix and leaves the seconds free: 11h 59m 58s would pass, 11h 58m would
  // not.
  SpecialOffersManager::Instance->SetCurrentOffer();
  StepSeconds(1.1);
  ASSERT_TRUE(Support::Shown("SpecialOfferEnd"));
  EXPECT_EQ(Support::TextOf("SpecialOfferEndText").rfind("Ends in <sprite=16>11h 59m", 0), 0u)
      << Support::TextOf("SpecialOfferEndText");
}

TEST_F(ShopScreens, TheSavingsAccountGoesBackToTheShopOnlyByItsOwnCloseButton) {
  struct Case {
    const char* name;
    void (*close)(ShopScreens&);
    bool shopAfter;
  };
  // Three ways to close the account, with whether the shop should be showing afterwards. An ASSERT
  // that fails inside one of these lambdas leaves only the lambda, and the checks after the call
  // still run.
  const Case cases[] = {
      {"CloseButton", [](ShopScreens&) { ASSERT_TRUE(Support::Tap("SavingsClose")); }, true},
      {"AnotherPanel", [](ShopScreens&) { Offers().ShowX2Boost(); }, false},
      {"TapOnTheCity", [](ShopScreens&) { TapTheCity(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenShop();
    ASSERT_TRUE(Support::Tap("ShopSavingsButton"));
    StepSeconds(0.5);
    ASSERT_FALSE(Savings().hidden());
    ASSERT_TRUE(Shop().hidden());
    c.close(*this);
    StepSeconds(0.5);
    EXPECT_TRUE(Savings().hidden());
    EXPECT_EQ(!Shop().hidden(), c.shopAfter);
    // Depending on the case, the shop or the special offer is still open here. OpenShop in the
    // next round needs a clear screen to start from.
    GUIManager::Instance->HideAllPanels();
    StepSeconds(0.5);
  }
}

TEST_F(ShopScreens, ReenablingTheSavingsAccountLeavesOneSubscriptionToOtherPanelsOpening) {
  // The count includes the account's own subscription. With 5 at first, the switches below should
  // give 4, 5, 4 and 5; an enable that subscribed twice would end higher, and one that did not
  // subscribe would end lower.
  const size_t before = GUIManager::OnPanelShow.SubscriberCount();
  Savings().SetEnabled(false);
  EXPECT_EQ(GUIManager::OnPanelShow.SubscriberCount(), before - 1);
  Savings().SetEnabled(true);
  Savings().SetEnabled(false);
  Savings().SetEnabled(true);
  EXPECT_EQ(GUIManager::OnPanelShow.SubscriberCount(), before);

  Savings().ShowSavingsPanel();
  StepSeconds(0.5);
  Shop().Show();
  StepSeconds(0.5);
  EXPECT_TRUE(Savings().hidden());
  EXPECT_FALSE(Shop().hidden()) << "closed by the shop opening, the account does not open it again";
}

TEST_F(ShopScreens, AGoldRewardOfTenOrMoreScattersEveryCoinAndNineNone) {
  ASSERT_EQ(Bursts().size(), 1u);
  const size_t coins = Bursts().front()->rewardImages.size();
  ASSERT_GT(coins, 0u);
  // Nine is the largest whole amount below the limit and ten is the limit itself, so the pair
  // fixes the comparison as ten or more. The single frame after each reward gives the coins time
  // to appear.
  ASSERT_TRUE(ICReward(ICRewardType::Gold, 9.0).GiveReward(false, false));
  Step(kFrame);
  EXPECT_EQ(CoinsInFlight(), 0);

  ASSERT_TRUE(ICReward(ICRewardType::Gold, 10.0).GiveReward(false, false));
  Step(kFrame);
  EXPECT_EQ(CoinsInFlight(), static_cast<int>(coins));
  // The fastest coin cannot be collected before 0.2 s of flight, 0.16 s of rest and 0.1 s.
  StepSeconds(0.4);
  // The three times add up to 0.46 s, and 0.4 s plus one frame has passed. This holds only while
  // kFrame is shorter than 0.06 s.
  EXPECT_EQ(CoinsInFlight(), static_cast<int>(coins));
  // The slowest is gone after 1.8 s, 1.44 s and 0.1 s.
  StepSeconds(3.0);
  // The slowest coin needs 3.34 s in total, and 3.4 s plus one frame has passed by now.
  EXPECT_EQ(CoinsInFlight(), 0);
}

TEST_F(ShopScreens, TheShopButtonWaitsForTheTutorialInAFirstRunsFirstCity) {
  ASSERT_TRUE(Support::Shown("ShopButton"));
  struct Case {
    const char* name;
    int32_t prestiges;
    bool hiddenAtFirst;
  };
  const Case cases[] = {{"FirstRun", 0, true}, {"AfterAPrestige", 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture's start has already let the tutorial end, so Done is turned back before the new
    // icon begins its wait.
    Tutorial::Instance->Done = false;
    PrestidgeManager::instance->Prestiges = c.prestiges;
    // A second icon starts its wait now, as the HUD's did when the game started.
    platform::GameObject& holder = Tutorial::Instance->gameObject().Root().CreateChild(c.name);
    platform::GameObject& button = holder.CreateChild("Button");
    // The button is handed over before any frame is stepped, so the icon has it by the time it
    // first updates.
    holder.AddComponent<ShopIcon>()._button = button;
    StepFrames(3, kFrame);
    // After a prestige the button has to be on while Done is still false; in a first run it has to
    // be hidden within these three frames.
    EXPECT_EQ(!button.activeSelf(), c.hiddenAtFirst);
    Tutorial::Instance->Done = true;
    StepSeconds(0.2);
    EXPECT_TRUE(button.activeSelf());
  }
}

}  // namespace
}  // namespace brickvale::testing
