#pragma once

#include "foundation/SingletonManager.h"

namespace tessel {

// The base of the application service: a plain singleton service whose phases the application
// overrides (OnPreInitialize creates the other services, OnInitialize requests the first ads).
template <typename T>
class ApplicationT : public SingletonManager<T> {};

}  // namespace tessel
