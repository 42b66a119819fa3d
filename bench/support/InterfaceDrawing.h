#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

#include "platform/ui/Canvas.h"

namespace brickvale {

// The interface's share of drawing a frame, for the interface benchmarks.
class InterfaceDrawing {
 public:
  // Lays the interface out and assembles every canvas's draw list, as a frame's drawing does.
  static void DrawInterface() {
    for (platform::ui::Canvas* canvas : platform::ui::Canvas::ActiveCanvases())
      benchmark::DoNotOptimize(canvas->BuildDrawList().generation());
  }
  // How many graphics every canvas has rebuilt so far.
  static uint64_t MeshRebuilds() {
    uint64_t total = 0;
    for (const platform::ui::Canvas* canvas : platform::ui::Canvas::ActiveCanvases())
      total += canvas->meshRebuilds();
    return total;
  }
};

}  // namespace brickvale
