#pragma once

#include <cstddef>

namespace platform {

// What a renderer submitted for its last frame.
struct RenderStats {
  size_t drawCalls = 0;           // every pass
  size_t shadowDrawCalls = 0;     // of which into the shadow map
  size_t instances = 0;           // drawn copies, colour pass
  size_t triangles = 0;           // every pass
  size_t interfaceDrawCalls = 0;  // of the canvases drawn over the scene (counted apart from drawCalls)
  size_t interfaceTriangles = 0;
};

}  // namespace platform
