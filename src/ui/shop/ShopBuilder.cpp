/*
 * Assembles the shop's interface in code: the shop panel with its two offer tiles and gold rows,
 * the special offer and savings panels, the two HUD buttons and the coin burst. Each builder
 * creates its objects and stores them in the handles of the component that will run them, so
 * behaviour stays in those components. The object names matter, since some buttons are found again
 * by name. Build runs the builders and links the two side panels to the shop.
 */
#include "ui/shop/ShopBuilder.h"

#include <string>
#include <utility>

#include "foundation/DontDestroyOnLoad.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/hud/GUIManager.h"
#include "ui/panels/PanelArt.h"
#include "ui/panels/PanelParts.h"
#include "ui/panels/UiPalette.h"
#include "ui/shop/BuyGoldElement.h"
#include "ui/shop/GoldRewardAnimation.h"
#include "ui/shop/OfferElement.h"
#include "ui/shop/SavingAccoutPanel.h"
#include "ui/shop/ShopIcon.h"
#include "ui/shop/ShopPanel.h"
#include "ui/shop/SmallOffer.h"
#include "ui/shop/SpecialOfferButton.h"
#include "ui/shop/SpecialOffersPanel.h"

namespace brickvale {
namespace {

using platform::GameObject;
using platform::Vector2;
using platform::ui::HorizontalAlign;
using platform::ui::Image;
using platform::ui::Text;
using platform::ui::UiBuilder;

constexpr Vector2 kShopSize{1000.0f, 1600.0f};
// Two tiles fit side by side on the 1000 wide card: with margins of 40 the left one ends at 490
// and the right one starts at 510.
constexpr Vector2 kTileSize{450.0f, 480.0f};
constexpr float kGoldRowHeight = 140.0f;
// The row height plus a gap of 16.
constexpr float kGoldRowStep = 156.0f;

// A label that wraps within its width, for texts longer than one line.
Text& Paragraph(GameObject& parent, std::string name, Vector2 anchor, Vector2 offset, Vector2 size,
                float fontSize, platform::Color color, bool bold) {
  Text& text = PanelArt::Label(parent, std::move(name), anchor, offset, size, fontSize, color, bold);
  text.SetWrap(true);
  return text;
}

// A green pill with a light label; the label is returned.
Text& BuyButton(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 offset, Vector2 size,
                float fontSize) {
  // PillButton hands its label back through this pointer, which is dereferenced unchecked, so it
  // must have been set by then.
  Text* label = nullptr;
  PanelParts::PillButton(parent, name, anchor, offset, size, UiPalette::kGreen, fontSize, &label);
  return *label;
}

// Finds a button by its object's name. Neither the child nor its component is checked, so both
// must exist. Callers rely on PillButton putting the button inside a parent called after it with
// "Holder" added; a change to that naming has to be made here too.
platform::ui::Button& ButtonNamed(GameObject& parent, const std::string& name) {
  return *parent.FindChild(name)->GetComponent<platform::ui::Button>();
}

// The orange band across a card's top with its title, under the close button.
Text& TitleBand(GameObject& card, const std::string& name, float width) {
  PanelParts::Plate(card, name + "Band", {0.5f, 1.0f}, {0.0f, 0.0f}, {width, 150.0f}, UiPalette::kOrange,
                    56.0f);
  // Clear of the close button in the corner: a long title shrinks.
  Text& title = PanelArt::Label(card, name + "Title", {0.5f, 1.0f}, {0.0f, -28.0f}, {width - 300.0f, 96.0f},
                                68.0f, UiPalette::kLight, true);
  // The title's box is 300 narrower than the band, 150 on either side: 640 on a card 940 wide. The
  // font may go down to 40 to fit.
  title.SetAutoSize(true, 40.0f, 68.0f);
  return title;
}

// One offer tile: icon, title and, at the bottom, a buy button that shares its place with an
// "OWNED" mark.
SmallOffer& BuildTile(GameObject& card, const std::string& name, OfferType type, Vector2 anchor,
                      Vector2 offset, const char* sprite, const char* title, const char* price) {
  Image& face = PanelArt::Card(card, name, anchor, offset, kTileSize, PanelArt::kRow, 40.0f);
  face.SetRaycastTarget(false);
  GameObject& tile = face.gameObject();
  auto& offer = tile.AddComponent<SmallOffer>();
  offer._offerType = type;
  offer._canvasGroup = tile.AddComponent<platform::ui::CanvasGroup>();
  offer._icon = PanelParts::Picture(tile, name + "Icon", {0.5f, 1.0f}, {0.0f, -30.0f}, 150.0f, sprite);
  Text& label = Paragraph(tile, name + "Title", {0.5f, 1.0f}, {0.0f, -186.0f}, {420.0f, 124.0f}, 44.0f,
                          UiPalette::kInk, true);
  label.SetText(title);
  label.SetLineSpacing(1.1f);
  offer._title = label;
  BuyButton(tile, name + "Buy", {0.5f, 0.0f}, {0.0f, 34.0f}, {370.0f, 112.0f}, 52.0f).SetText(price);
  // The holder is kept rather than the pill inside it, so hiding or showing it takes along
  // everything beneath.
  offer._button = *tile.FindChild(name + "BuyHolder");

  // Same anchor, offset and size as the buy button, so one can stand in for the other without
  // moving anything. It starts hidden, which makes a new tile look unbought.
  platform::ui::RectTransform& bought = UiBuilder::CreateRect(tile, name + "Bought");
  bought.Place({0.5f, 0.0f}, {0.0f, 34.0f}, {370.0f, 112.0f});
  PanelParts::Picture(bought.gameObject(), name + "BoughtMark", {0.0f, 0.5f}, {30.0f, 0.0f}, 96.0f, "Done");
  PanelArt::Label(bought.gameObject(), name + "BoughtLabel", {1.0f, 0.5f}, {-20.0f, 0.0f}, {220.0f, 90.0f},
                  52.0f, UiPalette::kInk, true)
      .SetText("OWNED");
  bought.gameObject().SetActive(false);
  offer._active = bought.gameObject();
  return offer;
}

// One gold pack row. Index 0 is named "GoldPack1" and sits at -760, index 2 at -760 - 312 = -1072.
// On the 1600 tall card a fifth row would end at -1524 and a sixth at -1680, past the edge.
BuyGoldElement& BuildGoldRow(GameObject& card, int index, const ShopPanel::GoldPack& pack) {
  const std::string name = "GoldPack" + std::to_string(index + 1);
  Image& row =
      PanelArt::Card(card, name, {0.5f, 1.0f}, {0.0f, -760.0f - kGoldRowStep * static_cast<float>(index)},
                     {kShopSize.x - 80.0f, kGoldRowHeight}, PanelArt::kRow, 36.0f);
  row.SetRaycastTarget(false);
  GameObject& face = row.gameObject();
  auto& element = face.AddComponent<BuyGoldElement>();
  element._benefit = PanelArt::Label(face, name + "Benefit", {0.0f, 0.5f}, {40.0f, 0.0f}, {460.0f, 110.0f},
                                     66.0f, UiPalette::kInk, true, HorizontalAlign::Left);
  element._buy = BuyButton(face, name + "Buy", {1.0f, 0.5f}, {-24.0f, 0.0f}, {300.0f, 104.0f}, 50.0f);
  element._button = ButtonNamed(*face.FindChild(name + "BuyHolder"), name + "Buy");
  // Comes after the texts are assigned, because Setup silently skips a text that is not there.
  element.Setup(std::string(pack.IAP_ID), pack.gold, std::string(pack.price));
  return element;
}

// The round info button on the bank's tile: the savings account.
platform::ui::Button& InfoButton(GameObject& tile, const std::string& name) {
  platform::ui::Button& button =
      UiBuilder::CreateButton(tile, name, {1.0f, 1.0f}, {-16.0f, -16.0f}, {92.0f, 92.0f}, UiPalette::kOrange);
  Image* face = button.GetComponent<Image>();
  // The radius is half the button's side of 92, which turns the square into a full circle.
  face->SetShape(platform::ui::ShapeKind::Circle, 46.0f);
  face->SetType(Image::Type::Sliced);
  PanelParts::Picture(button.gameObject(), name + "Icon", {0.5f, 0.5f}, {0.0f, 0.0f}, 70.0f, "InfoWhite");
  return button;
}

ShopPanel& BuildShopPanel(GameObject& layer) {
  auto& shop = PanelArt::Panel<ShopPanel>(layer, "ShopPanel", kShopSize, {0.0f, -110.0f});
  GameObject& card = *shop._panel;
  PanelArt::Label(card, "ShopTitle", {0.5f, 1.0f}, {0.0f, -40.0f}, {700.0f, 100.0f}, 72.0f, UiPalette::kInk,
                  true)
      .SetText("<sprite=13>SHOP");
  platform::ui::Button& close = PanelArt::CloseButton(card, "ShopClose");

  // The tiles hang from the card's two top corners with mirrored offsets, so they stay level with
  // each other.
  SmallOffer& boost = BuildTile(card, "ShopX2Boost", OfferType::X2_BOOST, {0.0f, 1.0f}, {40.0f, -160.0f},
                                "MultiplierBlue", "ALL PROFITS\n<sprite=3><sprite=14>2 FOREVER", "OFFER");
  SmallOffer& bank = BuildTile(card, "ShopX2Offline", OfferType::X2_OFFLINE, {1.0f, 1.0f}, {-40.0f, -160.0f},
                               "Bank", "OFFLINE\nEARNINGS <sprite=14>2", "$4.99");
  shop.X2BoostOffer = boost;
  shop.X2OfflineOffer = bank;
  // A child of the bank's tile, so it moves and hides with that tile.
  platform::ui::Button& savings = InfoButton(bank.gameObject(), "ShopSavingsButton");

  PanelArt::Label(card, "ShopGoldTitle", {0.5f, 1.0f}, {0.0f, -660.0f}, {800.0f, 90.0f}, 56.0f,
                  UiPalette::kInk, true)
      .SetText("GOLD");
  // Built in the order of kGoldPacks, so a row's index in GoldPacks is also its pack's index.
  for (size_t i = 0; i < ShopPanel::kGoldPacks.size(); ++i)
    shop.GoldPacks.push_back(BuildGoldRow(card, static_cast<int>(i), ShopPanel::kGoldPacks[i]));

  shop._closeButton = close;
  shop._savingsButton = savings;
  return shop;
}

OfferElement& BuildOfferLine(GameObject& list, int index) {
  const std::string name = "OfferLine" + std::to_string(index + 1);
  Image& row = UiBuilder::CreateImage(list, name, {0.5f, 1.0f}, {}, {800.0f, OfferElement::kShortHeight},
                                      PanelArt::kRow);
  row.SetShape(platform::ui::ShapeKind::RoundedRect, 24.0f);
  row.SetType(Image::Type::Sliced);
  row.SetRaycastTarget(false);
  GameObject& face = row.gameObject();
  auto& element = face.AddComponent<OfferElement>();
  // This is where OfferElement writes its preferred height, 70 or 100, for the list's layout group
  // to read.
  element._layoutElement = face.AddComponent<platform::ui::LayoutElement>();
  element._image = PanelParts::Picture(face, name + "Image", {0.0f, 0.5f}, {18.0f, 0.0f}, 64.0f, "Gold");
  // Clear of the count at the right end.
  Text& main = PanelArt::Label(face, name + "Main", {0.0f, 0.5f}, {100.0f, 0.0f}, {530.0f, 64.0f}, 42.0f,
                               UiPalette::kInk, true, HorizontalAlign::Left);
  // Anchored from the row's bottom to its top at the left edge, so the text follows the height
  // that the layout gives the row.
  main.rectTransform().SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
  main.SetAutoSize(true, 28.0f, 42.0f);
  element._main = main;
  Text& title = PanelArt::Label(face, name + "Title", {0.0f, 1.0f}, {100.0f, -6.0f}, {530.0f, 50.0f}, 42.0f,
                                UiPalette::kInk, true, HorizontalAlign::Left);
  // The box ends at 100 + 530 = 630, while on an 800 wide row the count begins at 800 - 24 - 140 =
  // 636. A long title therefore shrinks instead of running into the count.
  title.SetAutoSize(true, 28.0f, 42.0f);
  element._title = title;
  Text& description = PanelArt::Label(face, name + "Description", {0.0f, 0.0f}, {100.0f, 8.0f},
                                      {680.0f, 40.0f}, 32.0f, UiPalette::kInk, false, HorizontalAlign::Left);
  description.SetAutoSize(true, 22.0f, 32.0f);
  element._description = description;
  element._count = PanelArt::Label(face, name + "Count", {1.0f, 0.5f}, {-24.0f, 0.0f}, {140.0f, 60.0f}, 42.0f,
                                   UiPalette::kOrangeDeep, true, HorizontalAlign::Right);
  return element;
}

// The special offer's card, from top to bottom: title band, picture with a value badge, start
// text, lines, end text and buy button. The title, value, start, end and price texts are left
// unset here; the panel gets handles to them.
SpecialOffersPanel& BuildSpecialOffersPanel(GameObject& layer) {
  constexpr Vector2 kSize{940.0f, 1300.0f};
  auto& panel = PanelArt::Panel<SpecialOffersPanel>(layer, "SpecialOffersPanel", kSize, {0.0f, -90.0f});
  GameObject& card = *panel._panel;
  panel._title = TitleBand(card, "SpecialOffer", kSize.x);
  panel._closeButton = PanelArt::CloseButton(card, "SpecialOfferClose");

  panel._image =
      PanelParts::Picture(card, "SpecialOfferImage", {0.5f, 1.0f}, {0.0f, -180.0f}, 280.0f, "Boost");
  // Beside the picture, where the eye goes next.
  Image& value = PanelArt::Card(card, "SpecialOfferValue", {1.0f, 1.0f}, {-36.0f, -200.0f}, {290.0f, 84.0f},
                                UiPalette::kBadge, 42.0f);
  value.SetRaycastTarget(false);
  panel._value = value.gameObject();
  Text& worth = PanelArt::Label(value.gameObject(), "SpecialOfferValueText", {0.5f, 0.5f}, {},
                                {260.0f, 70.0f}, 38.0f, UiPalette::kLight, true);
  worth.SetAutoSize(true, 24.0f, 38.0f);
  panel._valueText = worth;

  platform::ui::RectTransform& start = UiBuilder::CreateRect(card, "SpecialOfferStart");
  start.Place({0.5f, 1.0f}, {0.0f, -500.0f}, {840.0f, 70.0f});
  panel._startOffer = start.gameObject();
  panel._startOfferText = PanelArt::Label(start.gameObject(), "SpecialOfferStartText", {0.5f, 0.5f}, {},
                                          {840.0f, 70.0f}, 46.0f, UiPalette::kOrangeDeep, true);

  platform::ui::RectTransform& list = UiBuilder::CreateRect(card, "SpecialOfferLines");
  list.Place({0.5f, 1.0f}, {0.0f, -600.0f}, {840.0f, 340.0f});
  auto& layout = list.gameObject().AddComponent<platform::ui::VerticalLayoutGroup>();
  // Two long lines take 100 + 36 + 100 = 236 of the list's 340.
  layout.SetSpacing(36.0f);
  layout.SetControlChildSize(true, true);
  // Lines stretch to the list's width but not its height; stretching both ways would override the
  // short and long heights that OfferElement asks for.
  layout.SetChildForceExpand(true, false);
  // One line is made per entry of kLines, so the panel can match elements to entries by index.
  for (size_t i = 0; i < SpecialOffersPanel::kLines.size(); ++i)
    panel._offerElements.push_back(BuildOfferLine(list.gameObject(), static_cast<int>(i)));

  platform::ui::RectTransform& end = UiBuilder::CreateRect(card, "SpecialOfferEnd");
  // Measured from the card's bottom: the buy button reaches 70 + 150 = 220, so this text sits 16
  // above it. Its top at 306 is 994 from the card's top, clear of the list's end at 940.
  end.Place({0.5f, 0.0f}, {0.0f, 236.0f}, {840.0f, 70.0f});
  panel._endOffer = end.gameObject();
  panel._endOfferText = PanelArt::Label(end.gameObject(), "SpecialOfferEndText", {0.5f, 0.5f}, {},
                                        {840.0f, 70.0f}, 44.0f, UiPalette::kInk, false);

  panel._price = BuyButton(card, "SpecialOfferBuy", {0.5f, 0.0f}, {0.0f, 70.0f}, {560.0f, 150.0f}, 64.0f);
  panel._buyButton = ButtonNamed(*card.FindChild("SpecialOfferBuyHolder"), "SpecialOfferBuy");
  return panel;
}

// The savings card holds fixed text, written here once, so it has no figures to refresh when it
// opens. The text box ends 880 from the top and the line at the foot begins at 1000.
SavingAccoutPanel& BuildSavingsPanel(GameObject& layer) {
  constexpr Vector2 kSize{920.0f, 1160.0f};
  auto& panel = PanelArt::Panel<SavingAccoutPanel>(layer, "SavingsPanel", kSize, {0.0f, -60.0f});
  GameObject& card = *panel._panel;
  TitleBand(card, "Savings", kSize.x).SetText("SAVINGS ACCOUNT");
  panel._closeButton = PanelArt::CloseButton(card, "SavingsClose");
  PanelParts::Picture(card, "SavingsImage", {0.5f, 1.0f}, {0.0f, -190.0f}, 240.0f, "IdleMoney");
  Text& text = Paragraph(card, "SavingsText", {0.5f, 1.0f}, {0.0f, -460.0f}, {800.0f, 420.0f}, 46.0f,
                         UiPalette::kInk, false);
  text.SetLineSpacing(1.2f);
  text.SetText(
      "While you are away your city keeps earning.\n\nWith the bank your savings grow twice as fast "
      "<sprite=3><sprite=14>2, and are kept for twice as long <sprite=16><sprite=14>2.");
  panel.savingsText = text;
  PanelArt::Label(card, "SavingsFoot", {0.5f, 0.0f}, {0.0f, 80.0f}, {800.0f, 80.0f}, 44.0f,
                  UiPalette::kOrangeDeep, true)
      .SetText("Open the bank from the shop");
  return panel;
}

void BuildShopIcon(GUIManager& gui) {
  // The gold text's parent is the plate that the icon covers. If the text or its parent is
  // missing, no icon is made, and the rest of the shop is still built.
  GameObject* plate = gui.goldText ? gui.goldText->gameObject().Parent() : nullptr;
  if (!plate) return;
  platform::ui::RectTransform& holder = UiBuilder::CreateRect(*plate, "ShopIcon");
  holder.Stretch();
  auto& icon = holder.gameObject().AddComponent<ShopIcon>();
  // The whole plate takes the tap; the plus at its left end says that it can.
  platform::ui::Button& button =
      UiBuilder::CreateButton(holder.gameObject(), "ShopButton", {0.5f, 0.5f}, {}, {100.0f, 100.0f},
                              platform::Color{1.0f, 1.0f, 1.0f, 0.0f});
  // The 100 x 100 size is replaced at once by stretching over the holder, which itself fills the
  // plate. The button's face has alpha 0: it is there to take taps while the plate shows through.
  button.GetComponent<platform::ui::RectTransform>()->Stretch();
  // No tint for pressed or disabled states, which could otherwise show on the transparent face.
  button.SetTransition(platform::ui::Selectable::Transition::None);
  Image& plus = UiBuilder::CreateImage(button.gameObject(), "ShopButtonPlus", {0.0f, 0.5f}, {-30.0f, 0.0f},
                                       {72.0f, 72.0f}, UiPalette::kGreen);
  plus.SetShape(platform::ui::ShapeKind::Circle, 36.0f);
  plus.SetType(Image::Type::Sliced);
  // The plus and its sign are decoration; a tap on the circle where it overlaps the button reaches
  // the button behind.
  plus.SetRaycastTarget(false);
  PanelArt::Label(plus.gameObject(), "ShopButtonPlusSign", {0.5f, 0.5f}, {0.0f, 3.0f}, {72.0f, 72.0f}, 64.0f,
                  UiPalette::kLight, true)
      .SetText("+");
  icon._button = button.gameObject();
}

// The HUD's special offer button, near the top centre. The component sits on the holder and its
// button is a child, so the button can be switched off while the component stays active.
void BuildSpecialOfferButton(GUIManager& gui) {
  GameObject& hud = gui.gameObject();
  platform::ui::RectTransform& holder = UiBuilder::CreateRect(hud, "SpecialOfferButtonHolder");
  holder.Place({0.5f, 1.0f}, {0.0f, -250.0f}, {132.0f, 160.0f});
  auto& offer = holder.gameObject().AddComponent<SpecialOfferButton>();
  platform::ui::Button& button = PanelArt::RoundIcon(holder.gameObject(), "SpecialOfferButton", {0.5f, 1.0f},
                                                     {}, 132.0f, UiPalette::kCream, 13);
  offer._button = button.gameObject();
  // The icon is the Image on the button's own object, dereferenced unchecked, so RoundIcon has to
  // put one there.
  offer._icon = *button.GetComponent<Image>();
  // Hangs under the button: 44 tall and set 40 below the bottom edge, it overlaps the circle's box
  // by 4.
  offer._timer = PanelArt::Label(button.gameObject(), "SpecialOfferTimer", {0.5f, 0.0f}, {0.0f, -40.0f},
                                 {200.0f, 44.0f}, 34.0f, UiPalette::kLight, true);
}

}  // namespace

// The shop comes first because the other two panels are stored in its handles. The HUD pieces
// depend on the GUI manager alone and could go in either order.
ShopPanel& ShopBuilder::Build(GameObject& panelsLayer, GUIManager& gui) {
  ShopPanel& shop = BuildShopPanel(panelsLayer);
  shop.SpecialPanel = BuildSpecialOffersPanel(panelsLayer);
  shop.SavingsPanel = BuildSavingsPanel(panelsLayer);
  BuildShopIcon(gui);
  BuildSpecialOfferButton(gui);
  // The burst has a canvas of its own rather than a place on the panels' layer, so its root
  // carries its own DontDestroyOnLoad component.
  GoldRewardAnimation& burst = GoldRewardAnimation::Build(kCoins);
  burst.gameObject().AddComponent<DontDestroyOnLoad>();
  return shop;
}

}  // namespace brickvale
