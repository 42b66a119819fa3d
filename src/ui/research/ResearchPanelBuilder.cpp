/*
 * Builds the research panel and its HUD button out of code, and hands the finished parts to the
 * components that run them. BuildResearchPanel lays out the card, two tabs and two lists, then
 * gives each populating component a template function. Those functions call back into BuildTier
 * and BuildCell later, when the research data is there, so the lists start empty. BuildTier itself
 * uses BuildCell, which means a change to the cell shows in both tabs.
 */
#include "ui/research/ResearchPanelBuilder.h"

#include <string>

#include "foundation/HudFootprint.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/hud/HudIconArt.h"
#include "ui/hud/NotificableObject.h"
#include "ui/panels/PanelParts.h"
#include "ui/panels/UISelectableEx.h"
#include "ui/panels/UiPalette.h"
#include "ui/research/PopulateCommonUpgrades.h"
#include "ui/research/PopulateEpicUpgrades.h"
#include "ui/research/ResearchIcon.h"
#include "ui/research/TierXUnlockText.h"
#include "ui/research/UpgradeElement.h"
#include "ui/research/UpgradeTier.h"
#include "ui/research/UpgradesPanel.h"

namespace brickvale {
namespace {

using platform::Vector2;
using platform::ui::HorizontalAlign;
using platform::ui::Image;
using platform::ui::UiBuilder;

constexpr Vector2 kResearchCardSize{1000.0f, 1560.0f};
constexpr float kBandHeight = 190.0f;
constexpr float kListWidth = 940.0f;
// The list's 940 less the column's side padding of 10 and 10 leaves exactly this width.
constexpr float kCellWidth = 920.0f;
constexpr float kCellHeight = 156.0f;
constexpr float kButtonWidth = 250.0f;
// Type sizes of a cell's top line, and the least share of them it shrinks to when the two are long.
constexpr float kCellNameSize = 38.0f;
constexpr float kCellBenefitSize = 36.0f;
constexpr float kCellSmallestShare = 0.5f;

// PillButton hands its label back through the last argument, so the text and its colour are set
// here, after the tab is made.
platform::ui::Button& TabButton(platform::GameObject& card, const char* name, const char* text, float x) {
  platform::ui::Text* label = nullptr;
  platform::ui::Button& tab = PanelParts::PillButton(card, name, {0.0f, 1.0f}, {x, -40.0f}, {380.0f, 110.0f},
                                                     UiPalette::kCream, 40.0f, &label);
  label->SetText(text);
  label->SetColor(UiPalette::kInk);
  // The tab shown cannot be pressed, and reads so: the other one is the brighter.
  tab.SetColors(UiPalette::kLight, UiPalette::kSand, UiPalette::kGold);
  return tab;
}

// A scrolling list in the card under the band, with a content that grows with its column.
platform::ui::ScrollRect& List(platform::GameObject& card, const char* name, platform::GameObject*& content) {
  platform::ui::RectTransform& view = UiBuilder::CreateRect(card, name);
  // Anchored to the card's full height, so the negative height below is taken off the card's: 1560
  // - 230 = 1330.
  view.SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f});
  view.SetPivot({0.5f, 0.5f});
  view.SetSizeDelta({kListWidth, -(kBandHeight + 40.0f)});
  // Moves the centre down by 115 and back up by 10. On the 1560 card this leaves 30 between the
  // band and the list, and 10 under the list.
  view.SetAnchoredPosition({0.0f, -(kBandHeight + 40.0f) / 2.0f + 10.0f});
  // Drags land anywhere on the list, between the cells too.
  Image& grip =
      UiBuilder::CreateImage(view.gameObject(), std::string(name) + "Grip", {0.5f, 0.5f}, {0.0f, 0.0f},
                             {100.0f, 100.0f}, platform::Color{1.0f, 1.0f, 1.0f, 0.0f});
  // Fills the whole view, so the 100 by 100 it was made with does not matter. It is fully
  // transparent and is made before the column, which puts it behind the cells.
  grip.rectTransform().Stretch();
  view.gameObject().AddComponent<platform::ui::RectMask>();
  auto& scroll = view.gameObject().AddComponent<platform::ui::ScrollRect>();
  scroll.SetHorizontal(false);
  scroll.SetMovementType(platform::ui::ScrollRect::MovementType::Elastic);

