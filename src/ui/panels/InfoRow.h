#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"

namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

namespace brickvale {

// Which of the city's four figures an info row shows.
enum class InfoRowType : int32_t { Houses = 0, Stores = 1, Transport = 2, People = 3 };

// A row showing one of the city's capacity figures: what is built of what the city offers, the
// figure in use, its maximum and a bar of its use, red once the use passes 80 %. It follows the
// citizens while shown.
class InfoRow : public platform::Component {
 public:
  // Use above which the figure and the bar turn red.
  static constexpr double kCrowdedUse = 0.8;

  InfoRowType InfoType = InfoRowType::Houses;
  platform::Handle<platform::ui::Text> text1;
  platform::Handle<platform::ui::Text> text2;
  platform::Handle<platform::ui::Text> perSecText;
  platform::Handle<platform::ui::Text> maxText;
  platform::Handle<platform::ui::Image> _utilizationBar;

  // Nothing while a manager it reads is away (a city loading).
  void Refresh();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  platform::Subscription _onPeopleChanged;
};

}  // namespace brickvale
