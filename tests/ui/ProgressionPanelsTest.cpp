/*
 * Checks the texts that the goal panels derive from plain values, and how one panel moves on the
 * screen. The text tests call static functions on hand-built input and need no running interface,
 * so the expected strings pin sprite tags, spacing and line breaks exactly. The last test uses a
 * fixture that builds the progression panels over a loaded interface and steps time while the
 * mission panel opens and closes.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Screen.h"
#include "ui/UiFixture.h"
#include "ui/goals/MissionIcon.h"
#include "ui/goals/MissionPanel.h"
#include "ui/goals/ParcelInfoPanel.h"
#include "ui/goals/ParcelTerms.h"
#include "ui/goals/PrestidgePanel.h"
#include "ui/goals/ProgressionPanelsBuilder.h"

namespace brickvale {
namespace {

TEST(MissionIconText, WholePercentsRoundedDownFromZeroToOneHundred) {
  struct Case {
    double progress;
    const char* text;
  };
  // 0.29 * 100 is 28.999999999999996 in double, so bare truncation would print 28%; 0.997 must
  // still round down to 99%. Values outside 0 to 1 are clamped, so -0.004 gives no minus sign.
  for (const Case& c : {Case{0.0, "0%"}, Case{0.29, "29%"}, Case{0.997, "99%"}, Case{1.0, "100%"},
                        Case{1.7, "100%"}, Case{-0.004, "0%"}, Case{-29.95, "0%"}}) {
    SCOPED_TRACE(c.progress);
    EXPECT_EQ(MissionIcon::PercentText(c.progress), c.text);
  }
}

TEST(PrestidgePanelTexts, PointsBonusAndDescription) {
  PrestidgePanel::State state;
  // The earnings bonus is points times percent per point: 12 * 10 gives +120%.
  state.points = 12;
  state.pointPercent = 10;
  state.firstCityName = "Brickton";
  state.available = true;
  state.collect = 7;
  state.collectWithBonus = 7;
  const PrestidgePanel::Texts texts = PrestidgePanel::TextsOf(state);
  EXPECT_EQ(texts.points, "<sprite=21>12");
  EXPECT_EQ(texts.earningBonus, "EARNINGS BONUS: +120%");
  EXPECT_EQ(
      texts.description,
      "Each <sprite=21> gives your city a <#FFC542FF>+10%</color> earning bonus.\nWhen you prestige you "
      "restart at Brickton but keep: <sprite=25>, <sprite=13>, <sprite=21>");
  EXPECT_EQ(texts.caption, "Prestige and collect");
  EXPECT_EQ(texts.pointsLine, "<sprite=21>7") << "no research bonus on points: no second figure";
}

TEST(PrestidgePanelTexts, PointsLineShowsTheResearchBonusSmallerOnlyAboveOnePointZeroOne) {
  PrestidgePanel::State state;
  state.available = true;
  state.collect = 7;
  state.collectWithBonus = 10;
  // The second figure is the difference 10 - 7 = 3, not the total. A factor of exactly 1.01 does
  // not pass the threshold, so the figure goes although the two amounts still differ.
  state.bonusFactor = 1.5;
  EXPECT_EQ(PrestidgePanel::TextsOf(state).pointsLine, "<sprite=21>7  <size=70%>(+<sprite=21>3)");
  state.bonusFactor = 1.01;
  EXPECT_EQ(PrestidgePanel::TextsOf(state).pointsLine, "<sprite=21>7");
}

TEST(PrestidgePanelTexts, UnavailableSaysComeBackLaterWhateverThePoints) {
  // The availability flag is left at its default, which has to mean unavailable here.
  PrestidgePanel::State state;
  state.collect = 40;
  state.collectWithBonus = 60;
  state.bonusFactor = 1.5;
  const PrestidgePanel::Texts texts = PrestidgePanel::TextsOf(state);
  EXPECT_EQ(texts.caption, "Prestige unavailable");
  EXPECT_EQ(texts.pointsLine, "Come back later");
}

TEST(ParcelTexts, ContentsLineShowsTheLeastEachKindHolds) {
  EXPECT_EQ(ParcelInfoPanel::ContainsAtLeast(ParcelType::Empty), "");
  EXPECT_EQ(ParcelInfoPanel::ContainsAtLeast(ParcelType::Common), "<sprite=25>1");
  EXPECT_EQ(ParcelInfoPanel::ContainsAtLeast(ParcelType::Rare),
            "<sprite=13>10  ,  <sprite=25>2  ,  <sprite=23>1");
  EXPECT_EQ(ParcelInfoPanel::ContainsAtLeast(ParcelType::Epic),
            "<sprite=13>20  ,  <sprite=25>3  ,  <sprite=23>2");
}

TEST(ParcelTexts, TermsAndKindNames) {
  EXPECT_EQ(ParcelTerms::Term(ParcelTerms::kOpen), "Open");
  EXPECT_EQ(ParcelTerms::Term(ParcelTerms::kUnlockNow), "Unlock now");
  EXPECT_EQ(ParcelTerms::Term("Parcels/NoSuchTerm"), "Parcels/NoSuchTerm")
      << "an unknown term reads as itself";
  EXPECT_EQ(ParcelTerms::TypeName(ParcelType::Rare), "Rare parcel");
  EXPECT_EQ(ParcelTerms::TypeName(ParcelType::Empty), "");
}

class ProgressionPanels : public testing::UiFixture {
 protected:
  // The base build comes first because the builder is handed the interface and curtain it leaves
  // behind. The mission pointer is null until this has run.
  void Build() override {
    testing::UiFixture::Build();
    mission = &ProgressionPanelsBuilder::Build(*gui, *curtain);
  }
  MissionPanel* mission = nullptr;
};

TEST_F(ProgressionPanels, APanelOpenedAgainComesBackToItsRestingPlace) {
  // The window's own size, smaller than the reference the interface is laid out on.
  platform::Screen::SetSize(720, 1280);
  Load();
  const platform::Vector2 rest = mission->_startPosition;
  // The second opening matters: a panel that took its resting place from wherever it was last
  // hidden would pass once and then drift.
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    mission->Show();
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(ScreenPosition(*mission).x, rest.x);
    mission->Hide();
    StepSeconds(1.0);
    EXPECT_FALSE(mission->_panel->activeSelf());
  }
  // The screen size is set through a static call, so it is put back for whatever runs next.
  platform::Screen::SetSize(platform::Screen::kReferenceWidth, platform::Screen::kReferenceHeight);
}

}  // namespace
}  // namespace brickvale
