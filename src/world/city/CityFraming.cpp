#include "world/city/CityFraming.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/ui/Canvas.h"
#include "world/city/CityName.h"
#include "world/models/RoadModels.h"
#include "world/models/Sun.h"

namespace brickvale {
namespace {

constexpr float Radians(float degrees) {
  return degrees * std::numbers::pi_v<float> / 180.0f;
}

platform::Vector3 Ground(CityMap::Point point, float height = 0.0f) {
  return {static_cast<float>(point.X), height, static_cast<float>(point.Z)};
}

// The tram track runs this far past each end of the line.
constexpr float kTrackOverhang = 5.0f;

// The points that must be seen for the city to be seen whole: the streets' corners, the tram track's
// ends, and the name label's ends at its foot and its top.
std::vector<platform::Vector3> Outline(const CityMap& map) {
  const CityMap::Rect& streets = map.Camera;
  std::vector<platform::Vector3> points{
      Ground({streets.MinX, streets.MinZ}), Ground({streets.MaxX, streets.MinZ}),
      Ground({streets.MaxX, streets.MaxZ}), Ground({streets.MinX, streets.MaxZ})};
  if (map.TramStarts.size() >= 2) {
    const platform::Vector3 a = Ground(map.TramStarts.front().Position),
                            b = Ground(map.TramStarts.back().Position);
    const platform::Vector3 along = b - a;
    const float length = along.Magnitude();
    if (length > 0.0f) {
      const platform::Vector3 unit = along / length;
      points.push_back(a - unit * kTrackOverhang);
      points.push_back(b + unit * kTrackOverhang);
    }
  }
  const float yaw = Radians(static_cast<float>(map.NameLabel.Rotation));
  // The word runs along the label's own x.
  const platform::Vector3 across{std::cos(yaw), 0.0f, -std::sin(yaw)};
  const platform::Vector3 foot = Ground(map.NameLabel.Position);
  // The name and its shadow stand within the room they are given.
  for (float side : {-0.5f, 0.5f}) {
    const platform::Vector3 end = foot + across * (side * CityFraming::kNameRoom);
    points.push_back(end);
    points.push_back(end + platform::Vector3{0.0f, CityName::kLetterHeight, 0.0f});
  }
  return points;
}

}  // namespace

platform::Vector2 CityFraming::OnScreen(platform::Vector3 point, platform::Vector3 rig) {
  const float yaw = Radians(kViewYaw), pitch = Radians(kViewPitch);
  const platform::Vector3 d = point - rig;
  const float across = d.x * std::cos(yaw) - d.z * std::sin(yaw);
  const float ahead = d.x * std::sin(yaw) + d.z * std::cos(yaw);
  return {across, ahead * std::sin(pitch) + d.y * std::cos(pitch)};
}

platform::Vector3 CityFraming::Middle(const CityMap& map) {
  return Ground({(map.Camera.MinX + map.Camera.MaxX) * 0.5, (map.Camera.MinZ + map.Camera.MaxZ) * 0.5});
}

CityFraming::Uncovered CityFraming::UncoveredOn(platform::Vector2 screen) {
  if (!(screen.x > 0.0f) || !(screen.y > 0.0f)) return {};
  const float scale = platform::ui::CanvasScaler{}.ScaleFactor(screen);
  // The canvas in reference pixels: as wide and as tall as the screen shows it.
  const float width = screen.x / scale, height = screen.y / scale;
  Uncovered uncovered;
  uncovered.left = (HudFootprint::kLeftColumnWidth + kColumnClearance) / width;
  uncovered.right = 1.0f - (HudFootprint::kRightColumnWidth + kColumnClearance) / width;
  uncovered.bottom = (HudFootprint::kPromoteTop + kPromoteClearance) / height;
  uncovered.top = 1.0f - HudFootprint::kTopBarBottom / height;
  return uncovered;
}

float CityFraming::ShadowAcross() {
  const platform::Vector3 light = platform::Quaternion::Euler(Sun::kCity.pitch, Sun::kCity.yaw, 0.0f) *
                                  platform::Vector3{0.0f, 0.0f, 1.0f};
  if (!(light.y < 0.0f)) return 0.0f;
  // A point one unit up throws its shadow this far along the light's way, down to the ground.
  const platform::Vector3 ground = light * (1.0f / -light.y);
  return OnScreen({ground.x, 0.0f, ground.z}, {}).x;
}

platform::Vector3 CityFraming::StartPoint(const CityMap& map, platform::Vector2 label,
                                          platform::Vector2 screen) {
  const Uncovered uncovered = UncoveredOn(screen);
  const float aspect = screen.x > 0.0f && screen.y > 0.0f ? screen.x / screen.y : kPortraitAspect;
  const platform::Vector3 middle = Middle(map);
  const float top = kStartViewSize * (2.0f * uncovered.top - 1.0f) - kMargin;
  // The letters' depth stands behind their face, further up the screen.
  const platform::Vector3 labelTop =
      Ground(map.NameLabel.Position, label.y) +
      platform::Vector3{1.0f, 0.0f, 1.0f} * (CityName::kLetterDepth * 0.5f * std::numbers::sqrt2_v<float>);
  const platform::Vector2 foot = OnScreen(Ground(map.NameLabel.Position), middle);
  const float above = std::max(0.0f, OnScreen(labelTop, middle).y - top);
  // The word is centred on its foot; its shadow reaches out on the sun's side.
  const float shadow = ShadowAcross() * label.y;
  const float left = foot.x - label.x * 0.5f + std::min(0.0f, shadow);
  const float right = foot.x + label.x * 0.5f + std::max(0.0f, shadow);
  // The band's middle, right of the screen's: the rig goes the other way by as much.
  const float bandMiddle = ((uncovered.left + uncovered.right) - 1.0f) * kStartViewSize * aspect;
  const float across = (left + right) * 0.5f - bandMiddle;
  // Up the screen is ahead on the ground, foreshortened by the view's pitch.
  const float ahead = above / std::sin(Radians(kViewPitch));
  const float yaw = Radians(kViewYaw);
  platform::Vector3 start = middle + platform::Vector3{std::sin(yaw), 0.0f, std::cos(yaw)} * ahead +
                            platform::Vector3{std::cos(yaw), 0.0f, -std::sin(yaw)} * across;
  start.x = std::clamp(start.x, static_cast<float>(map.Camera.MinX), static_cast<float>(map.Camera.MaxX));
  start.z = std::clamp(start.z, static_cast<float>(map.Camera.MinZ), static_cast<float>(map.Camera.MaxZ));
  return start;
}

float CityFraming::WidestViewSize(const CityMap& map) {
  const platform::Vector3 middle = Middle(map);
  float size = kDesignersMaxViewSize;
  for (const platform::Vector3& point : Outline(map)) {
    const platform::Vector2 at = OnScreen(point, middle);
    size = std::max(size, (std::abs(at.x) + kMargin) / kPortraitAspect);
    if (at.y > 0.0f) size = std::max(size, (at.y + kMargin) / (1.0f - 2.0f * kCoveredTop));
    if (at.y < 0.0f) size = std::max(size, (-at.y + kMargin) / (1.0f - 2.0f * kCoveredBottom));
  }
  return size;
}

}  // namespace brickvale
