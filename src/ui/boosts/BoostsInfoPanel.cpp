/*
 * Shows a table of the running profit boosts with their remaining times and the combined factor
 * below. The text is built in one piece from the managers, so no boost state is kept here. Opening
 * the panel starts a loop that rewrites the text every second, and both ways of closing stop that
 * loop before the base class puts the panel away.
 */
#include "ui/boosts/BoostsInfoPanel.h"

#include "foundation/NumbersTools.h"
#include "foundation/TimeTools.h"
#include "platform/TaskWaits.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/ActiveMultiplier.h"
#include "progression/BoostsManager.h"
#include "progression/MultipliersManager.h"
#include "ui/panels/PanelArt.h"
#include "ui/panels/UiPalette.h"

namespace brickvale {

void BoostsInfoPanel::Awake() {
  Instance = this;
}

void BoostsInfoPanel::OnDestroy() {
  _clicks.clear();
  // Cleared only if it still points here, so a panel that has taken the place since is left alone.
  if (Instance == this) Instance = nullptr;
}

std::string BoostsInfoPanel::Text() {
  const MultipliersManager* multipliers = MultipliersManager::Instance;
  const BoostsManager* boosts = BoostsManager::Instance;
  const std::vector<ActiveMultiplier> running =
      multipliers ? multipliers->ActiveMultipliers() : std::vector<ActiveMultiplier>{};
  // True only when the manager exists, which is why the doubler's row below may use it without
  // another test.
  const bool doubler = multipliers && multipliers->TvAdBoost.IsActive();
  const bool x2 = boosts && boosts->X2Boost;
  if (running.empty() && !doubler && !x2) return "0 active profit boosts.";

  std::string text = "<b>BONUS<pos=75%>TIME</b>\n\n";
  for (const ActiveMultiplier& boost : running) {
    // The pos tags set the columns as shares of the line width, so rows line up whatever the
    // length of their numbers.
    text += "<sprite=14>" + std::to_string(boost.Multiplier) + "<pos=15%>profit boost<pos=70%>" +
            TimeTools::FormatShort(boost.TimeLeft(), true) + "\n";
  }
  if (doubler) {
    text += "<sprite=14>2<pos=15%>TV Ad bonus<pos=70%>" +
            TimeTools::FormatShort(multipliers->TvAdBoost.TimeLeft(), true) + "\n";
  }
  // This boost has no remaining time to read, so a sprite stands in the time column.
  if (x2) text += "<sprite=14>2<pos=15%>cash bonus<pos=70%><sprite=9>\n";
  // The total comes from BoostsManager and is not multiplied up from the rows; without that
  // manager it reads as a factor of 1.
  const double value = boosts ? boosts->BoostValue() : 1.0;
  text += "\n<b><align=center><sprite=14>" + NumbersTools::FormatedShortTextWithoutDecimals(value) +
          " profit bonus</align=center></b>";
  return text;
}

void BoostsInfoPanel::Refresh() {
  _text->SetText(Text());
}

void BoostsInfoPanel::Show() {
  // Read before the base call, which changes these states. Only a panel that was fully put away
  // counts as opening, so a call that closes it, or comes while it still slides, starts no loop.
  const bool opening = hidden() && _panel && !_panel->activeSelf();
  PanelBase::Show();
  if (!opening) return;
  StopRefreshing();
  _refresher = StartCoroutine(RefreshEverySecond());
}

void BoostsInfoPanel::Hide() {
  StopRefreshing();
  PanelBase::Hide();
}

void BoostsInfoPanel::InstantHide() {
  StopRefreshing();
  PanelBase::InstantHide();
}

void BoostsInfoPanel::StopRefreshing() {
  if (_refresher) StopCoroutine(_refresher);
  // Emptied so that a second stop, such as a Hide followed by an InstantHide, finds nothing to
  // stop.
  _refresher = {};
}

platform::Task BoostsInfoPanel::RefreshEverySecond() {
  while (true) {
    // Refreshes before the wait, so the text is not a second late on opening.
    Refresh();
    co_await platform::WaitForSeconds(1.0);
  }
}

BoostsInfoPanel& BoostsInfoPanel::Build(platform::GameObject& layer) {
  auto& panel = PanelArt::Panel<BoostsInfoPanel>(layer, "BoostsInfoPanel", {940.0f, 900.0f}, {0.0f, 0.0f});
  platform::GameObject& card = *panel._panel;
  platform::ui::Text& text =
      PanelArt::Label(card, "BoostsInfoText", {0.5f, 0.5f}, {}, {100.0f, 100.0f}, 50.0f, UiPalette::kInk,
                      false, platform::ui::HorizontalAlign::Left);
  text.rectTransform().Stretch({60.0f, 60.0f}, {60.0f, 140.0f});
  // Every line is written out with its own break; the columns sit at fixed fractions of the width.
  text.SetWrap(false);
  text.SetFontSize(46.0f);
  text.SetLineSpacing(1.15f);
  text.SetVerticalAlignment(platform::ui::VerticalAlign::Top);
  panel._text = text;
  platform::ui::Button& close = PanelArt::CloseButton(card, "BoostsInfoClose");
  BoostsInfoPanel* self = &panel;
  panel._clicks.push_back(close.onClick.Subscribe([self] { self->Hide(); }));
  return panel;
}

}  // namespace brickvale
