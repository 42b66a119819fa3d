#pragma once

#include <functional>
#include <utility>

namespace platform {

// Keeps one handler subscribed to an Event for as long as it lives; move-only. Hold it as a member
// of the subscriber, declared last, so it goes before anything the handler uses.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> disconnect) : _disconnect(std::move(disconnect)) {}
  Subscription(Subscription&& other) noexcept : _disconnect(std::exchange(other._disconnect, {})) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      _disconnect = std::exchange(other._disconnect, {});
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  void Reset() {
    if (auto disconnect = std::exchange(_disconnect, {})) disconnect();
  }
  explicit operator bool() const { return static_cast<bool>(_disconnect); }

 private:
  std::function<void()> _disconnect;
};

}  // namespace platform
