#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Event.h"

namespace brickvale {

// Marks a city's scene: when it is made it tells whoever listens which city has just loaded.
class CityScene : public platform::Component {
 public:
  static inline platform::Event<int32_t> OnCityLoaded;

  explicit CityScene(int32_t cityId) : CityId(cityId) {}

  int32_t CityId = 0;

 protected:
  void Awake() override;
};

}  // namespace brickvale
