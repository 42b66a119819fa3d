/*
 * Exercises three kinds of message over a bare interface: a card that steps through a sequence on
 * taps, a box that fades out by itself, and a toast that is dragged or flicked away. Touches enter
 * through the event system as pointer down, move and up, with frames stepped in between so that
 * per-frame code can react. The shared fixture builds all three with the sound players and records
 * the length of each announced sequence. The toast's fixture adds dragging and counts the close
 * callbacks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/MemoryKeyValueStore.h"
#include "platform/PlayerPrefs.h"
#include "platform/Time.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/audio/AudioSourcePoolManager.h"
#include "services/audio/SfxManager.h"
#include "services/audio/SoundLibrary.h"
#include "services/settings/SettingsManager.h"
#include "ui/UiFixture.h"
#include "ui/messages/MessageBox.h"
#include "ui/messages/MessageSystem.h"
#include "ui/messages/MessageUI.h"

namespace brickvale::testing {
namespace {

// The message card and the tutorial's toast over the HUD, with the sound-effect players.
class Messages : public UiFixture {
 protected:
  void Build() override {
    UiFixture::Build();
    platform::GameObject& audio = platform::GameObject::Create("Audio");
    audio.AddComponent<SettingsManager>();
    audio.CreateChild("AudioSourcePoolManager").AddComponent<AudioSourcePoolManager>();
    // The effects made as a run with a sound device has them; the music is not needed here.
    for (std::string_view sound : SoundLibrary::Names()) {
      if (sound != SoundLibrary::kMainTheme) SoundLibrary::Get(sound);
    }
    // Added after the loop above, so the effects are already in the library when this component
    // starts.
    audio.CreateChild("SfxManager").AddComponent<SfxManager>();
    MessageUI::Build();
    tessel::MessageBox::Build();
    MessageSystem::Build();
  }
  void SetUp() override {
    // Installed before anything is built, so preferences read or written during set-up go to this
    // store, and each test begins with an empty one.
    platform::PlayerPrefs::Install(std::make_unique<platform::MemoryKeyValueStore>());
    UiFixture::SetUp();
    Load();
    _onShown = MessageUI::OnMessagesShown.Subscribe(
        [this](const std::vector<MessageObject>& messages) { sequences.push_back(messages.size()); });
  }

  static platform::GameObject& Find(const char* name) {
    platform::GameObject* found = platform::GameObject::Find(name);
    // ASSERT_NE cannot be used in a function that returns a value, so this names the missing
    // object before the dereference below.
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  static platform::ui::Text& Label() { return *Find("MessageText").GetComponent<platform::ui::Text>(); }
  static platform::ui::Image& Picture() { return *Find("MessageImage").GetComponent<platform::ui::Image>(); }
  static platform::ui::Image& CurtainImage() {
    return *Find("MessageCurtain").GetComponent<platform::ui::Image>();
  }
  // A tap low on the screen, where only the curtain lies, as a finger makes it.
  void TapCurtain() {
    platform::ui::EventSystem& events = platform::ui::EventSystem::Shared();
    // Down and up share one place and time, which makes a click and not a drag. The frame stepped
    // afterwards lets the waiting sequence notice it.
    events.PointerDown(5, {540.0f, 300.0f}, platform::Time::unscaledTime());
    events.PointerUp(5, {540.0f, 300.0f}, platform::Time::unscaledTime());
    Step(kFrame);
  }
  // Counts the pooled players that have the effect's clip set, whether or not they are still
  // playing, so tests compare it with a count taken earlier.
  static int Holding(const SfxManager::SfxSound& effect) {
    int holding = 0;
    for (const auto* player :
         AudioSourcePoolManager::Instance->gameObject().GetComponentsInChildren<platform::AudioSource>()) {
      if (player->clip() == effect.Clip) ++holding;
    }
    return holding;
  }

  std::vector<size_t> sequences;

 private:
  // Declared after the vector its callback fills: members are destroyed in reverse order, so this
  // handle goes first.
  platform::Subscription _onShown;
};

TEST_F(Messages, ASequenceAdvancesOnEachCurtainTapAndClosesAfterTheLast) {
  MessageUI::Instance->ShowMessages(std::vector<std::string>{"a", "b", "c"});
  // One announcement for the whole sequence, carrying its length, and not one for each message.
  ASSERT_EQ(sequences, std::vector<size_t>{3});
  EXPECT_EQ(Label().text(), "a") << "the first shows at once";
  EXPECT_TRUE(Label().enabled());
  EXPECT_TRUE(CurtainImage().enabled());
  EXPECT_FALSE(Picture().enabled());
  StepSeconds(1.0);
  EXPECT_EQ(Label().text(), "a") << "nothing moves on without a tap";
  EXPECT_EQ(Label().color().a, 1.0f) << "faded in";

  TapCurtain();
  EXPECT_EQ(Label().text(), "b");
  TapCurtain();
  EXPECT_EQ(Label().text(), "c");
  EXPECT_TRUE(CurtainImage().enabled());
  TapCurtain();
  EXPECT_FALSE(CurtainImage().enabled()) << "the curtain goes at once";
  EXPECT_TRUE(Label().enabled()) << "the label fades out first";
  // Time for the fade to end. The label is then disabled but keeps its last text.
  StepSeconds(0.25);
  EXPECT_FALSE(Label().enabled());
  EXPECT_FALSE(Picture().enabled());
  EXPECT_EQ(Label().text(), "c");
}

TEST_F(Messages, EachRecordShowsOnlyWhatItHasAndPlaysItsSound) {
  SfxManager& sfx = *SfxManager::Instance;
  const int before = Holding(sfx.UICashReward);
  // One record for each case: a picture without text, nothing at all, and text, picture and sound
  // together. The sound is given as a pointer to the SfxManager's own field.
  MessageUI::Instance->ShowMessages(std::vector<MessageObject>{
      MessageObject("", "Gold"), MessageObject(), MessageObject("Doubled!", "Money", &sfx.UICashReward)});
  EXPECT_FALSE(Label().enabled()) << "an empty text shows no label";
  EXPECT_TRUE(Picture().enabled());
  EXPECT_EQ(Picture().sprite(), "Gold");
  StepSeconds(0.5);
  EXPECT_EQ(Picture().transform().LocalScale().x, 1.0f) << "grown in";
  TapCurtain();
  EXPECT_FALSE(Label().enabled()) << "neither: only the curtain";
  EXPECT_FALSE(Picture().enabled());
  EXPECT_TRUE(CurtainImage().enabled());
  EXPECT_EQ(Holding(sfx.UICashReward), before) << "no sound was asked for";
  TapCurtain();
  EXPECT_EQ(Label().text(), "Doubled!");
  EXPECT_TRUE(Picture().enabled());
  // The sound belongs to the third record and plays when that record shows, not when the sequence
  // starts.
  EXPECT_EQ(Holding(sfx.UICashReward), before + 1);
}

TEST_F(Messages, ASecondSequenceTakesTheCardOverAndSharesTheTaps) {
  MessageUI::Instance->ShowMessages(std::vector<std::string>{"a", "b"});
  // A single message is announced as a sequence of length one. It replaces the text on the card
  // but does not end the first sequence, which still waits for a tap.
  MessageUI::Instance->ShowMessage("x");
  EXPECT_EQ(Label().text(), "x");
  EXPECT_EQ(sequences, (std::vector<size_t>{2, 1}));
  // One tap serves whichever sequence looks first: the first shows "b", the second is then done
  // once the flag is set again.
  TapCurtain();
  EXPECT_EQ(Label().text(), "b");
  TapCurtain();
  EXPECT_FALSE(CurtainImage().enabled());
}

TEST_F(Messages, TheFadingBoxStartsFullFadesByHalfASecondAndRestartsOnShow) {
  tessel::MessageBox* box = tessel::MessageBox::SingletonAndCreate(false, false);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->gameObject().name(), "MessageBox") << "the one built into the interface is found";
  EXPECT_FALSE(box->gameObject().activeSelf()) << "hidden until shown";
  auto* text = box->gameObject().FindChild("Text")->GetComponent<platform::ui::Text>();
  auto* background = box->gameObject().FindChild("Bkg")->GetComponent<platform::ui::Image>();
  // The background may start partly see-through, so its fade is measured against its own first
  // alpha: after one second, half of that and not simply 0.5.
  const float backgroundAlpha = background->color().a;
  box->Show("Saved", 0.0f);
  EXPECT_TRUE(box->gameObject().activeSelf());
  EXPECT_TRUE(box->showing());
  EXPECT_EQ(text->text(), "Saved");
  EXPECT_FLOAT_EQ(text->color().a, 1.0f);
  EXPECT_FLOAT_EQ(background->color().a, backgroundAlpha);
  StepSeconds(1.0);
  EXPECT_NEAR(text->color().a, 0.5f, 0.02f);
  EXPECT_NEAR(background->color().a, 0.5f * backgroundAlpha, 0.02f);
  // Shown again half-way through the fade. At half the alpha a second a full box lasts 2 seconds
  // from here: still up at 1.9, gone at 2.1. The 5.0 passed does not lengthen that.
  box->Show("Again", 5.0f);
  EXPECT_FLOAT_EQ(text->color().a, 1.0f) << "a second show restarts from full";
  StepSeconds(1.9);
  EXPECT_TRUE(box->gameObject().activeSelf());
  StepSeconds(0.2);
  EXPECT_FALSE(box->gameObject().activeSelf());
  EXPECT_FALSE(box->showing());
}

// The toast on a 1080 x 1920 screen: its card is 300 high, so its rectangle's top is 150.
class Toast : public Messages {
 protected:
  static MessageSystem& System() { return *MessageSystem::Instance; }
  static float CardY() { return static_cast<float>(System().transform().Position().y); }
  // A finger on the card's centre that moves to `toY` over `frames` frames and is lifted there.
  void Drag(float toY, int frames, bool lift = true) {
    platform::ui::EventSystem& events = platform::ui::EventSystem::Shared();
    const platform::Vector3 card = System().transform().Position();
    events.PointerDown(0, {card.x, card.y}, platform::Time::unscaledTime());
    Step(kFrame);
    for (int i = 1; i <= frames; ++i) {
      // Equal steps from the card's centre: 960 to 660 over 30 frames is 10 a frame, and the last
      // step lands on toY.
      const float y = card.y + (toY - card.y) * static_cast<float>(i) / static_cast<float>(frames);
      events.PointerMove(0, {card.x, y}, platform::Time::unscaledTime());
      Step(kFrame);
    }
    StepFrames(10, kFrame);  // held still: the smoothing settles
    if (lift) {
      events.PointerUp(0, {card.x, toY}, platform::Time::unscaledTime());
      Step(kFrame);
    }
  }
  void ShowCard(MessageSystem::CloseAction action, float tipAfter = 10.0f) {
    ASSERT_TRUE(System().ShowMessage(
        "Quest 1 : Buy <sprite=0>", action, [this] { ++closed; }, tipAfter));
    // By now the card must rest at the middle of the 1920 high screen, 960, where the tests' drags
    // begin.
    StepSeconds(0.5);
    ASSERT_FLOAT_EQ(CardY(), 960.0f);
  }
  static bool HandShown() { return Find("MessageSystemCard").FindChild("MessageSystemHand")->activeSelf(); }

  int closed = 0;
};

TEST(ToastRules, SwipeThresholdsAndDestinations) {
  struct Case {
    const char* name;
    float y;
    float velocity;
    bool swipes;
  };
  // On a 1920 high screen a still card goes at 1830 but stays at 1824, which is 0.95 x 1920. Away
  // from the edges only upward speed counts: 49 is enough, 40 is not, and 3000 downwards does
  // nothing.
  const Case cases[] = {
      {"NearTheTop", 1830, 0, true},         {"NearTheBottom", 90, 0, true},
      {"MiddleSlow", 960, 40, false},        {"MiddleFlickUp", 960, 49, true},
      {"MiddleFastDown", 960, -3000, false}, {"JustInsideTheTopBand", 1824, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MessageSystem::IsSwipe(c.y, c.velocity, 1920.0f), c.swipes);
  }
  // The offsets are meant for a 1920 high screen and shrink with it: 1920 - 337 = 1583, while at
  // 1080 the 337 becomes 0.5625 x 337, about 189.6, which leaves about 890.4.
  EXPECT_FLOAT_EQ(MessageSystem::PinDestinationY(1920.0f, 85.0f), 1920.0f - 252.0f - 85.0f);
  EXPECT_FLOAT_EQ(MessageSystem::PinDestinationY(1080.0f, 85.0f), 1080.0f - 0.5625f * (252.0f + 85.0f));
  // The card's centre ends two half heights above the edge, 1920 + 2 x 150 = 2220, so its lower
  // edge at 2070 is well off the screen.
  EXPECT_FLOAT_EQ(MessageSystem::FlyOffDestinationY(1920.0f, 150.0f), 2220.0f);
}

TEST_F(Toast, ACardUpRefusesAnotherAndASlowDropInTheMiddleStays) {
  ShowCard(MessageSystem::CloseAction::Hide);
  EXPECT_TRUE(System().IsActive());
  EXPECT_FALSE(System().ShowMessage("other", MessageSystem::CloseAction::Hide, nullptr, 1.0f));
  EXPECT_EQ(Find("MessageSystemText").GetComponent<platform::ui::Text>()->text(), "Quest 1 : Buy <sprite=0>");
  // Ends far from both edges, and the still frames at the end of Drag let the speed die away, so
  // neither reason for a swipe holds.
  Drag(660.0f, 30);
  EXPECT_NEAR(CardY(), 660.0f, 2.0f) << "it followed the finger";
  StepSeconds(1.0);
  EXPECT_TRUE(System().IsActive()) << "a slow drop in the middle leaves it there";
  EXPECT_NEAR(CardY(), 660.0f, 2.0f);
  EXPECT_EQ(closed, 0);
  // It can be dragged again: near the bottom edge it goes.
  Drag(60.0f, 30);
  StepSeconds(1.5);
  EXPECT_FALSE(System().IsActive());
  EXPECT_EQ(closed, 1) << "the callback ran once";
  EXPECT_FALSE(Find("MessageSystemBlocker").GetComponent<platform::ui::Image>()->enabled());
}

TEST_F(Toast, APinnedCardStaysAtTheTopIgnoresDragsAndLeavesOnlyWhenHidden) {
  ShowCard(MessageSystem::CloseAction::PinToTop);
  // 1850 is high enough to count as a swipe without any speed; with PinToTop the card then settles
  // at the top instead of leaving.
  Drag(1850.0f, 20);
  StepSeconds(1.0);
  ASSERT_TRUE(System().IsPinned());
  EXPECT_TRUE(System().IsActive());
  // The position is that of the card's centre, so half its pinned height comes off as well as the
  // gap above it.
  const float pinnedY = 1920.0f - MessageSystem::kPinnedTop - MessageSystem::kPinnedSize.y / 2.0f;
  EXPECT_NEAR(CardY(), pinnedY, 0.01f) << "its top just under the money bar";
  EXPECT_FALSE(System().ShowMessage("other", MessageSystem::CloseAction::Hide, nullptr, 1.0f));
  Drag(900.0f, 20);
  EXPECT_NEAR(CardY(), pinnedY, 0.01f) << "a pinned card does not follow the finger";
  StepSeconds(2.0);
  // Pinning is not closing: the callback waits until the card really leaves.
  EXPECT_EQ(closed, 0);
  System().HideMessage();
  StepSeconds(1.5);
  EXPECT_FALSE(System().IsActive());
  EXPECT_FALSE(System().IsPinned());
  EXPECT_EQ(closed, 1);
  // The next card can come.
  EXPECT_TRUE(System().ShowMessage("next", MessageSystem::CloseAction::Hide, nullptr, 10.0f));
}

TEST_F(Toast, AFlickUpSwipesFromTheMiddle) {
  ShowCard(MessageSystem::CloseAction::Hide);
  platform::ui::EventSystem& events = platform::ui::EventSystem::Shared();
  events.PointerDown(0, {540.0f, 960.0f}, platform::Time::unscaledTime());
  Step(kFrame);
  // Four quick steps of 30 and then the lift, without the still frames that Drag adds, so the
  // speed is still there on release. The finger ends at 1080, far from both edges, so only the
  // speed can make this a swipe.
  for (int i = 1; i <= 4; ++i) {
    events.PointerMove(0, {540.0f, 960.0f + 30.0f * static_cast<float>(i)}, platform::Time::unscaledTime());
    Step(kFrame);
  }
  events.PointerUp(0, {540.0f, 1080.0f}, platform::Time::unscaledTime());
  Step(kFrame);
  StepSeconds(1.5);
  EXPECT_FALSE(System().IsActive());
  EXPECT_EQ(closed, 1);
}

TEST_F(Toast, TheHintHandComesOnlyWhileTheCardCanStillBeSwiped) {
  ShowCard(MessageSystem::CloseAction::Hide, 1.0f);
  EXPECT_FALSE(HandShown());
  // ShowCard has already used half a second of the one-second delay, so this brings the total to
  // 1.1.
  StepSeconds(0.6);
  EXPECT_TRUE(HandShown());

  System().HideMessage();
  StepSeconds(1.5);
  ShowCard(MessageSystem::CloseAction::PinToTop, 1.0f);
  // Pins the card early. The second of waiting that follows runs past the hint's delay, so a hand
  // that was still due would be showing by then.
  Drag(1850.0f, 10);
  StepSeconds(1.0);
  ASSERT_TRUE(System().IsPinned());
  EXPECT_FALSE(HandShown()) << "pinned before the delay ended";
}

}  // namespace
}  // namespace brickvale::testing
