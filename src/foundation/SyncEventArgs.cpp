/*
 * Takes every argument by value and moves it into its field, so contents handed in as temporaries
 * are not copied again.
 */
#include "foundation/SyncEventArgs.h"

#include <utility>

namespace tessel {

SyncEventArgs::SyncEventArgs(std::any sender, std::any data, std::any paramA, std::any paramB,
                             std::optional<std::string> errorMessage)
    : _sender(std::move(sender)),
      _data(std::move(data)),
      _paramA(std::move(paramA)),
      _paramB(std::move(paramB)),
      _errorMessage(std::move(errorMessage)) {}

}  // namespace tessel
