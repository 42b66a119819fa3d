/*
 * Stores a call's parts and runs them on request; _name reads the _handler member because the
 * parameter is already moved from.
 */
#include "foundation/SyncHandler.h"

#include <utility>

namespace tessel {

SyncHandler::SyncHandler(SyncEventHandler handler, SyncEventArgs args, std::int32_t priority)
    : _args(std::move(args)), _handler(std::move(handler)), _name(_handler.Name()), _priority(priority) {}

void SyncHandler::exe(const std::any& sender) const {
  _handler.Invoke(sender, _args);
}

}  // namespace tessel
