/*
 * Plays the parcel, mission and prestige screens in the whole game. The parcel tests put slots
 * into a chosen state through the manager, then either read the texts computed from that state or
 * open a panel, press its buttons by object name and check what became of the parcel, the gold and
 * the panels. Scripted videos and collected messages stand for the ads and notices on the way.
 * Time moves only when a test steps it, and most presses are followed by half a second so that
 * panels can finish changing over.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "foundation/ZorvTime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/MissionsManager.h"
#include "progression/ParcelManager.h"
#include "progression/PrestidgeManager.h"
#include "services/ads/ScriptedAdvertisementService.h"
#include "tutorial/Tutorial.h"
#include "ui/HeldAdsCity.h"
#include "ui/goals/MissionPanel.h"
#include "ui/goals/ParcelElement.h"
#include "ui/goals/ParcelIcon.h"
#include "ui/goals/ParcelInfoPanel.h"
#include "ui/goals/ParcelsPanel.h"
#include "ui/goals/PrestidgePanel.h"
#include "ui/hud/GUIManager.h"
#include "ui/hud/NotificableObject.h"
#include "ui/panels/SmallPanel.h"

namespace brickvale::testing {
namespace {

using platform::TimeSpan;

// Searches depth first, the root itself before its children, and returns the first match or null.
// Objects that are switched off are found too, which the check of ParcelUsed2 relies on. Starting
// at one panel's root keeps equal names in other panels out of the result.
platform::GameObject* Find(platform::GameObject& root, std::string_view name) {
  if (root.name() == name) return &root;
  for (size_t i = 0; i < root.ChildCount(); ++i) {
    if (platform::GameObject* found = Find(root.Child(i), name)) return found;
  }
  return nullptr;
}

// The whole game in its first city, with the interface the executable builds; the message cards the
// player is shown are collected.
class ProgressionScreens : public HeldAdsCity {
 protected:
  static ParcelManager& Manager() { return *ParcelManager::Instance; }
  static Parcel& Slot(int index) { return Manager().Parcels[static_cast<size_t>(index)]; }
  // Puts a parcel into the slot with exactly `left` still to wait, by moving its start into the
  // past. A common parcel takes 2h, so with 1h left it started an hour ago. The type has to be set
  // first, because the unlock time depends on it, and the start is written last to replace the one
  // from StartUnlocking.
  static Parcel& Unlocking(int index, ParcelType type, TimeSpan left) {
    Parcel& parcel = Slot(index);
    parcel.SetParcel(type);
    parcel.StartUnlocking();
    parcel.StartUnlockingTime = ZorvTime::UTCNow() + left - parcel.UnlockTime();
    return parcel;
  }
  static platform::GameObject& Object(PanelBase& panel, std::string_view name) {
    platform::GameObject* found = Find(panel.gameObject(), name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  static std::string TextOf(PanelBase& panel, std::string_view name) {
    return Object(panel, name).GetComponent<platform::ui::Text>()->text();
  }
  // Calls the button component directly, without a pointer or a hit test, so it works wherever the
  // button lies on the screen.
  static void Press(PanelBase& panel, std::string_view name) {
    Object(panel, name).GetComponent<platform::ui::Button>()->Press();
  }
  static NotificableObject& ParcelsBadge() {
    return *GUIManager::Instance->ParcelsButton->GetComponent<NotificableObject>();
  }
  // Call it on a closed panel: Show acts as a toggle and would hide an open one. The half second
  // lets the panel slide in.
  void Open(PanelBase& panel) {
    panel.Show();
    StepSeconds(0.5);
  }
};

TEST_F(ProgressionScreens, SlotButtonsAndTitlesFollowTheParcel) {
  // The speed-up is offered only while a video is ready, so this must be set before its button is
  // expected.
  ScriptedAdvertisementService::Installed().SetReady(true);
  Slot(0).SetParcel(ParcelType::Common);
  ParcelElement::Look look = ParcelElement::LookOf(Manager(), 0);
  EXPECT_EQ(look.title, "Unlock") << "nothing unlocking: it can start";
  EXPECT_EQ(look.buttonText, "<sprite=16>2h");
  EXPECT_EQ(look.buttonSprite, "ButtonSmallYellow");
  EXPECT_FALSE(look.showReduce);

  // Half a second left tests the rounding: the title shows 1s and the price is still 1 gold.
  Unlocking(1, ParcelType::Epic, TimeSpan::FromSeconds(0.5));
  look = ParcelElement::LookOf(Manager(), 0);
  EXPECT_EQ(look.title, "Common parcel");
  // The price follows the minutes left: the full 2h of a common parcel is 120 minutes and costs
  // 120.
  EXPECT_EQ(look.buttonText, "<sprite=13>120") << "another is unlocking: it can only be bought";
  look = ParcelElement::LookOf(Manager(), 1);
  EXPECT_EQ(look.title, "<sprite=16>1s") << "never 0s while it unlocks";
  EXPECT_EQ(look.buttonText, "<sprite=13>1");
  EXPECT_TRUE(look.showReduce);
  EXPECT_EQ(look.reduceText, "-45m<sprite=16>");
  Slot(1).Reduces = Parcel::kMaxReduces;
  EXPECT_FALSE(ParcelElement::LookOf(Manager(), 1).showReduce) << "after two reductions";
  // Put back to none, so that the missing video alone explains why the speed-up is hidden next.
  Slot(1).Reduces = 0;
  ScriptedAdvertisementService::Installed().SetReady(false);
  EXPECT_FALSE(ParcelElement::LookOf(Manager(), 1).showReduce) << "no video ready";

  // Longer than the half second left, so the parcel is ready by the clock alone and its button
  // turns to Open.
  StepSeconds(1.0);
  look = ParcelElement::LookOf(Manager(), 1);
  EXPECT_EQ(look.title, "Epic parcel");
  EXPECT_EQ(look.buttonText, "Open");
  EXPECT_EQ(look.buttonSprite, "ButtonSmallGreen");
  EXPECT_TRUE(ParcelElement::LookOf(Manager(), 2).empty);

  // And on the open panel, drawn into its labels.
  Open(*ParcelsPanel::Instance);
  EXPECT_EQ(TextOf(*ParcelsPanel::Instance, "ParcelTitle1"), "Epic parcel");
  EXPECT_EQ(TextOf(*ParcelsPanel::Instance, "ParcelButton0Text"), "<sprite=16>2h");
  // A slot holds one object for the empty look and one for the used look, and just one of them is
  // active.
  EXPECT_TRUE(Object(*ParcelsPanel::Instance, "ParcelEmpty2").activeSelf());
  EXPECT_FALSE(Object(*ParcelsPanel::Instance, "ParcelUsed2").activeSelf());
}

TEST_F(ProgressionScreens, InformationPanelTextsByState) {
  // The arguments are days, hours, minutes and seconds: 1h 5m left, which is 65 minutes and gives
  // the price of 65 below.
  Unlocking(0, ParcelType::Rare, TimeSpan(0, 1, 5, 0));
  Slot(1).SetParcel(ParcelType::Common);
  ParcelInfoPanel::Texts texts = ParcelInfoPanel::TextsOf(Manager(), 0);
  EXPECT_EQ(texts.header, "<sprite=16>1h 5m");
  EXPECT_EQ(texts.parcelType, "Rare parcel");
  EXPECT_EQ(texts.containsWhat, "<sprite=13>10  ,  <sprite=25>2  ,  <sprite=23>1");
  EXPECT_EQ(texts.buttonText, "Unlock now\n<sprite=13> 65");
  texts = ParcelInfoPanel::TextsOf(Manager(), 1);
  EXPECT_EQ(texts.header, "Unlock");
  EXPECT_EQ(texts.buttonText, "Unlock now\n<sprite=13> 120") << "another is unlocking";

  // Emptying slot 0 leaves nothing unlocking, so slot 1 changes from a gold price to a free start
  // with its 2h wait.
  Slot(0).ParcelType = ParcelType::Empty;
  texts = ParcelInfoPanel::TextsOf(Manager(), 1);
  EXPECT_EQ(texts.buttonText, "Unlock\n<sprite=16>2h");
}

TEST_F(ProgressionScreens, ActingOnAParcelLeavesTheParcelsPanelOpen) {
  ParcelsPanel& parcels = *ParcelsPanel::Instance;
  ParcelInfoPanel& info = *ParcelInfoPanel::Instance;
  Slot(0).SetParcel(ParcelType::Common);
  Open(parcels);

  // A locked parcel goes through its information panel, whose button starts the unlocking.
  Press(parcels, "ParcelButton0");
  // Pressing the slot swaps the panels: the information panel opens and the slots close behind it.
  StepSeconds(0.5);
  EXPECT_FALSE(info.hidden());
  EXPECT_TRUE(parcels.hidden());
  EXPECT_EQ(info.slot(), 0);
  Press(info, "ParcelInfoButton");
  StepSeconds(0.5);
  EXPECT_TRUE(Slot(0).IsUnlocking());
  // Starting the unlocking swaps them back, so the player returns to the slots without opening
  // them again.
  EXPECT_FALSE(parcels.hidden());
  EXPECT_TRUE(info.hidden());

  // An unlocked parcel is opened at once, and the slots stay on screen.
  Slot(0).MarkUnlocked();
  Press(parcels, "ParcelButton0");
  StepSeconds(0.5);
  // Opening empties the slot and counts the parcel, with no detour through the information panel.
  EXPECT_EQ(Slot(0).ParcelType, ParcelType::Empty);
  EXPECT_EQ(Manager().OpenedParcels, 1);
  EXPECT_FALSE(parcels.hidden());
  EXPECT_TRUE(parcels._panel->activeSelf());
}

TEST_F(ProgressionScreens, BuyingGoesThroughTheInformationPanelAndTooLittleGoldBringsTheSorryPopUp) {
  ParcelsPanel& parcels = *ParcelsPanel::Instance;
  ParcelInfoPanel& info = *ParcelInfoPanel::Instance;
  SmallPanel& popUp = *SmallPanel::Instance;
  // A parcel already unlocking in slot 0 means that slot 1 can't be started, only bought.
  Unlocking(0, ParcelType::Common, TimeSpan(0, 1, 0, 0));
  Slot(1).SetParcel(ParcelType::Rare);
  Gold().Gold = 0;
  Open(parcels);
  // The gold price on the slot asks first, on the information panel: the tap itself spends nothing.
  Press(parcels, "ParcelButton1");
  StepSeconds(0.5);
  EXPECT_FALSE(info.hidden());
  EXPECT_EQ(TextOf(info, "ParcelInfoButtonText"), "Unlock now\n<sprite=13> 240");
  Press(info, "ParcelInfoButton");
  StepSeconds(0.5);
  // The refused purchase leaves the parcel locked.
  EXPECT_EQ(Slot(1).StoredStatus(), ParcelStatus::Locked);
  ASSERT_TRUE(popUp.IsShown());
  EXPECT_EQ(popUp._title->text(), "SORRY");
  EXPECT_EQ(popUp._bottomText->text(), "Not enough <sprite=13>");
  EXPECT_EQ(popUp._buttonText->text(), "To Shop");
  EXPECT_FALSE(parcels.hidden()) << "the slots stay under the pop-up";
  popUp.Hide();

  // With the gold, the same two taps buy it.
  Gold().Gold = 300;
  // The slots are still open from the first round, so no Open is needed; calling it would close
  // them.
  Press(parcels, "ParcelButton1");
  StepSeconds(0.5);
  Press(info, "ParcelInfoButton");
  StepSeconds(0.5);
  EXPECT_EQ(Slot(1).StoredStatus(), ParcelStatus::Unlocked);
  // The rare parcel's price of 240 is taken once from the 300.
  EXPECT_EQ(Gold().Gold, 60);
  EXPECT_FALSE(popUp.IsShown());
  EXPECT_FALSE(parcels.hidden());
}

TEST_F(ProgressionScreens, TheVideoSpeedUpAsksFirstAndTakesTimeOffOnlyForAWatchedVideo) {
  ParcelsPanel& parcels = *ParcelsPanel::Instance;
  SmallPanel& popUp = *SmallPanel::Instance;
  Parcel& parcel = Unlocking(0, ParcelType::Epic, TimeSpan(0, 3, 0, 0));
  Open(parcels);
  // Kept from before the first question, so both passes below measure the time taken off from the
  // same point.
  const platform::DateTime start = parcel.StartUnlockingTime;

  // Closing the question asks for no video.
  Press(parcels, "ParcelReduceButton0");
  StepSeconds(0.5);
  ASSERT_TRUE(popUp.IsShown());
  EXPECT_EQ(popUp._title->text(), "Unlocking time");
  EXPECT_EQ(popUp._topText->text(), "");
  EXPECT_EQ(popUp._bottomText->text(), "Watch <sprite=17> and reduce unlocking time by 45m");
  EXPECT_EQ(popUp._buttonText->text(), "-45m<sprite=16>");
  EXPECT_EQ(popUp._image->sprite(), Manager().ImageByParcel(parcel));
  popUp.Hide();
  EXPECT_FALSE(ads->pending) << "no video before the player confirms";

  struct Case {
    const char* name;
    bool watched;
    // The total after the pass, not the change made by it. The unwatched case runs first and
    // leaves 0, the watched one then brings it to 1.
    int reduces;
    const char* told;
  };
  for (const Case& c : {Case{"NotWatched", false, 0, "Error! Ad not finished"},
                        Case{"Watched", true, 1, "-45m<sprite=16>"}}) {
    SCOPED_TRACE(c.name);
    told.clear();
    Press(parcels, "ParcelReduceButton0");
    StepSeconds(0.5);
    popUp.ButtonClick();
    EXPECT_FALSE(popUp.IsShown());
    // Fatal, because finishing makes sense only when a video is pending.
    ASSERT_TRUE(ads->pending) << "the confirmed question asks for the video";
    ads->Finish(c.watched);
    EXPECT_EQ(parcel.Reduces, c.reduces);
    // A reduction moves the start back rather than shortening the unlock time: one watched video
    // makes it 45 x 60 = 2700 seconds earlier, an unwatched one leaves it alone.
    EXPECT_EQ(parcel.StartUnlockingTime, start - TimeSpan::FromSeconds(45.0 * 60.0 * c.reduces));
    EXPECT_EQ(ToldTexts(), std::vector<std::string>{c.told});
    StepSeconds(2.0);
  }

  // A video that will not start says so at once.
  ads->startsShows = false;
  told.clear();
  Press(parcels, "ParcelReduceButton0");
  StepSeconds(0.5);
  popUp.ButtonClick();
  // Still the one reduction from the watched video; the refused show adds none.
  EXPECT_EQ(parcel.Reduces, 1);
  EXPECT_EQ(ToldTexts(), std::vector<std::string>{"Error! Ad not finished"});
}

TEST_F(ProgressionScreens, AnUnlockingThatEndsWhileThePanelIsClosedRaisesTheBadgeOnce) {
  Unlocking(0, ParcelType::Common, TimeSpan::FromSeconds(3.0));
  // The first parcel shows the button with its badge up; the player has seen it.
  StepSeconds(0.5);
  ParcelsBadge().Notify(false);
  // Two seconds have passed by the end of this step, one short of the unlocking, so the badge must
  // stay down.
  StepSeconds(1.5);
  EXPECT_FALSE(ParcelsBadge().IsNotified());
  // At five seconds the three are over, and the badge has come up without the panel being opened.
  StepSeconds(3.0);
  EXPECT_TRUE(ParcelsBadge().IsNotified());
  ParcelsBadge().Notify(false);
  // The parcel is still waiting to be opened, yet the cleared badge must not come back for it.
  StepSeconds(3.0);
  EXPECT_FALSE(ParcelsBadge().IsNotified()) << "announced once";
}

TEST_F(ProgressionScreens, TheParcelsButtonAppearsWithTheFirstParcel) {
  StepSeconds(0.5);
  platform::GameObject& button = *GUIManager::Instance->ParcelsButton;
  EXPECT_FALSE(button.activeSelf()) << "a new player has no parcels yet";
  ASSERT_TRUE(Manager().GiveParcel());
  // The button follows the manager as time is stepped, not within GiveParcel itself.
  StepSeconds(0.5);
  EXPECT_TRUE(button.activeSelf());
  EXPECT_TRUE(ParcelsBadge().IsNotified());
}

TEST_F(ProgressionScreens, MissionClaimOnlyOnceDoneThenTheNextAndFinallyAllDone) {
  MissionPanel& panel = *MissionPanel::Instance;
  MissionsManager& missions = *MissionsManager::instance;
  Open(panel);
  // What the tutorial and the research reminder watch.
  ASSERT_TRUE(Tutorial::Instance && Tutorial::Instance->MissionPanel);
  EXPECT_TRUE(Tutorial::Instance->MissionPanel->activeInHierarchy());
  platform::ui::Button& claim = *Object(panel, "MissionClaimButton").GetComponent<platform::ui::Button>();
  // The test needs a first mission that is not yet done; otherwise the refused claim below would
  // prove nothing.
  ASSERT_LT(missions.CurrentMissionProgress(), 1.0);
  EXPECT_FALSE(claim.interactable());
  claim.Press();
  EXPECT_EQ(missions.CurrentMission()->ID, 0) << "a mission not done is not claimed";

  BuyFirstBuildings();
  // The panel stays open and is not shown again, so the button can become active only through the
  // panel's own refresh.
  StepSeconds(2.0);
  ASSERT_GE(missions.CurrentMissionProgress(), 1.0);
  EXPECT_TRUE(claim.interactable()) << "refreshed while shown";
  EXPECT_EQ(TextOf(panel, "MissionReward"), "Reward: " + missions.CurrentMission()->Reward.ToString());
  claim.Press();
  EXPECT_TRUE(panel.hidden());
  EXPECT_EQ(missions.CurrentMission()->ID, 1);
  // Read while the panel is hidden: claiming has already written the next mission into the label.
  EXPECT_EQ(TextOf(panel, "MissionDescription"),
            MissionsManager::MissionDescription(*missions.CurrentMission()));

  // Marks the missions done directly instead of playing them; SetCurrentMission then has to choose
  // again and finds none left.
  for (Mission& mission : missions.Missions) mission.Completed = true;
  missions.SetCurrentMission();
  StepSeconds(0.5);
  // Claiming closed the panel, so this Show opens it.
  Open(panel);
  EXPECT_EQ(TextOf(panel, "MissionDescription"), "Congratulations!");
  EXPECT_EQ(TextOf(panel, "MissionReward"), "All missions done!");
  EXPECT_FALSE(claim.interactable());
}

TEST_F(ProgressionScreens, PrestigeButtonReactsOnlyWhenAPrestigeIsAvailable) {
  PrestidgePanel& panel = *PrestidgePanel::Instance;
  Open(panel);
  platform::ui::Button& button = *Object(panel, "PrestigeActionButton").GetComponent<platform::ui::Button>();
  EXPECT_FALSE(button.interactable());
  EXPECT_EQ(TextOf(panel, "PrestigeCaption"), "Prestige unavailable");
  EXPECT_EQ(TextOf(panel, "PrestigePointsLine"), "Come back later");
  const int32_t prestiges = PrestidgeManager::instance->Prestiges;
  // Called directly, past the inactive button, to check that the action itself also refuses when
  // no prestige is available.
  panel.Prestidge();
  EXPECT_EQ(PrestidgeManager::instance->Prestiges, prestiges);
  EXPECT_FALSE(panel.hidden()) << "nothing happens";
}

}  // namespace
}  // namespace brickvale::testing
