#pragma once

#include "foundation/SingletonBase.h"

namespace tessel {

// The base of services that are made from a template rather than from scratch.
class SingletonDynamicBase : public SingletonBase {};

}  // namespace tessel
