#pragma once

namespace platform {
class Scene;
}  // namespace platform

namespace brickvale {

// Builds the loading screen of the cold start in the start-up scene: a small car on a patch of road
// under its own camera, a hint (or the game's name on the first launch), a spinner, and the
// LoadingCar that runs the loading sequence. Build it before the start-up scene's kept objects.
class LoadingScreenBuilder {
 public:
  // Where the car's little stage stands, far below the cities so no city ever shows in its view.
  static constexpr float kStageDepth = -500.0f;
  static constexpr int kCanvasOrder = 50;

  static void Build(platform::Scene& scene);
};

}  // namespace brickvale
