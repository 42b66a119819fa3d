/*
 * Floats an emoji bubble over a game object, as a separate object on a shared interface canvas.
 * ShowQuote pops the bubble up and schedules HideQuote, which shrinks it and schedules
 * InstaHideQuote, which switches it off. The bubble's active flag is the record of being busy, so
 * it stays set until the shrinking ends. As the bubble is not a child of its owner, OnDisable and
 * OnDestroy have to clear it away.
 */
#include "ui/messages/Quote.h"

#include <string>
#include <vector>

#include "economy/Emojis.h"
#include "economy/GameManager.h"
#include "foundation/DontDestroyOnLoad.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/RandomStream.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

namespace brickvale {
namespace {

constexpr const char* kBubblesCanvas = "QuotesCanvas";
constexpr const char* kHideCall = "HideQuote";
constexpr const char* kInstaHideCall = "InstaHideQuote";
constexpr float kBubbleSize = 120.0f;

// Points into the given Emojis, so the result must not outlive it. A value outside the listed
// moods gives null, which ShowQuote treats like an empty list.
const std::vector<std::string>* EmojisOf(const Emojis& emojis, QuoteType quoteType) {
  switch (quoteType) {
    case QuoteType::Worry:
      return &emojis.worry;
    case QuoteType::Angry:
      return &emojis.angry;
    case QuoteType::Laugh:
      return &emojis.laugh;
    case QuoteType::Love:
      return &emojis.love;
    case QuoteType::Smile:
      return &emojis.smile;
  }
  return nullptr;
}

// A white round bubble with the emoji in the middle.
platform::ui::Text& MakeBubble(platform::GameObject& parent, const std::string& name) {
  using platform::ui::UiBuilder;
  platform::ui::Image& bubble = UiBuilder::CreateImage(
      parent, name, {0.5f, 0.5f}, {}, {kBubbleSize, kBubbleSize}, platform::Color{1.0f, 0.99f, 0.96f, 0.96f});
  bubble.SetShape(platform::ui::ShapeKind::Circle, kBubbleSize / 2.0f);
  bubble.SetType(platform::ui::Image::Type::Sliced);
  // The picture and its text are both left out of raycasts, so a bubble does not catch taps meant
  // for what lies beneath.
  bubble.SetRaycastTarget(false);
  auto& emoji = UiBuilder::Create<platform::ui::Text>(bubble.gameObject(), "Emoji");
  emoji.rectTransform().Stretch();
  emoji.SetFontSize(kBubbleSize * 0.62f);
  emoji.SetAlignment(platform::ui::HorizontalAlign::Center);
  emoji.SetVerticalAlignment(platform::ui::VerticalAlign::Middle);
  emoji.SetRaycastTarget(false);
  return emoji;
}

}  // namespace

// The canvas is looked up by name, so quotes share one and only the first call has to create it.
platform::GameObject& Quote::BubblesCanvas() {
  if (platform::GameObject* found = platform::GameObject::Find(kBubblesCanvas)) return *found;
  // Under every other screen: the bubbles belong to the city.
  platform::GameObject& canvas =
      platform::ui::UiBuilder::CreateCanvas(kBubblesCanvas, kCanvasOrder).gameObject();
  canvas.AddComponent<DontDestroyOnLoad>();
  return canvas;
}

void Quote::Awake() {
  std::string name = "Quote ";
  name += gameObject().name();
  platform::ui::Text& emoji = MakeBubble(BubblesCanvas(), name);
  _bubble = emoji.gameObject().Parent();
  _childRenderer = emoji;
  // Starts the bubble inactive and at scale zero, so that CanShow accepts the first quote and its
  // pop has room to grow.
  InstaHideQuote();
}

bool Quote::CanShow() const {
  const platform::GameObject* bubble = Bubble();
  return bubble && !bubble->activeSelf();
}

bool Quote::ShowQuote(QuoteType quoteType, float chancesRatio) {
  // The bubble is tested first, so no random number is drawn while one is up. With a ratio of
  // 0.25, a draw of 0.1 goes on and a draw of 0.25 is refused.
  if (!CanShow() || !(platform::RandomStream::Movers().value() < chancesRatio)) return false;
  const Emojis* emojis = GameManager::instance ? GameManager::instance->emojis : nullptr;
  const std::vector<std::string>* list = emojis ? EmojisOf(*emojis, quoteType) : nullptr;
  if (!list || list->empty()) {
    std::string line = "[Quote] No emojis for mood ";
    line += std::to_string(static_cast<int>(quoteType));
    line += " on ";
    line += gameObject().name();
    platform::Log::Line(line);
    return false;
  }
  const auto pick =
      static_cast<size_t>(platform::RandomStream::Movers().Range(0, static_cast<int>(list->size())));
  return ShowQuote((*list)[pick], kTypedQuoteSeconds);
}

bool Quote::ShowQuote(const std::string& quote, float hideIn) {
  if (!CanShow()) return false;
  platform::GameObject& bubble = *Bubble();
  if (platform::ui::Text* emoji = _childRenderer.Get()) emoji->SetText(quote);
  bubble.SetActive(true);
  // Placed at once, so the bubble does not first appear where it last stood.
  Place();
  platform::Tweens::KillAll(bubble);
  platform::Tweens::Scale(bubble.transform(), 1.0f, kPopSeconds).SetEase(platform::Ease::OutBack);
  CancelInvoke();
  // The delay counts from the start of the pop. A mood's 2.5 seconds are 0.5 growing and 2 at
  // rest; the shrinking then ends at 3.
  Invoke(kHideCall, hideIn, [this] { HideQuote(); });
  return true;
}

void Quote::HideQuote() {
  platform::GameObject* bubble = Bubble();
  if (!bubble) return;
  platform::Tweens::KillAll(*bubble);
  platform::Tweens::Scale(bubble->transform(), 0.0f, kPopSeconds).SetEase(platform::Ease::InBack);
  // Waits as long as the shrinking takes; a shorter delay would cut it off.
  Invoke(kInstaHideCall, kPopSeconds, [this] { InstaHideQuote(); });
}

void Quote::InstaHideQuote() {
  // Cancels every pending call, since a leftover one would cut the next quote short.
  CancelInvoke();
  platform::GameObject* bubble = Bubble();
  if (!bubble) return;
  platform::Tweens::KillAll(*bubble);
  bubble->transform().SetLocalScale({0.0f, 0.0f, 0.0f});
  bubble->SetActive(false);
}

void Quote::LateUpdate() {
  Place();
}

void Quote::Place() {
  platform::GameObject* bubble = Bubble();
  const platform::Camera* camera = platform::Camera::main();
  if (!bubble || !camera) return;
  const platform::Vector3 screen = camera->WorldToScreenPoint(transform().Position());
  // An anchor at (400, 300) on the screen puts the bubble at (400, 370).
  bubble->transform().SetPosition({screen.x, screen.y + kScreenLift, 0.0f});
}

void Quote::OnDisable() {
  InstaHideQuote();
}

void Quote::OnDestroy() {
  if (platform::GameObject* bubble = Bubble()) platform::Object::Destroy(*bubble);
}

}  // namespace brickvale
