/*
 * Runs the whole city and compares the HUD with the economy behind it: labels, the flag, the
 * promote bar and button, a badge and the curtain's copies of the figures. A test starts the game,
 * buys the first buildings where it needs people or income, changes the state through the managers
 * and reads what is displayed. Some labels are read straight after a change, while the income
 * label needs simulated time to pass. The curtain tests hold its labels against the HUD's, since
 * the two lie over each other on the screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "economy/CityFixture.h"
#include "foundation/NumbersTools.h"
#include "platform/Engine.h"
#include "platform/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/hud/Curtain.h"
#include "ui/hud/GUIManager.h"
#include "ui/hud/NotificableObject.h"
#include "ui/panels/UISelectableEx.h"

namespace brickvale::testing {
namespace {

class Hud : public CityFixture {
 protected:
  static GUIManager& Gui() { return *GUIManager::Instance; }
  static platform::ui::Image& PromoteBar() { return *Gui()._promoteBar; }
};

TEST_F(Hud, GoldIsTheWholeCountWithoutGrouping) {
  StartGame();
  for (int32_t gold : {0, 7, 12345, 2147483647}) {
    // Gives the difference, so that the total lands on the listed figure. The last step,
    // 2147483647 - 12345, still fits an int32.
    Gold().GiveGold(gold - Gold().Gold, ItemType::Reward, "test");
    EXPECT_EQ(Gui().goldText->text(), "<sprite=13>" + std::to_string(gold));
  }
}

TEST_F(Hud, MoneyAndCitizensInTheShortNotation) {
  StartGame();
  Game().AddMoney(1234567.0 - Game().Money);
  EXPECT_EQ(Gui().moneyText->text(), "<sprite=3>1.23m");
  // Below a thousand the amount keeps two decimals and takes no suffix, while 1234567 above is
  // shortened to 1.23m.
  Game().SubstractMoney(Game().Money - 999.5);
  EXPECT_EQ(Gui().moneyText->text(), "<sprite=3>999.50");

  BuyFirstBuildings();
  // The house is filled directly, so the event is fired by hand for the label to follow. The
  // fraction is cut, not rounded: 1234.7 reads 1,234.
  Houses().Houses.front().SetPeople(1234.7);
  People().FireOnPeopleChanged();
  EXPECT_EQ(Gui().peopleCountText->text(), "<sprite=6>1,234");
}

TEST_F(Hud, TheFlagIsTheCurrentCitys) {
  StartGame();
  EXPECT_EQ(Gui().cityFlagImage->sprite(), Cities().CurrentCity->Flag);
  EXPECT_FALSE(Gui().cityFlagImage->sprite().empty());
}

TEST_F(Hud, ThePromoteBarFillsWithTheMeterAndNeverPastFull) {
  StartGame();
  ASSERT_EQ(PromoteBar().gameObject().name(), GUIManager::kGeneratedBarName)
      << "found under the promote button";
  struct Case {
    double current;
    float fill;
  };
  // The meter is full at 200: 50 fills 50 / 200 = 0.25 of the bar, and 250 would give 1.25 but is
  // held at 1.
  for (const Case& c : {Case{50.0, 0.25f}, Case{250.0, 1.0f}, Case{0.0, 0.0f}, Case{200.0, 1.0f}}) {
    People().CurrentPromotion = c.current;
    People().FireOnPromotionChanged();
    EXPECT_FLOAT_EQ(PromoteBar().fillAmount(), c.fill) << c.current;
  }
}

TEST_F(Hud, TheIncomeLabelFollowsTheEconomyEveryHalfSecond) {
  StartGame();
  BuyFirstBuildings();
  for (int i = 0; i < 5; ++i) People().PromoteTown();
  // 0.6 s is just over the label's half-second period, so it has refreshed at least once since the
  // promotions.
  StepSeconds(0.6);
  const double income = BoostsManager::Instance->BoostValue() * Game().CalculateMoneyPerSec() *
                        Businesses().CurrentBonusPerRunning();
  ASSERT_GT(income, 0.0);
  EXPECT_EQ(Gui().earningsPerSecText->text(), NumbersTools::MoneyShort(income) + "/sec");
}

TEST_F(Hud, ThePromoteButtonPromotesOnPressKeepsPromotingWhileHeldAndStopsOnRelease) {
  StartGame();
  BuyFirstBuildings();
  auto* button = Gui()._promotePanel->GetComponentInChildren<tessel::ui::UISelectableEx>();
  ASSERT_NE(button, nullptr);
  const platform::Vector2 centre = button->GetComponent<platform::ui::RectTransform>()->position();
  platform::ui::EventSystem& events = platform::ui::EventSystem::Shared();
  // Read before the press, because the press itself promotes and takes one unit off the meter.
  const double before = People().CurrentPromotion;
  events.PointerDown(0, centre, platform::Time::unscaledTime());
  EXPECT_TRUE(People().buttonTapped);
  EXPECT_DOUBLE_EQ(People().CurrentPromotion, before - 1.0) << "one citizen for the press";
  StepSeconds(1.0);
  EXPECT_TRUE(button->pressed());
  events.PointerUp(0, centre, platform::Time::unscaledTime());
  EXPECT_FALSE(People().buttonTapped);
  EXPECT_FALSE(button->pressed());
}

TEST_F(Hud, TheParcelsButtonCarriesABadge) {
  StartGame();
  auto* badge = Gui().ParcelsButton->GetComponent<NotificableObject>();
  ASSERT_NE(badge, nullptr);
  EXPECT_FALSE(badge->IsNotified());
  badge->Notify("3");
  EXPECT_TRUE(badge->IsNotified());
  EXPECT_EQ(badge->text(), "3");
  badge->Notify(false);
  EXPECT_FALSE(badge->IsNotified());
  // The bool overload shows the badge without a figure: the earlier "3" must not come back when
  // the badge is turned on again.
  badge->Notify(true);
  EXPECT_TRUE(badge->IsNotified());
  EXPECT_EQ(badge->text(), "");
}

TEST_F(Hud, TheCurtainShowsTheHudsFiguresInTheSameFrameFromFadeInToFadeOut) {
  StartGame();
  BuyFirstBuildings();
  for (int i = 0; i < 5; ++i) People().PromoteTown();
  Curtain* curtain = platform::GameObject::Find("Curtain")->GetComponent<Curtain>();
  Game().AddMoney(1000.0);  // the income of a tick shows in the cents
  StepSeconds(1.0);         // the HUD's income label has its first figure
  // Its copy lies over the HUD's labels: any frame in which the two differ shows a ghost figure.
  int moneyChanges = 0;
  int framesApart = 0;
  std::string lastMoney = Gui().moneyText->text();
  // Steps one frame at a time and compares after each, because a difference lasting a single frame
  // is already visible. It also counts how often the HUD's money changes, as equal figures prove
  // little while nothing moves. The fourth differing frame ends the loop, which keeps a broken run
  // from printing a failure for each of 120 frames.
  auto expectSameFigures = [&](int frames, const char* phase) {
    for (int frame = 0; frame < frames; ++frame) {
      Step(kFrame);
      if (curtain->_text->text() != Gui().moneyText->text() ||
          curtain->_moneysec->text() != Gui().earningsPerSecText->text()) {
        ++framesApart;
        ADD_FAILURE() << phase << ", frame " << frame << ": the curtain shows " << curtain->_text->text()
                      << " and " << curtain->_moneysec->text() << ", the HUD " << Gui().moneyText->text()
                      << " and " << Gui().earningsPerSecText->text();
        if (framesApart > 3) return;
      }
      if (Gui().moneyText->text() != lastMoney) ++moneyChanges;
      lastMoney = Gui().moneyText->text();
    }
  };
  curtain->CurtainOn();
  expectSameFigures(120, "up");
  EXPECT_TRUE(curtain->refresherRunning());
  ASSERT_GT(moneyChanges, 20) << "the money must move for the figures to be compared";
  Game().AddMoney(1234567.0 - Game().Money);
  Step(kFrame);
  EXPECT_EQ(curtain->_text->text(), "<sprite=3>1.23m");

  curtain->CurtainOff();
  EXPECT_FALSE(curtain->refresherRunning());
  Step(kFrame);
  ASSERT_GT(curtain->_canvasGroup->alpha(), 0.0f) << "still fading out";
  moneyChanges = 0;
  // Only six frames are compared, since the fade is short. The refresher has already stopped here,
  // yet the figures must still agree until the curtain is gone.
  expectSameFigures(6, "fading out");
  EXPECT_GT(moneyChanges, 0);
}

TEST_F(Hud, TheCurtainsFiguresCoverTheHudsGlyphForGlyphOnEitherScreen) {
  StartGame();
  BuyFirstBuildings();
  Game().AddMoney(1234.56);
  Curtain* curtain = platform::GameObject::Find("Curtain")->GetComponent<Curtain>();
  curtain->CurtainOn();
  const std::pair<int, int> screens[] = {
      {720, 1280}, {platform::Screen::kReferenceWidth, platform::Screen::kReferenceHeight}};
  for (const auto& [width, height] : screens) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    platform::Screen::SetSize(width, height);
    StepSeconds(0.5);
    // The glyph quads compared below must belong to the new screen size, so the draw lists are
    // built again after the resize.
    for (platform::ui::Canvas* canvas : platform::Engine::FindObjectsOfType<platform::ui::Canvas>())
      canvas->BuildDrawList();
    // The HUD's figure shows through the dimming: off by a pixel or a size, the two read as a double.
    const std::pair<const platform::ui::Text*, const platform::ui::Text*> pairs[] = {
        {curtain->_text.Get(), Gui().moneyText.Get()},
        {curtain->_moneysec.Get(), Gui().earningsPerSecText.Get()}};
    for (const auto& [copy, hud] : pairs) {
      SCOPED_TRACE(hud->gameObject().name());
      // Glyphs can be compared by index only if both labels hold the same text, so a difference
      // here ends the test.
      ASSERT_EQ(copy->text(), hud->text());
      const platform::Rect copyRect = copy->rectTransform().ScreenRect();
      const platform::Rect hudRect = hud->rectTransform().ScreenRect();
      EXPECT_FLOAT_EQ(copyRect.x, hudRect.x);
      EXPECT_FLOAT_EQ(copyRect.y, hudRect.y);
      EXPECT_FLOAT_EQ(copyRect.width, hudRect.width);
      EXPECT_FLOAT_EQ(copyRect.height, hudRect.height);
      const auto& copyQuads = copy->layout().quads;
      const auto& hudQuads = hud->layout().quads;
      ASSERT_EQ(copyQuads.size(), hudQuads.size());
      // Two empty layouts would pass the loop below without comparing anything.
      ASSERT_FALSE(hudQuads.empty());
      for (size_t i = 0; i < hudQuads.size(); ++i) {
        EXPECT_FLOAT_EQ(copyQuads[i].rect.x, hudQuads[i].rect.x) << i;
        EXPECT_FLOAT_EQ(copyQuads[i].rect.y, hudQuads[i].rect.y) << i;
        EXPECT_FLOAT_EQ(copyQuads[i].rect.width, hudQuads[i].rect.width) << i;
        EXPECT_FLOAT_EQ(copyQuads[i].rect.height, hudQuads[i].rect.height) << i;
      }
    }
  }
}

TEST_F(Hud, ReadersSkipTheirStepWhileTheCityIsAway) {
  StartGame();
  BuyFirstBuildings();
  Curtain* curtain = platform::GameObject::Find("Curtain")->GetComponent<Curtain>();
  curtain->CurtainOn();
  StepSeconds(1.0);
  // These are copies, not references, so they keep the last figures from before the city leaves.
  const std::string money = curtain->_text->text();
  const std::string income = Gui().earningsPerSecText->text();
  // The city leaves, as it does while the next one loads; the interface stays.
  engine.Scenes().UnloadSceneAsync(Cities().CurrentCitySceneIndex());
  Step(kFrame);
  ASSERT_EQ(GameManager::instance, nullptr);
  // Two seconds span several half-second periods, so the readers come due repeatedly while there
  // is no GameManager to read from.
  StepSeconds(2.0);
  EXPECT_EQ(curtain->_text->text(), money);
  EXPECT_EQ(Gui().earningsPerSecText->text(), income);
  // The refresher has to sit out the gap rather than end, or the curtain's figures would stay
  // frozen once the next city runs.
  EXPECT_TRUE(curtain->refresherRunning());
}

}  // namespace
}  // namespace brickvale::testing
