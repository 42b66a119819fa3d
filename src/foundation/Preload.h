#pragma once

#include "platform/Component.h"

namespace brickvale {

// No behaviour: it only marks its object for the scene designers and the tools.
class Preload : public platform::Component {};

}  // namespace brickvale
