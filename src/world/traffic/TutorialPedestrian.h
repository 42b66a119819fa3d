#pragma once

#include "platform/Component.h"

namespace brickvale {

// Marks the tutorial's customer, whom a car stops for while the first play has no citizens yet. The
// tutorial puts it on the object that holds the customer's collider's object.
class TutorialPedestrian : public platform::Component {};

}  // namespace brickvale
