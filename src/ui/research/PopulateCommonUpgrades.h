#pragma once

#include <cstdint>
#include <functional>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"

namespace platform::ui {
class ScrollRect;
}  // namespace platform::ui

namespace brickvale {

class UpgradeTier;

// Fills the common tab: one tier block per tier of the current city's researches, in rising order.
// It rebuilds after every city load, once the research list of the new city exists, so it never
// shows the previous city's list. It sits on an object that stays active (the panel's holder); the
// tab's content holds only tier blocks.
class PopulateCommonUpgrades : public platform::Component {
 public:
  // Makes the empty block of a tier (its number) under the given content; set by the builder.
  std::function<UpgradeTier&(platform::GameObject&, int32_t)> _tierTemplate;
  platform::Handle<platform::ui::ScrollRect> _scrollRect;
  platform::Handle<platform::GameObject> _content;

  void Populate();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ScrollToTop();

  platform::Subscription _onCityLoaded;
};

}  // namespace brickvale
