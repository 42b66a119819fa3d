#pragma once

#include <algorithm>

#include "platform/Vector3.h"

namespace platform {

// An axis-aligned box given by its centre and half sizes. A default box is empty: encapsulating a
// first point makes it that point.
struct Bounds {
  Vector3 center;
  Vector3 extents;
  bool empty = true;

  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  Vector3 size() const { return extents * 2.0f; }

  void Encapsulate(Vector3 point) {
    if (empty) {
      center = point;
      extents = {};
      empty = false;
      return;
    }
    Vector3 lo = min(), hi = max();
    lo = {std::min(lo.x, point.x), std::min(lo.y, point.y), std::min(lo.z, point.z)};
    hi = {std::max(hi.x, point.x), std::max(hi.y, point.y), std::max(hi.z, point.z)};
    center = Vector3::Midpoint(lo, hi);
    extents = (hi - lo) * 0.5f;
  }

  bool Contains(Vector3 p) const {
    Vector3 lo = min(), hi = max();
    return !empty && p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
};

}  // namespace platform
