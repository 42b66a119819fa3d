/*
 * Shows one notification at a time as a pop-up with a header, texts, a picture and one or two
 * buttons. A tapped icon's event reaches Setup, which asks LayoutFor for the content, has Apply
 * write it into the widgets and brings the panel in. Both buttons end in Hide, as does another
 * panel opening, and Hide closes the stored notification in the manager. The hidden flag decides
 * whether Hide does anything, so the moment at which Setup and Hide change it matters.
 */
#include "ui/messages/NotificationPanel.h"

#include <memory>
#include <string>
#include <string_view>

#include "economy/City.h"
#include "economy/CityManager.h"
#include "economy/NotificationsManager.h"
#include "foundation/Sprites.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "progression/GiftsManager.h"
#include "progression/ICReward.h"
#include "ui/hud/AnimationsManager.h"
#include "ui/hud/GUIManager.h"
#include "ui/messages/NotificationIcon.h"
#include "ui/panels/UiPalette.h"

namespace brickvale {
namespace {

constexpr platform::Vector2 kButtonSize{380.0f, 140.0f};
// Two buttons fit the 900 wide panel: each takes 380 plus a margin of 50, which leaves 40 between
// them.
constexpr float kButtonMargin = 50.0f;

// Takes a pointer to a member, so one function serves each picture. The fallback name is used only
// while there is no Sprites instance.
std::string Sprite(std::string Sprites::*field, const char* fallback) {
  return Sprites::Instance ? Sprites::Instance->*field : std::string(fallback);
}

// Empty for a payload of another kind and for a null reward, so callers can append the result
// unchecked.
std::string RewardText(const NotificationObject& payload) {
  const auto* reward = std::get_if<std::shared_ptr<NotificationReward>>(&payload);
  return reward && *reward ? (*reward)->ToString() : std::string();
}

// The game's reward the notification carries; none for any other payload.
std::shared_ptr<ICReward> Reward(const NotificationObject& payload) {
  const auto* reward = std::get_if<std::shared_ptr<NotificationReward>>(&payload);
  // The cast shares ownership with the payload and gives null when the reward isn't an ICReward,
  // so callers must test the result.
  return reward ? std::dynamic_pointer_cast<ICReward>(*reward) : nullptr;
}

void NotImplemented(std::string_view what, NotificationType notificationType) {
  std::string line = "[NotificationPanel] Not implemented: ";
  line += what;
  line += NotificationsManager::TypeName(notificationType);
  platform::Log::Line(line);
}

NotificationPanel::Layout Information(const NotificationObject& payload) {
  NotificationPanel::Layout layout;
  layout.header = "Info";
  // Only a string payload fills the text; any other leaves it at the layout's default.
  if (const auto* text = std::get_if<std::string>(&payload)) layout.topText = *text;
  layout.okButtonText = "OK";
  layout.showTop = true;
  return layout;
}

}  // namespace

std::optional<NotificationPanel::Layout> NotificationPanel::LayoutFor(const Notification& notification) {
  Layout layout;
  // Starts from placeholder texts that a case overwrites as needed. A case that leaves topText
  // alone must set showTop to false, as the daily gift does, or the placeholder would be seen. An
  // empty result means that this notification gets no pop-up.
  layout.header = "Not implemented";
  layout.topText = "Not implemented notification (";
  layout.topText += std::to_string(notification.ID);
  layout.topText += ") of type: ";
  layout.topText += NotificationsManager::TypeName(notification.NotificationType);
  const NotificationObject& payload = notification.NotificationObject;
  switch (notification.NotificationType) {
    case NotificationType::HouseCapacity:
    case NotificationType::BusinessCapacity:
    case NotificationType::VehicleCapacity:
      return Information(payload);
    case NotificationType::DailyGift:
      layout.header = "Daily Gift";
      layout.picture = Sprite(&Sprites::DailyGiftColor, "DailyGiftColor");
      layout.bottomText = RewardText(payload);
      layout.okButtonText = "Collect";
      layout.showTop = false;
      layout.showPicture = layout.showBottom = true;
      return layout;
    case NotificationType::RandomGift:
      layout.header = "Random Gift";
      layout.picture = Sprite(&Sprites::RandomGiftColor, "RandomGiftColor");
      layout.bottomText = "Reward: ";
      layout.bottomText += RewardText(payload);
      layout.okButtonText = "Collect";
      layout.showTop = false;
      layout.showPicture = layout.showBottom = true;
      return layout;
    case NotificationType::RewardedAd:
      layout.header = "TV promotion!";
      layout.topText = "Promote your city on TV";
      layout.picture = Sprite(&Sprites::TvAdColor, "TvAdColor");
      layout.bottomText = "Reward: ";
      layout.bottomText += RewardText(payload);
      layout.okButtonText = "Watch <sprite=17>";
      layout.noButtonText = "No";
      // The one gift kind that offers a choice, so the left button shows and Apply keeps the right
      // one in its corner.
      layout.showTop = layout.showPicture = layout.showBottom = layout.showLeftButton = true;
      return layout;
    case NotificationType::ResearchInfo:
      layout.header = "Research!";
      layout.picture = Sprite(&Sprites::Research, "Research");
      layout.bottomText =
          "Make money faster with Research.\nResearch as much as you can and watch your earnings grow.";
      layout.okButtonText = "Research";
      // The text is set, but this kind keeps its left button hidden.
      layout.noButtonText = "Not now";
      layout.showTop = false;
      layout.showPicture = layout.showBottom = true;
      return layout;
    case NotificationType::UpgradeCity: {
      // A notification that brings its own payload is shown as plain information; only one without
      // any is turned into the offer of the next city.
      if (!std::holds_alternative<std::monostate>(payload)) return Information(payload);
      const CityManager* cities = CityManager::instance;
      // NextCity is asked only when there is a current city. Without a manager, a current city or
      // a next one there is nothing to offer, and the result is empty.
      const City* next = cities && cities->CurrentCity ? cities->NextCity() : nullptr;
      if (!next) return std::nullopt;
      layout.header = "City upgrade!";
      layout.picture = next->Flag;
      layout.bottomText = "You can now sell your city and start in ";
      layout.bottomText += next->Name;
      layout.bottomText += " (";
      layout.bottomText += next->Country;
      layout.bottomText += ")";
      layout.okButtonText = "Your city";
      layout.noButtonText = "Not now";
      layout.showTop = false;
      layout.showPicture = layout.showBottom = layout.showLeftButton = true;
      return layout;
    }
    // Kinds not named above, MissionCompleted among them, end here; Setup then logs the type and
    // closes the notification.
    default:
      return std::nullopt;
  }
}

void NotificationPanel::Awake() {
  instance = this;
  _onOpen = NotificationIcon::OnNotificationOpen.Subscribe([this](const Notification& n) { Setup(n); });
  _onPanelShow = GUIManager::OnPanelShow.Subscribe([this] { Hide(); });
  // The panel waits inactive. The subscriptions are released only in OnDestroy, so a tapped icon
  // still reaches Setup meanwhile.
  gameObject().SetActive(false);
}

void NotificationPanel::OnDestroy() {
  _onOpen.Reset();
  _onPanelShow.Reset();
  _onOk.Reset();
  _onNo.Reset();
  // Leaves the pointer alone if another panel has taken it over.
  if (instance == this) instance = nullptr;
}

// The icon lives under another parent, so its position is converted into the local space of the
// pop-up's own parent, where the pop-up moves. If either rectangle is missing, the pop-up starts
// at its resting point.
platform::Vector2 NotificationPanel::StartPointFrom(const platform::GameObject& origin) const {
  const auto* rect = origin.GetComponent<platform::ui::RectTransform>();
  const platform::GameObject* parent = gameObject().Parent();
  const auto* space = parent ? parent->GetComponent<platform::ui::RectTransform>() : nullptr;
  if (!rect || !space) return kRestPoint;
  return space->ScreenToLocal(rect->position());
}

void NotificationPanel::Setup(const Notification& notification) {
  // Showing a second notification over a first: the first is closed before the second is stored,
  // so neither is lost (the set-up's own panel-show event would otherwise close the second).
  if (!_hidden) Hide();
  const std::optional<Layout> layout = LayoutFor(notification);
  if (!layout) {
    NotImplemented("no layout for ", notification.NotificationType);
    // Nothing was shown, so no later Hide will close this notification; it has to be closed here.
    if (NotificationsManager::Instance) NotificationsManager::Instance->CloseNotification(notification);
    return;
  }
  // Stored only once a layout exists, because Hide and OKButtonClick act on whatever is stored
  // here.
  _notification = notification;
  Apply(*layout);
  // Fired while the panel still counts as hidden. This panel listens to the same event, and its
  // Hide then returns at once; with the flag already cleared, it would close the notification it
  // is about to show.
  if (GUIManager::Instance) GUIManager::Instance->FireOnPanelShow();
  _hidden = false;
  // From the tapped icon, while it is still there; from the resting point when nothing was tapped.
  platform::Vector2 start = kRestPoint;
  for (const NotificationIcon* icon : platform::Engine::FindObjectsOfType<NotificationIcon>()) {
    // Matched by ID, since the event passes the notification and not its icon. ShowPanel closes
    // the icon only after the event, so a tapped icon is still found.
    if (icon->notification().ID == notification.ID) start = StartPointFrom(icon->gameObject());
  }
  if (AnimationsManager::Instance) {
    AnimationsManager::Instance->ShowInfo(gameObject(), start, kRestPoint);
  } else {
    // Without the animations the panel appears at its resting point at once.
    gameObject().SetActive(true);
    transform().SetLocalPosition({kRestPoint.x, kRestPoint.y, 0.0f});
  }
  if (GUIManager::Instance) GUIManager::Instance->FireOnPanelActive();
}

// Writes the whole layout each time, because the same widgets serve every notification and would
// otherwise keep the last one's content. A widget whose handle is empty is skipped.
void NotificationPanel::Apply(const Layout& layout) {
  auto set = [](const platform::Handle<platform::ui::Text>& label, const std::string& text, bool visible) {
    if (platform::ui::Text* found = label.Get()) {
      found->SetText(text);
      found->gameObject().SetActive(visible);
    }
  };
  set(headerText, layout.header, true);
  set(topText, layout.topText, layout.showTop);
  set(bottomText, layout.bottomText, layout.showBottom);
  set(OkButtonText, layout.okButtonText, true);
  set(NoButtonText, layout.noButtonText, true);
  if (platform::ui::Image* picture = midImage.Get()) {
    picture->SetSprite(layout.picture);
    picture->gameObject().SetActive(layout.showPicture);
  }
  // The caption is a child of the button, so it disappears with it; that is why its own visibility
  // can stay true above.
  if (platform::ui::Button* no = leftNoButton.Get()) no->gameObject().SetActive(layout.showLeftButton);
  if (platform::ui::Button* ok = rightOKButton.Get()) {
    ok->gameObject().SetActive(true);
    // Alone, the button sits in the middle.
    if (auto* rect = ok->GetComponent<platform::ui::RectTransform>()) {
      // Placed on each show, as the notification before may have left the button in the other
      // position.
      if (layout.showLeftButton) {
        rect->Place({1.0f, 0.0f}, {-kButtonMargin, kButtonMargin}, kButtonSize);
      } else {
        rect->Place({0.5f, 0.0f}, {0.0f, kButtonMargin}, kButtonSize);
      }
    }
  }
}

void NotificationPanel::Hide() {
  // Makes Hide harmless when repeated: a panel-show event with no pop-up up neither closes a
  // notification nor fires the hide event.
  if (_hidden) return;
  if (NotificationsManager::Instance) NotificationsManager::Instance->CloseNotification(_notification);
  // Set before the event, so that listeners who ask hidden() already get true, and an icon tapped
  // from then on is let through.
  _hidden = true;
  if (GUIManager::Instance) GUIManager::Instance->FireOnPanelHide();
  gameObject().SetActive(false);
}

void NotificationPanel::OKButtonClick() {
  switch (_notification.NotificationType) {
    case NotificationType::RandomGift:
      // The reward is handed over before Hide closes the notification. Without a manager or a
      // reward of the game's own type, the tap only closes the pop-up.
      if (GiftsManager::instance && Reward(_notification.NotificationObject)) {
        GiftsManager::instance->CollectRandomGift(Reward(_notification.NotificationObject));
      }
      Hide();
      return;
    case NotificationType::RewardedAd:
      // Passes the reward along with the request and doesn't wait here for the ad: the pop-up
      // closes as soon as the call returns.
      if (GiftsManager::instance && Reward(_notification.NotificationObject)) {
        GiftsManager::instance->ShowRewardedAd(Reward(_notification.NotificationObject));
      }
      Hide();
      return;
    case NotificationType::MissionCompleted:
    case NotificationType::HouseCapacity:
    case NotificationType::BusinessCapacity:
    case NotificationType::VehicleCapacity:
      Hide();
      return;
    default:
      // The research and city panels come with their own screens; until they exist the pop-up only
      // closes, and says so.
      NotImplemented("no action for ", _notification.NotificationType);
      Hide();
      return;
  }
}

NotificationPanel& NotificationPanel::Build(platform::GameObject& canvas) {
  using platform::ui::UiBuilder;
  constexpr platform::Vector2 kSize{900.0f, 1000.0f};
  // The pop-up moves in the local space of a full-screen holder whose pivot is the screen's centre.
  platform::ui::RectTransform& holder = UiBuilder::CreateRect(canvas, "NotificationPanelHolder");
  holder.Stretch();
  platform::ui::Image& face = UiBuilder::CreateImage(holder.gameObject(), "NotificationPanel", {0.5f, 0.5f},
                                                     kRestPoint, kSize, UiPalette::kCream);
  face.SetShape(platform::ui::ShapeKind::RoundedRect, 56.0f);
  face.SetType(platform::ui::Image::Type::Sliced);
  platform::GameObject& panel = face.gameObject();

  platform::ui::Image& band =
      UiBuilder::CreateImage(panel, "HeaderBand", {0.5f, 1.0f}, {}, {kSize.x, 170.0f}, UiPalette::kOrange);
  // The radius equals the face's, so the upper corners coincide. The foot is 60 high and covers
  // the lower corners, whose rounding is 56.
  band.SetShape(platform::ui::ShapeKind::RoundedRect, 56.0f);
  band.SetType(platform::ui::Image::Type::Sliced);
  band.SetRaycastTarget(false);
  // Square lower corners: the band meets the face in a straight line.
  platform::ui::Image& bandFoot = UiBuilder::CreateImage(band.gameObject(), "HeaderBandFoot", {0.5f, 0.0f},
                                                         {}, {kSize.x, 60.0f}, UiPalette::kOrange);
  bandFoot.SetRaycastTarget(false);

  // Makes a centred label that shrinks to fit, down to 60 percent of its size: the header's 68 may
  // fall to 40.8. It ignores taps, so a caption never blocks its button.
  auto label = [&](platform::GameObject& parent, const char* name, platform::Vector2 anchor,
                   platform::Vector2 offset, platform::Vector2 size, float fontSize, platform::Color color,
                   bool bold) -> platform::ui::Text& {
    auto& text = UiBuilder::Create<platform::ui::Text>(parent, name);
    text.rectTransform().Place(anchor, offset, size);
    text.SetFontSize(fontSize);
    text.SetBold(bold);
    text.SetColor(color);
    text.SetAlignment(platform::ui::HorizontalAlign::Center);
    text.SetVerticalAlignment(platform::ui::VerticalAlign::Middle);
    text.SetAutoSize(true, fontSize * 0.6f, fontSize);
    text.SetRaycastTarget(false);
    return text;
  };

  NotificationPanel& self = panel.AddComponent<NotificationPanel>();
  self.headerText = label(band.gameObject(), "HeaderText", {0.5f, 0.5f}, {}, {800.0f, 130.0f}, 68.0f,
                          UiPalette::kLight, true);
  // The text starts 190 below the top, 20 under the 170 high band, and ends at 330.
  self.topText =
      label(panel, "TopText", {0.5f, 1.0f}, {0.0f, -190.0f}, {780.0f, 140.0f}, 48.0f, UiPalette::kInk, true);
  platform::ui::Image& picture =
      UiBuilder::CreateImage(panel, "MidImage", {0.5f, 0.5f}, {0.0f, 20.0f}, {260.0f, 260.0f},
                             platform::Color{1.0f, 1.0f, 1.0f, 1.0f});
  // The picture keeps its proportions within 260 by 260. Its box runs from 350 to 610 below the
  // top, between the two texts.
  picture.SetPreserveAspect(true);
  picture.SetRaycastTarget(false);
  self.midImage = picture;
  // Stands 205 above the bottom edge; the buttons end at 190, a margin of 50 plus their height of
  // 140.
  self.bottomText = label(panel, "BottomText", {0.5f, 0.0f}, {0.0f, 205.0f}, {800.0f, 170.0f}, 50.0f,
                          UiPalette::kInk, true);

  // Builds a button with its caption and stores the label in the handle passed in, so that Apply
  // can change the text later.
  auto button = [&](const char* name, const char* captionName, platform::Vector2 anchor,
                    platform::Vector2 offset, platform::Color color,
                    platform::Handle<platform::ui::Text>& caption) -> platform::ui::Button& {
    platform::ui::Button& made = UiBuilder::CreateButton(panel, name, anchor, offset, kButtonSize, color);
    auto* image = made.GetComponent<platform::ui::Image>();
    // A radius of 70 is half the button's height, which gives it fully round ends.
    image->SetShape(platform::ui::ShapeKind::Circle, 70.0f);
    image->SetType(platform::ui::Image::Type::Sliced);
    caption = label(made.gameObject(), captionName, {0.5f, 0.5f}, {}, {340.0f, 110.0f}, 54.0f,
                    UiPalette::kLight, true);
    return made;
  };
  platform::ui::Button& ok = button("RightOKButton", "OkButtonText", {1.0f, 0.0f},
                                    {-kButtonMargin, kButtonMargin}, UiPalette::kGreen, self.OkButtonText);
  platform::ui::Button& no =
      button("LeftNoButton", "NoButtonText", {0.0f, 0.0f}, {kButtonMargin, kButtonMargin},
             UiPalette::kOrangeDeep, self.NoButtonText);
  self.rightOKButton = ok;
  self.leftNoButton = no;
  // The click handlers hold a handle and not the panel itself, so a tap after its destruction does
  // nothing.
  platform::Handle<NotificationPanel> handle(self);
  self._onOk = ok.onClick.Subscribe([handle] {
    if (auto* found = handle.Get()) found->OKButtonClick();
  });
  // Declining is the same as hiding: the notification is closed in the manager and no reward is
  // collected.
  self._onNo = no.onClick.Subscribe([handle] {
    if (auto* found = handle.Get()) found->Hide();
  });
  return self;
}

}  // namespace brickvale
