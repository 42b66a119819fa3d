#pragma once

#include "foundation/SyncBehaviour.h"

namespace tessel {

// The framework's service object: a SyncBehaviour with the same phases, the common base of every
// service the singleton managers create.
class SingletonObject : public SyncBehaviour {};

}  // namespace tessel
