#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/render/Renderer.h"

namespace brickvale {

// Chooses what the city's pictures may cost from how fast this device draws them. The levels go
// from "Low" to "Ultra"; the game starts at the level it last kept ("QualityLevel" in the
// key-value store; the default level on a first run), steps down one level when the frames of a
// few seconds mostly miss the budget, and up one when a longer stretch shows plenty of headroom,
// never back up into a level this run has already left for being too slow, so it cannot swing to
// and fro. Each change is stored at once. `--quality` pins a level for the run. The "Shadows"
// setting still decides whether there are shadows at all. Frames are judged by what the frame
// loop reports of their cost (platform::FrameCost); loops on a stepped clock report none, so
// scripted and headless runs stay at their level. Main thread only.
class QualityManager : public platform::Component {
 public:
  struct Level {
    std::string_view name;
    platform::Renderer::Quality quality;
  };
  static constexpr size_t kLevelCount = 4;
  static constexpr int kDefaultLevel = 0;
  static constexpr std::string_view kLevelKey = "QualityLevel";
  // A frame may take this long and still count as on time at 60 a second.
  static constexpr double kBudgetSeconds = 1.0 / 60.0 + 0.0015;
  // Frames looked at before stepping down, and before stepping up (a whole number of the first).
  static constexpr size_t kDownFrames = 180;
  static constexpr size_t kUpFrames = 3 * kDownFrames;
  // Up only when the slower frames of a long stretch leave this share of the budget unused.
  static constexpr double kHeadroom = 0.45;
  // Longer frames are hitches (a scene loading, the window coming back), not the level's cost.
  static constexpr double kHitchSeconds = 0.25;

  static inline QualityManager* Instance = nullptr;

  static const std::array<Level, kLevelCount>& Levels();
  // The level of that name ("Low" … "Ultra", any case) or number (0 … 3); nullopt for any other.
  static std::optional<int> FindLevel(std::string_view nameOrNumber);
  // A level for the whole run, whatever the frames cost (the command line's --quality); nullopt
  // gives the choice back to the frames. Takes effect at once on a running manager.
  static void Pin(std::optional<int> level);
  static std::optional<int> pinned() { return s_pinned; }

  ~QualityManager() override;

  int level() const { return _level; }
  // One frame that cost `seconds`; may step the level.
  void Observe(double seconds);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Apply(int level, bool store);
  // The share `part` of the `last` frames looked at are at most this long.
  double Percentile(double part, size_t last) const;

  static inline std::optional<int> s_pinned;
  int _level = kDefaultLevel;
  // Levels at and above this one were too slow in this run.
  int _ceiling = static_cast<int>(kLevelCount);
  std::vector<double> _frames;
  mutable std::vector<double> _sorted;
};

}  // namespace brickvale
