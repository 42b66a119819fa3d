#include "foundation/QualityManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

#include "platform/FrameCost.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

namespace brickvale {

const std::array<QualityManager::Level, QualityManager::kLevelCount>& QualityManager::Levels() {
  // Measured on a software rasteriser: multisampling costs most, then the moving casters' map
  // (a second lookup for every pixel; blobs cost next to nothing), then the kept map's size.
  // Every level keeps the still shadows, which draw once.
  static const std::array<Level, kLevelCount> levels{{
      {"Low",
       {.samples = 1,
        .staticShadowSize = 1024,
        .movingShadowSize = 512,
        .movingShadows = false,
        .sceneScale = 0.6f}},
      {"Medium", {.samples = 1, .staticShadowSize = 2048, .movingShadowSize = 1024, .movingShadows = false}},
      {"High", {.samples = 2, .staticShadowSize = 2048, .movingShadowSize = 1024, .movingShadows = true}},
      {"Ultra", {.samples = 4, .staticShadowSize = 2048, .movingShadowSize = 1024, .movingShadows = true}},
  }};
  return levels;
}

std::optional<int> QualityManager::FindLevel(std::string_view nameOrNumber) {
  int number = -1;
  const char* end = nameOrNumber.data() + nameOrNumber.size();
  if (auto [at, error] = std::from_chars(nameOrNumber.data(), end, number);
      error == std::errc{} && at == end) {
    if (number >= 0 && number < static_cast<int>(kLevelCount)) return number;
    return std::nullopt;
  }
  const auto& levels = Levels();
  for (size_t i = 0; i < levels.size(); ++i) {
    const std::string_view name = levels[i].name;
    if (name.size() == nameOrNumber.size() &&
        std::equal(name.begin(), name.end(), nameOrNumber.begin(), [](char a, char b) {
          return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        }))
      return static_cast<int>(i);
  }
  return std::nullopt;
}

void QualityManager::Pin(std::optional<int> level) {
  s_pinned = level;
  if (Instance && level) Instance->Apply(*level, false);
}

QualityManager::~QualityManager() {
  if (Instance == this) Instance = nullptr;
}

void QualityManager::Awake() {
  if (Instance && Instance != this) {
    platform::Object::Destroy(gameObject());
    return;
  }
  Instance = this;
  if (s_pinned) {
    Apply(*s_pinned, false);
    return;
  }
  // A player may edit the store: a level the game does not have starts at the default.
  const int32_t stored = platform::PlayerPrefs::Store().GetInt(kLevelKey, -1);
  int level = kDefaultLevel;
  if (stored >= 0 && stored < static_cast<int32_t>(kLevelCount)) {
    level = stored;
  } else if (stored != -1) {
    platform::Log::Line("[QualityManager] the stored \"" + std::string(kLevelKey) + "\" " +
                        std::to_string(stored) + " is no level (0 to " + std::to_string(kLevelCount - 1) +
                        "): starting at " + std::string(Levels()[kDefaultLevel].name));
  }
  Apply(level, false);
}

void QualityManager::Update() {
  if (Instance != this) return;
  if (std::optional<double> cost = platform::FrameCost::Take()) Observe(*cost);
}

void QualityManager::Apply(int level, bool store) {
  _level = level;
  _frames.clear();
  platform::Renderer::SetQuality(Levels()[static_cast<size_t>(level)].quality);
  if (store) {
    platform::KeyValueStore& prefs = platform::PlayerPrefs::Store();
    prefs.SetInt(kLevelKey, level);
    prefs.SaveInBackground();
  }
}

double QualityManager::Percentile(double part, size_t last) const {
  _sorted.assign(_frames.end() - static_cast<std::ptrdiff_t>(last), _frames.end());
  const auto at = static_cast<size_t>(part * static_cast<double>(_sorted.size() - 1));
  std::nth_element(_sorted.begin(), _sorted.begin() + static_cast<std::ptrdiff_t>(at), _sorted.end());
  return _sorted[at];
}

void QualityManager::Observe(double seconds) {
  if (s_pinned || seconds > kHitchSeconds || seconds < 0.0) return;
  _frames.push_back(seconds);
  if (_frames.size() % kDownFrames != 0) return;
  // Most of the last few seconds late: this level is too dear for the device.
  if (_level > 0 && Percentile(0.5, kDownFrames) > kBudgetSeconds) {
    platform::Log::Line("[QualityManager] frames too slow at " + std::string(Levels()[_level].name) +
                        ": down to " + std::string(Levels()[_level - 1].name));
    _ceiling = _level;
    Apply(_level - 1, true);
    return;
  }
  if (_frames.size() < kUpFrames) return;
  // Up only when even the slower frames leave room, and never into a level this run left.
  if (_level + 1 < _ceiling && Percentile(0.9, _frames.size()) < kBudgetSeconds * (1.0 - kHeadroom)) {
    platform::Log::Line("[QualityManager] frames with room to spare at " +
                        std::string(Levels()[_level].name) + ": up to " +
                        std::string(Levels()[_level + 1].name));
    Apply(_level + 1, true);
    return;
  }
  // A long stretch judged: the next one starts afresh.
  _frames.clear();
}

}  // namespace brickvale
