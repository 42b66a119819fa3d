/*
 * Lays out the city card from top to bottom: the strip of big flags with its arrows, the row of
 * small flags, the name and three figure rows, and the sell line at the foot. Build registers the
 * two flag templates, creates the panel and then lets one function for each section add its parts
 * and store them in the panel's handles. No flags are made here: CityPanel makes one big and one
 * small copy for each city from the template names when it first opens.
 */
#include "ui/city/CityPanelBuilder.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "ui/city/CityPanel.h"
#include "ui/city/FlagsScroller.h"
#include "ui/panels/PanelArt.h"
#include "ui/panels/PanelCloseButton.h"
#include "ui/panels/PanelParts.h"
#include "ui/panels/UiPalette.h"

namespace brickvale {
// Named, not anonymous: the interface's files are compiled several to a unit, and these names are
// common ones.
namespace city_panel_layout {

using platform::GameObject;
using platform::Vector2;
using platform::ui::HorizontalAlign;
using platform::ui::Image;
using platform::ui::Text;
using platform::ui::UiBuilder;

// The sections are placed at fixed offsets: the last figure row ends 1052 down and the sell line
// begins 1140 down, which leaves 88 between them at this height.
constexpr Vector2 kCitySize{960.0f, 1440.0f};
constexpr float kBigFlag = 280.0f;
constexpr float kSmallFlag = 76.0f;
// Tops of the parts, from the card's top (a part is placed by its top edge).
constexpr float kStripTop = -110.0f;
// Leaves 20 above and below a flag of 280.
constexpr float kStripHeight = 320.0f;
constexpr float kArrow = 110.0f;
constexpr float kRowWidth = 840.0f;
constexpr float kRowHeight = 112.0f;
constexpr float kCaptionEnd = 366.0f;  // from a row's left edge
constexpr platform::Color kCityCaption{0.30f, 0.19f, 0.12f, 0.62f};

// Has to run before the panel first opens, since CityPanel::CreateFlags asks for copies by these
// names. The images carry no sprite yet; RevealFlags gives them one.
void RegisterFlagTemplates() {
  platform::Templates::Register(CityPanelBuilder::kBigFlagTemplate, [](GameObject& root) {
    auto& rect = root.AddComponent<platform::ui::RectTransform>();
    rect.Place({0.0f, 0.5f}, {}, {kBigFlag, kBigFlag});
    auto& image = root.AddComponent<Image>();
    image.SetPreserveAspect(true);
    // The flag lets touches through, so a drag that starts on it reaches the strip behind.
    image.SetRaycastTarget(false);
  });
  platform::Templates::Register(CityPanelBuilder::kSmallFlagTemplate, [](GameObject& root) {
    auto& rect = root.AddComponent<platform::ui::RectTransform>();
    rect.Place({0.5f, 0.5f}, {}, {kSmallFlag, kSmallFlag});
    auto& image = root.AddComponent<Image>();
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
  });
}

// A round arrow beside the strip.
platform::ui::Button& Arrow(GameObject& card, const std::string& name, float x, const char* sprite) {
  // Centres the arrow on the strip's height: -110 - (320 - 110) / 2 = -215, so it spans 215 to 325
  // down, around the strip's middle at 270.
  const float top = kStripTop - (kStripHeight - kArrow) / 2.0f;
  platform::ui::Button& button =
      UiBuilder::CreateButton(card, name, {0.5f, 1.0f}, {x, top}, {kArrow, kArrow}, UiPalette::kOrange);
  Image* face = button.GetComponent<Image>();
  // Half the side as radius turns the square button into a circle.
  face->SetShape(platform::ui::ShapeKind::Circle, kArrow / 2.0f);
  face->SetType(Image::Type::Sliced);
  UiBuilder::CreateImage(button.gameObject(), name + "Icon", {0.5f, 0.5f}, {}, {80.0f, 80.0f},
                         platform::Color{1.0f, 1.0f, 1.0f, 1.0f}, sprite)
      .SetRaycastTarget(false);
  return button;
}

void BuildStrip(GameObject& card, CityPanel& panel) {
  // The strip shows a neighbour on each side of the centred flag; what lies beyond is clipped.
  Image& area = UiBuilder::CreateImage(card, "CityPanelFlags", {0.5f, 1.0f}, {0.0f, kStripTop},
                                       {680.0f, kStripHeight}, PanelArt::kRow);
  area.SetShape(platform::ui::ShapeKind::RoundedRect, 48.0f);
  area.SetType(Image::Type::Sliced);
  // The mask is on the wide area and not on the viewport, which is only one flag wide; there it
  // would cut off the neighbours too. The area leaves 200 on each side of the centre slot.
  area.gameObject().AddComponent<platform::ui::RectMask>();
  // One page is one flag: the viewport is the centre slot, which is also the centre marker.
  platform::ui::RectTransform& viewport = UiBuilder::CreateRect(area.gameObject(), "CityPanelFlagsViewport");
  viewport.Place({0.5f, 0.5f}, {}, {kBigFlag, kBigFlag});
  platform::ui::RectTransform& content =
      UiBuilder::CreateRect(viewport.gameObject(), "CityPanelFlagsContent");
  // Starts one flag wide and empty, fixed to the viewport's left edge; CreateFlags puts the big
  // flags under it later.
  content.Place({0.0f, 0.5f}, {}, {kBigFlag, kBigFlag});
  auto& scroll = area.gameObject().AddComponent<platform::ui::ScrollRect>();
  scroll.SetContent(&content);
  scroll.SetViewport(&viewport);
  // Pages turn sideways only, and the snap below brings the strip to rest on a whole page, which
  // the panel relies on to match one page to one city.
  scroll.SetVertical(false);
  scroll.SetSnapToPages(true);
  auto& scroller = area.gameObject().AddComponent<FlagsScroller>();
  scroller._center = viewport;
  // The arrows hang on the card, outside the masked area, so they are not clipped. At 410 from the
  // centre an arrow spans 355 to 465, which leaves 15 to the strip's edge at 340 and 15 to the
  // card's at 480.
  scroller.ScrollUpButton = Arrow(card, "CityPanelNext", 410.0f, "ArrowRight");
  scroller.ScrollDownButton = Arrow(card, "CityPanelPrevious", -410.0f, "ArrowLeft");
  // CreateFlags gives up with a log line unless the strip, the scroller and the small flags'
  // container are all set.
  panel._flagsScroll = scroll;
  panel._flagsScroller = scroller;

  platform::ui::RectTransform& small = UiBuilder::CreateRect(card, "CityPanelSmallFlags");
  small.Place({0.5f, 1.0f}, {0.0f, -460.0f}, {880.0f, kSmallFlag});
  auto& row = small.gameObject().AddComponent<platform::ui::HorizontalLayoutGroup>();
  // With this spacing eight small flags take 8 * 76 + 7 * 26 = 790 of the row's 880; nine would
  // need 892.
  row.SetSpacing(26.0f);
  row.SetChildAlignment(platform::ui::Alignment::MiddleCenter);
  panel._smallFlagsContainer = small.gameObject();
}

// A row of the card: its caption on the left, its value on the right.
Text& FigureRow(GameObject& card, const std::string& name, float y, const char* caption, float valueRight) {
  Image& row = PanelParts::Plate(card, name + "Row", {0.5f, 1.0f}, {0.0f, y}, {kRowWidth, kRowHeight},
                                 PanelArt::kRow, 36.0f);
  PanelArt::Label(row.gameObject(), name + "Caption", {0.0f, 0.5f}, {36.0f, 0.0f},
                  {kCaptionEnd - 36.0f, 70.0f}, 40.0f, kCityCaption, true, HorizontalAlign::Left)
      .SetText(caption);
  Text& value = PanelArt::Label(row.gameObject(), name, {1.0f, 0.5f}, {-valueRight, 0.0f},
                                {kRowWidth - kCaptionEnd - valueRight - 20.0f, 80.0f}, 52.0f, UiPalette::kInk,
                                true, HorizontalAlign::Right);
  // A long value shrinks from 52 down to 30 rather than run into the caption.
  value.SetAutoSize(true, 30.0f, 52.0f);
  return value;
}

void BuildFigures(GameObject& card, CityPanel& panel) {
  Text& name = PanelArt::Label(card, "CityPanelName", {0.5f, 1.0f}, {0.0f, -560.0f}, {880.0f, 100.0f}, 68.0f,
                               UiPalette::kOrangeDeep, true);
  name.SetAutoSize(true, 40.0f, 68.0f);
  panel._cityNameText = name;
  // The rows follow each other in steps of 130, which leaves 18 between rows of 112.
  panel._purchaseValueText = FigureRow(card, "CityPanelPurchaseValue", -680.0f, "Purchase value", 36.0f);
  panel._buildingsInfoText = FigureRow(card, "CityPanelBuildings", -810.0f, "Building slots", 36.0f);
  // The help button sits at the row's end, so the value stops short of it.
  panel._cityValueText = FigureRow(card, "CityPanelValue", -940.0f, "City value", 130.0f);
  // Lies on the card over the row's right end. Its centre is at 420 - 62 = 358, so it spans 314 to
  // 402, clear of the value, which ends at 290. In height it leaves 12 of the 112 high row above
  // and below.
  PanelArt::LabelledButton help =
      PanelArt::Button(card, "CityPanelValueHelp", {0.5f, 1.0f}, {kRowWidth / 2.0f - 62.0f, -952.0f},
                       {88.0f, 88.0f}, UiPalette::kOrange, 56.0f);
  help.label.SetText("?");
  help.label.SetColor(UiPalette::kLight);
  panel._helpButton = help.button;
}

// Builds the button and the information line in the same place and at the same height. Both exist
// at once; CityPanel::ShowSellButton decides which one is seen.
void BuildSellLine(GameObject& card, CityPanel& panel) {
  constexpr Vector2 kSellSize{800.0f, 210.0f};
  constexpr Vector2 kSellAt{0.0f, 90.0f};
  Text* label = nullptr;
  platform::ui::Button& sell = PanelParts::PillButton(card, "CityPanelSellButton", {0.5f, 0.0f}, kSellAt,
                                                      kSellSize, UiPalette::kGreen, 54.0f, &label);
  // The text carries a city's name and at times an amount, so it may shrink down to 32 to fit.
  label->SetAutoSize(true, 32.0f, 54.0f);
  // While moving on is not possible yet the button says how far there is to go: dimmed to an olive
  // that its white words still read on.
  sell.SetColors(platform::Color{1.0f, 1.0f, 1.0f, 1.0f}, platform::Color{0.85f, 0.85f, 0.85f, 1.0f},
                 platform::Color{0.55f, 0.5f, 0.45f, 1.0f});
  panel._sellButton = sell;
  panel._sellButtonText = *label;
  // The parent holds everything that belongs to the button, so hiding it leaves nothing of the
  // button behind the information line.
  panel._sellButtonHolder = *sell.gameObject().Parent();
  Text& info = PanelParts::Label(card, "CityPanelSellInfo", {0.5f, 0.0f}, kSellAt, {880.0f, kSellSize.y},
                                 48.0f, UiPalette::kInk, HorizontalAlign::Center, true, true);
  info.SetAutoSize(true, 32.0f, 48.0f);
  panel._sellInfoText = info;
}

}  // namespace city_panel_layout

CityPanel& CityPanelBuilder::Build(platform::GameObject& layer) {
  using namespace city_panel_layout;
  RegisterFlagTemplates();
  CityPanel& panel = PanelArt::Panel<CityPanel>(layer, "CityPanel", kCitySize, {0.0f, -40.0f});
  // The names have to be the ones registered above, or the panel finds no template to copy.
  panel._bigFlagTemplate = kBigFlagTemplate;
  panel._smallFlagTemplate = kSmallFlagTemplate;
  panel._unknownCityFlag = "flag_unknown";
  GameObject& card = *panel._panel;
  // The close button gets its own small component, which is told here which panel it belongs to.
  PanelArt::CloseButton(card, "CityPanelClose").gameObject().AddComponent<PanelCloseButton>()._panel = panel;
  BuildStrip(card, panel);
  BuildFigures(card, panel);
  BuildSellLine(card, panel);
  return panel;
}

}  // namespace brickvale
