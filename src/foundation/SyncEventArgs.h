#pragma once

#include <any>
#include <optional>
#include <string>

namespace tessel {

// The arguments of a call handed to the main thread. Built by the caller (often on a service's own
// thread), read by the callback on the main thread; nothing changes after construction.
//
// The object slots are std::any: empty means "none", and a callback reads a slot back with
// std::any_cast, which checks the type instead of trusting it. Texts travel as std::string (a string
// literal would arrive as const char*). Put values or shared_ptr/weak_ptr in the slots, not raw
// pointers: the call may run frames after it was queued.
class SyncEventArgs {
 public:
  explicit SyncEventArgs(std::any sender = {}, std::any data = {}, std::any paramA = {}, std::any paramB = {},
                         std::optional<std::string> errorMessage = std::nullopt);

  // True exactly when an error message was given, even an empty one.
  bool ErrorFlag() const { return _errorMessage.has_value(); }
  const std::optional<std::string>& ErrorMessage() const { return _errorMessage; }
  const std::any& Sender() const { return _sender; }
  const std::any& Data() const { return _data; }
  const std::any& ParamA() const { return _paramA; }
  const std::any& ParamB() const { return _paramB; }

 private:
  std::any _sender;
  std::any _data;
  std::any _paramA;
  std::any _paramB;
  std::optional<std::string> _errorMessage;
};

}  // namespace tessel