  platform::ui::RectTransform& column =
      UiBuilder::CreateRect(view.gameObject(), std::string(name) + "Content");
  // Hung from the view's top edge with the pivot at the top, so the column grows downwards.
  // PopulateCommonUpgrades relies on this when it returns to the first row by setting the anchored
  // position to zero.
  column.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  column.SetPivot({0.5f, 1.0f});
  column.SetSizeDelta({0.0f, 100.0f});
  column.SetAnchoredPosition({0.0f, 0.0f});
  auto& layout = column.gameObject().AddComponent<platform::ui::VerticalLayoutGroup>();
  layout.SetSpacing(14.0f);
  layout.SetPadding({10.0f, 10.0f, 6.0f, 24.0f});
  layout.SetControlChildSize(true, true);
  // Children are stretched across the width but not down the height, so a short list keeps its
  // cells at their preferred height instead of spreading them out.
  layout.SetChildForceExpand(true, false);
  // The height follows the children and replaces the 100 set above. Three cells of 156, two gaps
  // of 14 and the vertical padding of 6 and 24 give 526. The width is left to the anchors.
  column.gameObject().AddComponent<platform::ui::ContentSizeFitter>().SetFit(
      platform::ui::ContentSizeFitter::Fit::Unconstrained,
      platform::ui::ContentSizeFitter::Fit::PreferredSize);
  scroll.SetContent(&column);
  // The caller gets the column's object as well as the scroll view, because tiers and cells are
  // made under the column.
  content = &column.gameObject();
  return scroll;
}

}  // namespace

// Makes a cell with its parts in place but no research in it: the texts, the picture and the bar's
// fill wait for the element's Setup. The name is put before each child's name, so cells with
// different names have parts that can be told apart.
UpgradeElement& ResearchPanelBuilder::BuildCell(platform::GameObject& parent, const std::string& name) {
  Image& face = UiBuilder::CreateImage(parent, name, {0.5f, 1.0f}, {0.0f, 0.0f}, {kCellWidth, kCellHeight},
                                       UiPalette::kSand);
  face.SetShape(platform::ui::ShapeKind::RoundedRect, 36.0f);
  face.SetType(Image::Type::Sliced);
  platform::GameObject& cell = face.gameObject();
  // The preferred size is what the epic list's layout group reads. In a tier, BuildTier places the
  // cell by hand.
  cell.AddComponent<platform::ui::LayoutElement>().SetPreferredSize(kCellWidth, kCellHeight);
  auto& group = cell.AddComponent<platform::ui::CanvasGroup>();
  auto& element = cell.AddComponent<UpgradeElement>();
  element._canvasGroup = group;

  PanelParts::Plate(cell, name + "PictureRim", {0.0f, 0.5f}, {18.0f, 0.0f}, {124.0f, 124.0f},
                    UiPalette::kCream, 62.0f);
  element._upgradeImage =
      PanelParts::Picture(cell, name + "Picture", {0.0f, 0.5f}, {30.0f, 0.0f}, 100.0f, "Research");
  element._lockedImage =
      PanelParts::Picture(cell, name + "Lock", {0.0f, 0.0f}, {96.0f, 8.0f}, 56.0f, "ParcelLockedEpic")
          .gameObject();

  // The picture's rim ends at 18 + 124 = 142, and 20 more is left before the text.
  const float textLeft = 162.0f;
  // Comes to 920 - 162 - 250 - 40 = 468, so the text ends at 630. The button starts at 920 - 18 -
  // 250 = 652, which leaves 22 between them.
  const float textWidth = kCellWidth - textLeft - kButtonWidth - 40.0f;
  // The name and the benefit share the top line; the cell shares it out for what they read.
  element._topLineLeft = textLeft;
  // The cell needs the line's left end and full width to divide it, since the name starts with all
  // of the width and the benefit with none.
  element._topLineWidth = textWidth;
  element._nameText =
      PanelParts::Label(cell, name + "Name", {0.0f, 1.0f}, {textLeft, -12.0f}, {textWidth, 48.0f},
                        kCellNameSize, UiPalette::kInk, HorizontalAlign::Left, true);
  element._nameText->SetAutoSize(true, kCellNameSize * kCellSmallestShare, kCellNameSize);
  element._benefitText =
      PanelParts::Label(cell, name + "Benefit", {0.0f, 1.0f}, {textLeft + textWidth, -12.0f}, {0.0f, 48.0f},
                        kCellBenefitSize, UiPalette::kOrangeDeep, HorizontalAlign::Right, true);
  element._benefitText->SetAutoSize(true, kCellBenefitSize * kCellSmallestShare, kCellBenefitSize);
  element._desctiptionText =
      PanelParts::Label(cell, name + "Description", {0.0f, 1.0f}, {textLeft, -60.0f}, {textWidth, 60.0f},
                        25.0f, UiPalette::kInk, HorizontalAlign::Left, false, true);
  PanelParts::Plate(cell, name + "LevelTrough", {0.0f, 0.0f}, {textLeft, 14.0f}, {textWidth - 100.0f, 16.0f},
                    UiPalette::kPlate, 8.0f);
  // The same place and size as the trough, and made after it, so the filled part covers the trough
  // from the left and the rest shows through. Both are 368 wide and end at 530, 10 short of the
  // level text.
  Image& bar = PanelParts::Plate(cell, name + "Level", {0.0f, 0.0f}, {textLeft, 14.0f},
                                 {textWidth - 100.0f, 16.0f}, UiPalette::kOrange, 8.0f);
  bar.SetType(Image::Type::Filled);
  bar.SetFillMethod(Image::FillMethod::Horizontal);
  bar.SetFillOrigin(Image::FillOrigin::Left);
  element._levelUtilizationBar = bar;
  element._levelText =
      PanelParts::Label(cell, name + "LevelText", {0.0f, 0.0f}, {textLeft + textWidth - 90.0f, 2.0f},
                        {90.0f, 40.0f}, 30.0f, UiPalette::kInk, HorizontalAlign::Right, true);

  // The buy button: a press buys a level, holding keeps buying.
  Image& button =
      UiBuilder::CreateImage(cell, name + "Button", {1.0f, 0.5f}, {-18.0f, 0.0f}, {kButtonWidth, 112.0f},
                             platform::Color{1.0f, 1.0f, 1.0f, 1.0f}, "ButtonSmallYellow");
  button.SetType(Image::Type::Sliced);
  auto& press = button.gameObject().AddComponent<tessel::ui::UISelectableEx>();
  press.SetTargetGraphic(&button);
  // The pressable does not restyle its own graphic; the cell holds the image as _buttonImage and
  // the pressable as a separate handle.
  press.SetTransition(platform::ui::Selectable::Transition::None);
  element._upgradeButton = button.gameObject();
  element._buttonImage = button;
  element._uiSelectableExtension = press;
  element._costText =
      PanelParts::Label(button.gameObject(), name + "Cost", {0.5f, 0.5f}, {0.0f, 0.0f},
                        {kButtonWidth - 16.0f, 80.0f}, 36.0f, UiPalette::kInk, HorizontalAlign::Center, true);
  // Late prices are long ("100,000.00"): they shrink to stay on the button.
  element._costText->SetAutoSize(true, 22.0f, 36.0f);
  // Stands within the button's span: 84 to 180 from the cell's right edge, where the button takes
  // 18 to 268. It starts hidden so that the two do not overlap.
  element._completedImage =
      PanelParts::Picture(cell, name + "Done", {1.0f, 0.5f}, {-84.0f, 0.0f}, 96.0f, "Done").gameObject();
  element._completedImage->SetActive(false);
  return element;
}

