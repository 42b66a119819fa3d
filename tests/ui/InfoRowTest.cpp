/*
 * Checks the rows that show, for houses, stores, transport and people, what is built and how much
 * of it is in use. A test starts the game, makes a row on the HUD, spreads citizens over the
 * houses and reads the row's labels and bar. SetPeople fires the people event, so a row made
 * earlier refreshes too. The expected figures rest on the first house's capacity of 94.2 and on
 * one purchase a second per 30 citizens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "economy/CityFixture.h"
#include "foundation/NumbersTools.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "ui/hud/GUIManager.h"
#include "ui/panels/InfoRow.h"
#include "ui/panels/UiPalette.h"

namespace brickvale::testing {
namespace {

using platform::ui::UiBuilder;

class InfoRowTest : public CityFixture {
 protected:
  // A row of `type` with its labels and bar, woken on the HUD.
  static InfoRow& Row(InfoRowType type) {
    platform::GameObject& holder =
        UiBuilder::CreateRect(GUIManager::Instance->gameObject(), "Row").gameObject();
    // The holder stays inactive until the type, labels and bar are assigned, so the row wakes with
    // all of them in place.
    holder.SetActive(false);
    auto& row = holder.AddComponent<InfoRow>();
    row.InfoType = type;
    row.text1 = UiBuilder::Create<platform::ui::Text>(holder, "Text1");
    row.text2 = UiBuilder::Create<platform::ui::Text>(holder, "Text2");
    row.perSecText = UiBuilder::Create<platform::ui::Text>(holder, "PerSec");
    row.maxText = UiBuilder::Create<platform::ui::Text>(holder, "Max");
    row._utilizationBar = UiBuilder::CreateImage(holder, "Bar", {0, 0}, {0, 0}, {10, 10}, {1, 1, 1, 1});
    holder.SetActive(true);
    return row;
  }
  // Everyone into the houses, in order, as many as fit.
  static void SetPeople(double count) {
    for (HouseData& house : Houses().Houses) {
      // With a count of 100, a first house of 94.2 is filled and 5.8 go on to the next built one.
      // Unbuilt houses are set to 0, and people beyond the total capacity are dropped.
      const double here = house.Built ? std::min(count, house.Capacity()) : 0.0;
      house.SetPeople(here);
      count -= here;
    }
    People().FireOnPeopleChanged();
  }
};

TEST_F(InfoRowTest, EachKindShowsWhatIsBuiltTheFigureInUseAndItsMaximum) {
  StartGame();
  BuyFirstBuildings();
  SetPeople(3.0);
  const size_t plots = Houses().HousesAvailableInCurrentCity().size();
  InfoRow& houses = Row(InfoRowType::Houses);
  EXPECT_EQ(houses.text1->text(), "1<size=50> / " + std::to_string(plots));
  EXPECT_EQ(houses.text2->text(), "3");
  EXPECT_EQ(houses.maxText->text(), "MAX 94");
  EXPECT_FALSE(houses.perSecText->gameObject().activeSelf()) << "citizens are no rate";
  // The label cuts the capacity to 94, but the bar divides by the full 94.2.
  EXPECT_FLOAT_EQ(houses._utilizationBar->fillAmount(), static_cast<float>(3.0 / 94.2));

  // Three citizens make 0.1 purchases a second, within the first store's 3.14 and the car's.
  for (InfoRowType type : {InfoRowType::Stores, InfoRowType::Transport}) {
    InfoRow& row = Row(type);
    EXPECT_EQ(row.text1->text(), "1<size=50> / " + std::to_string(plots));
    EXPECT_EQ(row.text2->text(), "0.10");
    EXPECT_EQ(row.maxText->text(), "MAX 3");
    EXPECT_TRUE(row.perSecText->gameObject().activeSelf());
  }
}

TEST_F(InfoRowTest, AboveEightyPercentTheFigureAndTheBarTurnRed) {
  StartGame();
  BuyFirstBuildings();
  InfoRow& houses = Row(InfoRowType::Houses);
  // The first house holds 94.2.
  SetPeople(75.0);
  EXPECT_EQ(houses.text2->color(), UiPalette::kInk) << "80 % is not crowded yet";
  EXPECT_EQ(houses._utilizationBar->color().g, 1.0f);
  // 75 / 94.2 is 0.796 and 76 / 94.2 is 0.807, so one more citizen crosses the limit.
  SetPeople(76.0);
  EXPECT_EQ(houses.text2->color(), UiPalette::kBadge);
  EXPECT_EQ(houses._utilizationBar->color(), UiPalette::kBadge);
}

TEST_F(InfoRowTest, ThePeoplesPurchasesKeepTheirDecimalsBelowOneASecond) {
  StartGame();
  BuyFirstBuildings();
  Game().AddMoney(1e6);
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(Houses().BuildHouse(2 + i));
  InfoRow& people = Row(InfoRowType::People);
  struct Case {
    double citizens;
    const char* purchases;
  };
  // 45 citizens make 1.5 purchases a second; from 1 upwards the decimals are cut, so the row reads
  // "1", not "2".
  for (const Case& c : {Case{15.0, "0.50"}, Case{30.0, "1"}, Case{45.0, "1"}}) {
    SetPeople(c.citizens);
    EXPECT_EQ(people.text1->text(), NumbersTools::FormatedShortTextWithoutDecimals(c.citizens));
    EXPECT_EQ(people.text2->text(), c.purchases) << c.citizens;
  }
}

}  // namespace
}  // namespace brickvale::testing
