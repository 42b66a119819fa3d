/*
 * Builds the daily-reward panel and fills it with one cell for each day in the rewards data. Build
 * makes the card, the close button and the scrolling grid, and stores the grid and a cell-making
 * function on the panel. Start uses both later, when it loads the rewards and hands each cell its
 * gift and day. BuildCell only assembles and wires a cell; its DailyRewardElement decides how it
 * looks from then on. Instance gives other code the current panel.
 */
#include "ui/daily/DailyRewardPanel.h"

#include <string>
#include <utility>

#include "economy/AssetReader.h"
#include "economy/AssetRegistry.h"
#include "platform/Log.h"
#include "platform/Quaternion.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "progression/DailyRewardManager.h"
#include "progression/DailyRewardsData.h"
#include "ui/daily/DailyRewardElement.h"
#include "ui/panels/ButtonAnimation.h"
#include "ui/panels/PanelArt.h"
#include "ui/panels/PanelParts.h"
#include "ui/panels/SunburstAnimation.h"
#include "ui/panels/UiPalette.h"

namespace brickvale {
namespace {

using platform::Vector2;
using platform::ui::HorizontalAlign;
using platform::ui::Image;
using platform::ui::UiBuilder;

constexpr Vector2 kDailyCardSize{1000.0f, 1600.0f};
// Three columns of seven rows hold three weeks on the card; a longer sequence scrolls.
constexpr int kDailyColumns = 3;
constexpr Vector2 kDailyCell{290.0f, 184.0f};
constexpr Vector2 kDailySpacing{24.0f, 14.0f};
constexpr float kDailyGridTop = 160.0f;
constexpr float kDailyBorder = 9.0f;
constexpr float kDailyIcon = 92.0f;
constexpr int kDailyRays = 6;
constexpr platform::Color kDailyRay{1.0f, 0.98f, 0.90f, 0.55f};

// A scrolling view under the title with a grid content that grows with its cells.
platform::GameObject& DailyGrid(platform::GameObject& card) {
  // Three cells of 290 and two gaps of 24 make 918; with the border's room on both sides the view
  // is 936 wide.
  const float gridWidth = kDailyColumns * kDailyCell.x + (kDailyColumns - 1) * kDailySpacing.x;
  platform::ui::RectTransform& view = UiBuilder::CreateRect(card, "DailyRewardList");
  view.SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f});
  view.SetPivot({0.5f, 1.0f});
  // The anchors span the card's height, so the negative height is what is left free: 160 above and
  // 24 below. A card of 1600 leaves 1416, and seven rows need 7 × 184 + 6 × 14 + 18 = 1390.
  view.SetSizeDelta({gridWidth + 2 * kDailyBorder, -(kDailyGridTop + 24.0f)});
  view.SetAnchoredPosition({0.0f, -kDailyGridTop});
  // Drags land between the cells too.
  Image& grip = UiBuilder::CreateImage(view.gameObject(), "DailyRewardListGrip", {0.5f, 0.5f}, {},
                                       {100.0f, 100.0f}, platform::Color{1.0f, 1.0f, 1.0f, 0.0f});
  // Stretching replaces the 100 x 100 size given above. The grip is made before the content so
  // that it lies behind the cells and leaves them their taps.
  grip.rectTransform().Stretch();
  view.gameObject().AddComponent<platform::ui::RectMask>();
  auto& scroll = view.gameObject().AddComponent<platform::ui::ScrollRect>();
  scroll.SetHorizontal(false);
  scroll.SetMovementType(platform::ui::ScrollRect::MovementType::Elastic);

  platform::ui::RectTransform& content = UiBuilder::CreateRect(view.gameObject(), "DailyRewardCells");
  // Held at the top with a top pivot, the content grows downwards as rows are added, and its width
  // follows the view.
  content.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  content.SetPivot({0.5f, 1.0f});
  content.SetSizeDelta({0.0f, 100.0f});
  content.SetAnchoredPosition({});
  auto& grid = content.gameObject().AddComponent<platform::ui::GridLayoutGroup>();
  grid.SetCellSize(kDailyCell);
  grid.SetSpacing(kDailySpacing);
  grid.SetConstraint(platform::ui::GridLayoutGroup::Constraint::FixedColumnCount, kDailyColumns);
  // Room for the available day's border, which stands out of its cell.
  grid.SetPadding({kDailyBorder, kDailyBorder, kDailyBorder, kDailyBorder});
  // Only the height is fitted, replacing the 100 set above; the width already comes from the
  // anchors.
  content.gameObject().AddComponent<platform::ui::ContentSizeFitter>().SetFit(
      platform::ui::ContentSizeFitter::Fit::Unconstrained,
      platform::ui::ContentSizeFitter::Fit::PreferredSize);
  scroll.SetContent(&content);
  return content.gameObject();
}