// Makes the block with a fixed number of blank cells. PopulateCommonUpgrades calls SetupTier on
// the result straight away, so the parts SetupTier may use have to be set before this returns.
UpgradeTier& ResearchPanelBuilder::BuildTier(platform::GameObject& content, int32_t number) {
  const std::string name = "Tier" + std::to_string(number);
  platform::ui::RectTransform& block = UiBuilder::CreateRect(content, name);
  block.Place({0.5f, 1.0f}, {0.0f, 0.0f}, {kCellWidth, 100.0f});
  auto& tier = block.gameObject().AddComponent<UpgradeTier>();
  tier._canvasGroup = block.gameObject().AddComponent<platform::ui::CanvasGroup>();
  tier._layoutElement = block.gameObject().AddComponent<platform::ui::LayoutElement>();
  tier._tierText = PanelParts::Label(block.gameObject(), name + "Title", {0.0f, 1.0f}, {12.0f, -2.0f},
                                     {360.0f, 46.0f}, 38.0f, UiPalette::kInk, HorizontalAlign::Left, true);
  auto& unlock = block.gameObject().AddComponent<TierXUnlockText>();
  unlock.UnlockText =
      PanelParts::Label(block.gameObject(), name + "Unlock", {1.0f, 1.0f}, {-12.0f, -2.0f}, {520.0f, 46.0f},
                        36.0f, UiPalette::kOrangeDeep, HorizontalAlign::Right, true);
  tier._tierXUnlockText = unlock;
  for (int i = 0; i < kCellsPerTier; ++i) {
    UpgradeElement& cell = BuildCell(block.gameObject(), name + "Research" + std::to_string(i + 1));
    // The block places its cells itself: a column under its title.
    auto& rect = *cell.gameObject().GetComponent<platform::ui::RectTransform>();
    // Two constants share a name here. UpgradeTier::kCellHeight is the step from one cell to the
    // next, while the plain kCellHeight of this file is the cell's own height of 156. The first
    // cell sits right under the title, the third two steps lower.
    rect.Place({0.5f, 1.0f},
               {0.0f, -UpgradeTier::kTitleHeight - UpgradeTier::kCellHeight * static_cast<float>(i)},
               {kCellWidth, kCellHeight});
    // Cells start hidden, so a tier with fewer researches than kCellsPerTier need not show blank
    // ones.
    cell.gameObject().SetActive(false);
    // Stored in the order of the column, so index 0 is the top cell.
    tier._upgradeElements.emplace_back(cell);
  }
  return tier;
}

