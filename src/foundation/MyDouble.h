#pragma once

#include <string>

namespace brickvale {

// A double shared by reference: every holder sees a change to Value at once. Not copyable, because a
// copy would silently stop seeing the changes; hold a reference or pointer to the owner's object.
class MyDouble {
 public:
  explicit MyDouble(double value) : Value(value) {}
  MyDouble(const MyDouble&) = delete;
  MyDouble& operator=(const MyDouble&) = delete;

  // The shortest text that reads back as the same double, independent of the C locale ("1.5", "1e+20").
  std::string ToString() const;

  double Value;
};

}  // namespace brickvale