// Light rays through the centre of `parent`, turning slowly.
platform::GameObject& DailySunburst(platform::GameObject& parent, const std::string& name, Vector2 offset,
                                    float length) {
  platform::ui::RectTransform& burst = UiBuilder::CreateRect(parent, name);
  burst.Place({0.5f, 0.5f}, offset, {length, length});
  // Each bar passes through the centre and shows on both sides, so half a turn is shared out: six
  // bars stand 30 degrees apart and look like twelve rays.
  for (int ray = 0; ray < kDailyRays; ++ray) {
    Image& bar = PanelParts::Plate(burst.gameObject(), name + "Ray" + std::to_string(ray), {0.5f, 0.5f}, {},
                                   {length, length * 0.16f}, kDailyRay, length * 0.08f);
    bar.transform().SetLocalRotation(
        platform::Quaternion::Euler(0.0f, 0.0f, 180.0f / kDailyRays * static_cast<float>(ray)));
  }
  // The animation sits on the common parent, so the bars turn as one and keep their angles.
  burst.gameObject().AddComponent<SunburstAnimation>();
  return burst.gameObject();
}

}  // namespace

void DailyRewardPanel::Awake() {
  Instance = this;
}

void DailyRewardPanel::OnDestroy() {
  _onClose.Reset();
  // If another panel has taken over Instance in the meantime, this one must not clear it.
  if (Instance == this) Instance = nullptr;
}

// Cells are made here rather than in Build because both the parent and the template are set only
// after the component exists. If either is missing, the panel stays without cells.
void DailyRewardPanel::Start() {
  platform::GameObject* parent = _cellsParent.Get();
  if (!parent || !_cellTemplate) {
    platform::Log::Line("[DailyRewardPanel] You have to setup the cell template and its parent first on " +
                        gameObject().name());
    return;
  }
  const std::string resource = DailyRewardManager::ResourceName();
  // Rewards that cannot be loaded cost the panel its cells, not its title or close button. Errors
  // other than AssetError are not caught here.
  try {
    const std::vector<DailyReward>& rewards = AssetRegistry::Load<DailyRewardsData>(resource).DailyRewards;
    for (size_t day = 0; day < rewards.size(); ++day) {
      DailyRewardElement& cell = _cellTemplate(*parent, static_cast<int32_t>(day));
      // The template knows only the day number, so the gift is handed over once the cell is back.
      cell._reward = rewards[day];
      cell._day = static_cast<int32_t>(day);
      _cells.emplace_back(cell);
    }
  } catch (const AssetError& error) {
    platform::Log::Line("[DailyRewardPanel] No day cells: " + std::string(error.what()));
  }
}

DailyRewardPanel& DailyRewardPanel::Build(platform::GameObject& layer) {
  auto& panel = PanelArt::Panel<DailyRewardPanel>(layer, "DailyRewardPanel", kDailyCardSize, {0.0f, -110.0f});
  platform::GameObject& card = *panel._panel;
  PanelArt::Label(card, "DailyRewardTitle", {0.5f, 1.0f}, {0.0f, -40.0f}, {700.0f, 100.0f}, 68.0f,
                  UiPalette::kInk, true)
      .SetText("Daily rewards");
  platform::ui::Button& close = PanelArt::CloseButton(card, "DailyRewardClose");
  panel._cellsParent = DailyGrid(card);
  panel._cellTemplate = [](platform::GameObject& parent, int32_t day) -> DailyRewardElement& {
    return BuildCell(parent, day);
  };
  DailyRewardPanel* self = &panel;
  // The handler keeps a plain pointer to the panel, so the subscription is stored on the panel and
  // reset in OnDestroy.
  panel._onClose = close.onClick.Subscribe([self] { self->Hide(); });
  return panel;
}