UpgradesPanel& ResearchPanelBuilder::BuildResearchPanel(platform::GameObject& panelsLayer) {
  platform::GameObject* card = nullptr;
  auto& panel = PanelParts::CreatePanel<UpgradesPanel>(panelsLayer, "UpgradesPanel", kResearchCardSize,
                                                       {0.0f, -150.0f}, card);
  PanelParts::Plate(*card, "UpgradesPanelBand", {0.5f, 1.0f}, {0.0f, 0.0f},
                    {kResearchCardSize.x, kBandHeight}, UiPalette::kOrange, 56.0f);
  // Each tab is 380 wide: this one runs from 40 to 420 and the next from 440 to 820, which leaves
  // the right end of the 1000 wide band free.
  panel.commonButton = TabButton(*card, "CommonResearchTab", "<sprite=12> Research", 40.0f);
  panel.epicButton = TabButton(*card, "EpicResearchTab", "<sprite=25> Epic", 440.0f);
  panel._closeButton = PanelParts::CloseButton(*card, "UpgradesPanelClose");

  platform::GameObject* commonContent = nullptr;
  // Both lists are given the same rectangle in the card, so only one can be on view at a time. The
  // panel receives both scroll views along with the two tabs.
  platform::ui::ScrollRect& common = List(*card, "CommonResearchList", commonContent);
  platform::GameObject* epicContent = nullptr;
  platform::ui::ScrollRect& epic = List(*card, "EpicResearchList", epicContent);
  panel.commonScrollRect = common;
  panel.epicScrollRect = epic;

  platform::GameObject& holder = panel.gameObject();
  auto& populateCommon = holder.AddComponent<PopulateCommonUpgrades>();
  populateCommon._content = *commonContent;
  populateCommon._scrollRect = common;
  // Captures nothing, so it stays valid for every later rebuild, long after this function has
  // returned.
  populateCommon._tierTemplate = [](platform::GameObject& content, int32_t tier) -> UpgradeTier& {
    return BuildTier(content, tier);
  };
  auto& populateEpic = holder.AddComponent<PopulateEpicUpgrades>();
  populateEpic._content = *epicContent;
  // The research's ID goes into the cell's name, which keeps the names apart and independent of
  // the list order.
  populateEpic._cellTemplate = [](platform::GameObject& content, int32_t id) -> UpgradeElement& {
    return BuildCell(content, "EpicResearch" + std::to_string(id));
  };
  return panel;
}

// The icon component goes on the holder, with the shadow and the button as its children.
// ResearchIcon hides the button by switching off those children, so anything else put under the
// holder is hidden with them.
ResearchIcon& ResearchPanelBuilder::BuildResearchButton(platform::GameObject& hud) {
  constexpr float kDiameter = HudFootprint::kButtonSize;
  // In the HUD's left column: the notices take the right side's.
  constexpr Vector2 kOffset{HudFootprint::kScreenMargin, -HudIconArt::kResearchRow};
  platform::ui::RectTransform& holder = UiBuilder::CreateRect(hud, "ResearchIcon");
  // The extra 6 in height makes room for the shadow, which hangs 6 below the button.
  holder.Place({0.0f, 1.0f}, kOffset, {kDiameter, kDiameter + 6.0f});
  auto& icon = holder.gameObject().AddComponent<ResearchIcon>();
  // Made before the button, so that it is drawn beneath it.
  PanelParts::Plate(holder.gameObject(), "ResearchButtonShadow", {0.5f, 1.0f}, {0.0f, -6.0f},
                    {kDiameter, kDiameter}, UiPalette::kShadow, kDiameter / 2.0f);
  platform::ui::Button& button =
      UiBuilder::CreateButton(holder.gameObject(), "ResearchButton", {0.5f, 1.0f}, {0.0f, 0.0f},
                              {kDiameter, kDiameter}, UiPalette::kCream);
  Image& face = *button.gameObject().GetComponent<Image>();
  face.SetShape(platform::ui::ShapeKind::Circle, kDiameter / 2.0f);
  face.SetType(Image::Type::Sliced);
  PanelParts::Label(button.gameObject(), "ResearchButtonIcon", {0.5f, 0.5f}, {0.0f, 0.0f},
                    {kDiameter, kDiameter}, kDiameter * 0.62f, UiPalette::kLight, HorizontalAlign::Center,
                    false)
      .SetText("<sprite=12>");
  // Put on the button rather than on the holder, so it is switched off together with the button.
  icon._notificableObject = button.gameObject().AddComponent<NotificableObject>();
  icon._button = button;
  return icon;
}

}  // namespace brickvale
