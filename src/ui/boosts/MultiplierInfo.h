#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"
#include "platform/Task.h"

namespace platform::ui {
class Text;
}  // namespace platform::ui

namespace brickvale {

class GUIManager;

// The HUD's boost indicator: while income is boosted, the combined factor and how long until the next
// boost ends; a tap opens the boost overview. Hidden while nothing boosts income.
class MultiplierInfo : public platform::Component {
 public:
  platform::Handle<platform::GameObject> _plate;
  platform::Handle<platform::ui::Text> _text;

  // The plate from the boosts now.
  void Refresh();
  // "<sprite=11>2  <sprite=16>29m 59s": the factor, then the time left.
  static std::string Text();

  static MultiplierInfo& Build(GUIManager& hud);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  platform::Task Run();

  std::vector<platform::Subscription> _clicks;
};

}  // namespace brickvale
