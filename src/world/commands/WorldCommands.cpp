/*
 * Lets scenarios read the last building tap, the car counts and the shadow state. The tap is an
 * event, so a subscription made at registration stores its text for later reading; the other two
 * are computed when read.
 */
#include "world/commands/WorldCommands.h"

#include <memory>
#include <string>

#include "economy/BuildingTaps.h"
#include "platform/Subscription.h"
#include "platform/render/Renderer.h"
#include "world/city/CityView.h"

namespace brickvale {
namespace {

const char* KindName(BuildingTaps::Kind kind) {
  switch (kind) {
    case BuildingTaps::Kind::House:
      return "house";
    case BuildingTaps::Kind::Business:
      return "business";
    case BuildingTaps::Kind::Vehicle:
      return "vehicle";
  }
  // Reached only by a value outside the enumerators above.
  return "unknown";
}

// Heard for as long as the commands live: the value's reader owns it.
struct LastTap {
  std::string text = "none";
  // Declared after the text, so it is destroyed first, while the text it writes to still exists.
  platform::Subscription onTapped;
};

}  // namespace

void WorldCommands::Register(platform::ScenarioCommands& commands) {
  auto last = std::make_shared<LastTap>();
  // The handler takes a raw pointer because a shared one would make LastTap own itself through its
  // subscription and never be freed.
  last->onTapped =
      BuildingTaps::OnTapped.Subscribe([raw = last.get()](BuildingTaps::Kind kind, int32_t plot) {
        raw->text = std::string(KindName(kind)) + " " + std::to_string(plot);
      });
  commands.RegisterValue("LastBuildingTap", [last] { return last->text; });
  commands.RegisterValue("cars", [] {
    // Without a city both stay 0 and the value reads "parked 0, driving 0".
    int parked = 0, driving = 0;
    if (CityView::Instance) CityView::Instance->CountCars(parked, driving);
    return "parked " + std::to_string(parked) + ", driving " + std::to_string(driving);
  });
  commands.RegisterValue("ShadowMap",
                         [] { return std::string(platform::Renderer::shadowsEnabled() ? "on" : "off"); });
}

}  // namespace brickvale
