/*
 * Drives the emoji bubble over an object of a running city, from showing through shrinking to
 * gone. A bubble is asked for by mood and chance, or with a given emoji and a time to stay, and
 * while one is up or shrinking another is refused. The tests step game time to either side of each
 * change and read the state through CanShow.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "economy/CityFixture.h"
#include "economy/Emojis.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "support/LogCapture.h"
#include "ui/messages/Quote.h"

namespace brickvale::testing {
namespace {

// A bubble over an object of the running city.
class Quotes : public CityFixture {
 protected:
  // The game has to be started before the object is made, since the bubble belongs to the active
  // scene; one frame then passes before a test uses it.
  void SetUp() override {
    CityFixture::SetUp();
    StartGame();
    quote = &engine.Scenes().GetActiveScene().CreateObject("Car").AddComponent<Quote>();
    Step(kFrame);
  }
  Quote* quote = nullptr;
};

TEST_F(Quotes, ATypedQuoteComesByChanceFromItsMoodAndIsGoneAfterThreeSeconds) {
  for (int i = 0; i < 50; ++i)
    ASSERT_FALSE(quote->ShowQuote(QuoteType::Angry, 0.0f)) << "a chance of 0 never shows";
  ASSERT_TRUE(quote->CanShow());
  ASSERT_TRUE(quote->ShowQuote(QuoteType::Angry, 1.0f));
  // The emoji is picked from the mood's list, so the test accepts whichever member of it turns up.
  const std::vector<std::string>& angry = GameManager::instance->emojis->angry;
  EXPECT_NE(std::find(angry.begin(), angry.end(), quote->childRenderer()->text()), angry.end());
  EXPECT_FALSE(quote->CanShow());
  EXPECT_FALSE(quote->ShowQuote(QuoteType::Love, 1.0f)) << "one bubble at a time";
  StepSeconds(2.9);
  EXPECT_FALSE(quote->CanShow()) << "2.5 s up, then 0.5 s shrinking";
  StepSeconds(0.2);
  EXPECT_TRUE(quote->CanShow());
}

TEST_F(Quotes, AGivenEmojiStaysForItsTimeAndRefusesASecondUntilItHasShrunkAway) {
  ASSERT_TRUE(quote->ShowQuote(std::string("\xF0\x9F\x98\x8A"), 1.0f));
  EXPECT_EQ(quote->childRenderer()->text(), "\xF0\x9F\x98\x8A");
  StepSeconds(0.5);
  EXPECT_FALSE(quote->ShowQuote(std::string("\xF0\x9F\x98\xA1"), 1.0f));
  // 1.2 s have now passed: beyond the 1.0 s stay, but within the 0.5 s of shrinking that ends at
  // 1.5 s. The next step reaches 1.6 s.
  StepSeconds(0.7);
  EXPECT_FALSE(quote->CanShow()) << "still shrinking";
  StepSeconds(0.4);
  EXPECT_TRUE(quote->CanShow());
  EXPECT_TRUE(quote->ShowQuote(std::string("\xF0\x9F\x98\xA1"), 1.0f));
  quote->InstaHideQuote();
  EXPECT_TRUE(quote->CanShow());
}

TEST_F(Quotes, AMoodWithoutEmojisIsReportedAndShowsNothing) {
  Emojis empty;
  const Emojis* shipped = GameManager::instance->emojis;
  // The global pointer now refers to a local, so the shipped list must be restored before the test
  // returns. The checks between are EXPECTs, which let the test run on to that line even when they
  // fail.
  GameManager::instance->emojis = &empty;
  testing_support::LogCapture log;
  EXPECT_FALSE(quote->ShowQuote(QuoteType::Smile, 1.0f));
  EXPECT_TRUE(log.Contains("[Quote] No emojis for mood 4 on Car"));
  EXPECT_TRUE(quote->CanShow());
  GameManager::instance->emojis = shipped;
}

TEST_F(Quotes, TheCityBubbleGoesWithItsObject) {
  // Five seconds is far longer than the few frames stepped here, so the bubble cannot have gone by
  // running out of time.
  ASSERT_TRUE(quote->ShowQuote(std::string("\xF0\x9F\x98\x8A"), 5.0f));
  Step(kFrame);
  ASSERT_NE(platform::GameObject::Find("Quote Car"), nullptr);
  platform::Object::Destroy(quote->gameObject());
  Step(kFrame);
  Step(kFrame);
  EXPECT_EQ(platform::GameObject::Find("Quote Car"), nullptr);
}

}  // namespace
}  // namespace brickvale::testing
