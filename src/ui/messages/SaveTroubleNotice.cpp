#include "ui/messages/SaveTroubleNotice.h"

#include "foundation/DontDestroyOnLoad.h"
#include "foundation/SaveManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "ui/panels/UiPalette.h"

namespace brickvale {

SaveTroubleNotice& SaveTroubleNotice::Build() {
  using platform::ui::UiBuilder;
  platform::GameObject& canvas = UiBuilder::CreateCanvas("SaveTroubleCanvas", kCanvasOrder).gameObject();
  canvas.AddComponent<DontDestroyOnLoad>();

  platform::ui::Image& banner =
      UiBuilder::CreateImage(canvas, "SaveTroubleNotice", {0.5f, 0.0f}, {0.0f, kCentreAboveBottom},
                             {kWidth, kHeight}, UiPalette::kPlate);
  banner.SetShape(platform::ui::ShapeKind::RoundedRect, 36.0f);
  banner.SetType(platform::ui::Image::Type::Sliced);
  banner.SetRaycastTarget(false);

  platform::ui::Image& stripe =
      UiBuilder::CreateImage(banner.gameObject(), "SaveTroubleStripe", {0.0f, 0.5f}, {28.0f, 0.0f},
                             {16.0f, kHeight - 48.0f}, UiPalette::kBadge);
  stripe.SetShape(platform::ui::ShapeKind::RoundedRect, 8.0f);
  stripe.SetRaycastTarget(false);

  auto& title = UiBuilder::Create<platform::ui::Text>(banner.gameObject(), "SaveTroubleTitle");
  title.rectTransform().Place({0.5f, 1.0f}, {24.0f, -22.0f}, {kWidth - 140.0f, 50.0f});
  title.SetText(kTitle);
  title.SetFontSize(36.0f);
  title.SetBold(true);
  title.SetColor(UiPalette::kGold);
  title.SetAlignment(platform::ui::HorizontalAlign::Left);
  title.SetVerticalAlignment(platform::ui::VerticalAlign::Middle);
  title.SetRaycastTarget(false);

  auto& body = UiBuilder::Create<platform::ui::Text>(banner.gameObject(), "SaveTroubleText");
  body.rectTransform().Place({0.5f, 0.0f}, {24.0f, 18.0f}, {kWidth - 140.0f, 84.0f});
  body.SetFontSize(30.0f);
  body.SetColor(UiPalette::kLight);
  body.SetAlignment(platform::ui::HorizontalAlign::Left);
  body.SetVerticalAlignment(platform::ui::VerticalAlign::Middle);
  body.SetAutoSize(true, 22.0f, 30.0f);
  body.SetRaycastTarget(false);

  banner.gameObject().SetActive(false);
  SaveTroubleNotice& notice = canvas.AddComponent<SaveTroubleNotice>();
  notice._banner = banner.gameObject();
  notice._body = body;
  notice.Refresh();
  return notice;
}

bool SaveTroubleNotice::IsShowing() const {
  const platform::GameObject* banner = _banner.Get();
  return banner && banner->activeSelf();
}

void SaveTroubleNotice::OnEnable() {
  _changed = SaveManager::OnTroubleChanged.Subscribe([this] { Refresh(); });
  Refresh();
}

void SaveTroubleNotice::OnDisable() {
  _changed = {};
}

void SaveTroubleNotice::Refresh() {
  platform::GameObject* banner = _banner.Get();
  if (!banner) return;
  const SaveManager* saves = SaveManager::Instance;
  const bool failing = saves && saves->Trouble().has_value();
  if (failing) {
    if (platform::ui::Text* body = _body.Get())
      body->SetText(saves->Trouble()->storageFull ? kStorageFullText : kOtherText);
  }
  banner->SetActive(failing);
}

}  // namespace brickvale
