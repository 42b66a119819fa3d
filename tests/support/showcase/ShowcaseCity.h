#pragma once

namespace platform {
class Camera;
}

namespace brickvale {

// A small city built in code for the render benchmark to draw: a grid of roads with
// houses, stores, empty plots for sale, the bank and the flag, a park, the tram and its station,
// traffic, walkers and a plane, seen from above at an angle by an orthographic camera, lit by the
// sun. The same seed gives the same city, so screenshots can be compared.
class ShowcaseCity {
 public:
  struct Options {
    int cars = 24;
    int citizens = 36;
    // Half the height of the view, in world units: the zoom.
    float cameraSize = 26.0f;
  };

  // Builds the city into the scene that receives new objects and returns its camera.
  static platform::Camera& Build(const Options& options);
};

}  // namespace brickvale