// Parts made later draw over earlier ones, so the order matters: border, face, rays, icon, then
// texts and tick. The highlight and the tick start hidden, and the element's Refresh turns on what
// the day calls for.
DailyRewardElement& DailyRewardPanel::BuildCell(platform::GameObject& parent, int32_t day) {
  const std::string name = "DailyRewardDay" + std::to_string(day + 1);
  platform::ui::RectTransform& holder = UiBuilder::CreateRect(parent, name + "Cell");
  holder.Place({0.0f, 1.0f}, {}, kDailyCell);
  platform::GameObject& cell = holder.gameObject();
  // The group sits on the cell's root so that one alpha fades the whole cell, border included.
  auto& group = cell.AddComponent<platform::ui::CanvasGroup>();

  Image& border =
      PanelParts::Plate(cell, name + "Border", {0.5f, 0.5f}, {}, kDailyCell, UiPalette::kOrange, 38.0f);
  // Negative insets push the border 9 units out on each side, 308 x 202 around a cell of 290 x
  // 184. The face covers the middle and leaves a rim, which fits in the 14-unit gap between rows.
  border.rectTransform().Stretch({-kDailyBorder, -kDailyBorder}, {-kDailyBorder, -kDailyBorder});
  border.gameObject().SetActive(false);

  platform::ui::Button& button =
      UiBuilder::CreateButton(cell, name, {0.5f, 0.5f}, {}, kDailyCell, PanelArt::kRow);
  // Relies on the button's Image being on the same object as the Button; it is dereferenced
  // without a check.
  Image& face = *button.GetComponent<Image>();
  face.SetShape(platform::ui::ShapeKind::RoundedRect, 32.0f);
  face.SetType(Image::Type::Sliced);
  face.rectTransform().Stretch();
  platform::GameObject& faceObject = button.gameObject();

  constexpr Vector2 kIconOffset{0.0f, -2.0f};
  platform::GameObject& sunburst =
      DailySunburst(faceObject, name + "Sunburst", kIconOffset, kDailyCell.y - 16.0f);
  sunburst.SetActive(false);
  // The picture gets a holder of its own so that the animation can be attached there, apart from
  // the rays and the texts.
  platform::ui::RectTransform& iconHolder = UiBuilder::CreateRect(faceObject, name + "IconHolder");
  iconHolder.Place({0.5f, 0.5f}, kIconOffset, {kDailyIcon, kDailyIcon});
  Image& icon = PanelParts::Picture(iconHolder.gameObject(), name + "Icon", {0.5f, 0.5f}, {}, kDailyIcon,
                                    "QuestionMark");
  auto& animation = iconHolder.gameObject().AddComponent<ButtonAnimation>();
  animation._icon = icon;
  animation.SetEnabled(false);

  platform::ui::Text& top =
      PanelParts::Label(faceObject, name + "Top", {0.5f, 1.0f}, {0.0f, -6.0f}, {kDailyCell.x - 24.0f, 44.0f},
                        36.0f, UiPalette::kInk, HorizontalAlign::Center, true);
  // Reward texts differ in length, so the size may drop from 36 to 22 to fit the cell's width.
  top.SetAutoSize(true, 22.0f, 36.0f);
  platform::ui::Text& dayText =
      PanelParts::Label(faceObject, name + "Day", {0.5f, 0.0f}, {0.0f, 6.0f}, {kDailyCell.x - 24.0f, 38.0f},
                        30.0f, UiPalette::kInk, HorizontalAlign::Center, false);
  // Refresh writes the same text but does nothing without a manager; setting it here numbers the
  // cell in that case too.
  dayText.SetText("Day " + std::to_string(day + 1));
  Image& done = PanelParts::Picture(faceObject, name + "Done", {1.0f, 1.0f}, {-8.0f, -8.0f}, 56.0f, "Done");
  done.gameObject().SetActive(false);

  // Added after the parts it refers to, on the cell's root. The gift is still unset when the cell
  // is returned, and Start fills it in.
  auto& element = cell.AddComponent<DailyRewardElement>();
  element._topText = top;
  element._dayText = dayText;
  element._icon = icon;
  element._doneImage = done.gameObject();
  element._canvasGroup = group;
  element._cellImage = face;
  element._butonAnimation = animation;
  element._border = border.gameObject();
  element._sunburst = sunburst;
  element._button = button;
  element._day = day;
  return element;
}

}  // namespace brickvale
