#pragma once

#include <string>

#include "platform/Handle.h"
#include "platform/Subscription.h"
#include "ui/panels/PanelBase.h"

namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

namespace brickvale {

// The prestige points, the earnings bonus they give, what a prestige keeps, and the button that
// prestiges for the points a prestige would collect now. Its texts are set when it opens.
class PrestidgePanel : public PanelBase {
 public:
  static inline PrestidgePanel* Instance = nullptr;

  // What the panel reads from the managers.
  struct State {
    double points = 0.0;            // PrestigePoints
    double pointPercent = 0.0;      // the whole percent one point is worth
    std::string firstCityName;      // where a prestige restarts
    double collect = 0.0;           // points a prestige would collect now
    double collectWithBonus = 0.0;  // the same with the research bonus on prestige points
    double bonusFactor = 1.0;       // E_MorePrestigeWhenPrestige
    bool available = false;         // PrestigeAvailable
  };
  struct Texts {
    std::string points;
    std::string earningBonus;
    std::string description;
    std::string caption;
    std::string pointsLine;
  };
  static Texts TextsOf(const State& state);
  // The state now; zeros for a manager that is not loaded.
  static State Current();

  platform::Handle<platform::ui::Text> prestidgePointsText;
  platform::Handle<platform::ui::Text> earningBonusText;
  platform::Handle<platform::ui::Text> descriptionText;
  platform::Handle<platform::ui::Text> _prestigeAndCollectButtonText;
  platform::Handle<platform::ui::Text> _prestigepointsButtonText;
  platform::Handle<platform::ui::Button> prestidgeButton;

  // Sets the texts and the button from the managers now.
  void SetUp();
  void Show() override;
  // The button: the panel closes and the run restarts in the first city.
  void Prestidge();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  platform::Subscription _onButton;
};

}  // namespace brickvale
