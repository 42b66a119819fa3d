/*
 * Announces the city's id on waking, if anyone is subscribed.
 */
#include "world/buildings/CityScene.h"

namespace brickvale {

void CityScene::Awake() {
  if (OnCityLoaded.SubscriberCount() > 0) OnCityLoaded.Raise(CityId);
}

}  // namespace brickvale
