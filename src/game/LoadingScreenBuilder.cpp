/*
 * Assembles the loading screen from code: a small lit stage with a road, a car and a camera, then
 * a canvas with the hint's card and the spinner. Last comes the LoadingCar, which is handed the
 * pieces it drives, so these must be built first. Creation order matters among the images too,
 * since the later ones lie over the earlier: card over shadow, and trough, arc and hole for the
 * spinner.
 */
#include "game/LoadingScreenBuilder.h"

#include "platform/GameObject.h"
#include "platform/Quaternion.h"
#include "platform/Scene.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "services/audio/SoundLibrary.h"
#include "ui/hud/InterfaceBuilder.h"
#include "ui/loading/LoadingCar.h"
#include "ui/loading/LoadingImage.h"
#include "ui/messages/Quote.h"
#include "ui/panels/UiPalette.h"
#include "world/models/Palette.h"
#include "world/models/RoadModels.h"
#include "world/models/Sun.h"
#include "world/models/VehicleModels.h"

namespace brickvale {
namespace {

using platform::GameObject;
using platform::Quaternion;
using platform::Vector3;

// Returns the renderer so that the caller can go on adjusting it, as the road does to stop casting
// shadows.
platform::MeshRenderer& Model(GameObject& parent, const char* name,
                              std::shared_ptr<const platform::Mesh> mesh, platform::Color color) {
  GameObject& object = parent.CreateChild(name);
  auto& renderer = object.AddComponent<platform::MeshRenderer>();
  renderer.mesh = std::move(mesh);
  renderer.material().SetColor(color);
  return renderer;
}

}  // namespace

void LoadingScreenBuilder::Build(platform::Scene& scene) {
  GameObject& stage = scene.CreateObject("LoadingStage");
  // Only the root carries the depth. The parts below are its children and placed locally, so the
  // stage moves as a whole.
  stage.transform().SetPosition({0.0f, kStageDepth, 0.0f});

  Sun{.pitch = 45.0f,
      .yaw = -30.0f,
      .color = Palette::Rgb(255, 244, 224),
      .intensity = 0.75f,
      .ambientSky = Palette::Rgb(170, 176, 196),
      .ambientGround = Palette::Rgb(150, 124, 100)}
      .AddTo(stage, "LoadingSun");

  Model(stage, "LoadingRoad", RoadModels::BuildStraight(9.0f), platform::Color{1, 1, 1, 1}).castShadows =
      false;
  // The body is a child of this object, which itself carries the rotation and, further down, the
  // horn's audio source and the quote.
  GameObject& car = stage.CreateChild("LoadingCarModel");
  car.transform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
  Model(car, "Body", VehicleModels::Build(VehicleModels::Kind::Hatchback), Palette::Rgb(242, 132, 54));

  // The same three-quarter view from above as the city's, close enough that the car fills the middle.
  GameObject& eye = stage.CreateChild("LoadingCamera");
  // One rotation serves both the position and the aim: stepping back 40 units along the line of
  // sight keeps the car in front of the camera at any angle chosen here.
  const Quaternion view = Quaternion::Euler(32, 40, 0);
  // Looking a little below the car puts it in the upper half, over the hint.
  eye.transform().SetLocalPosition(view * Vector3{0, 0, 1} * -40.0f + Vector3{0.0f, -3.0f, 0.0f});
  eye.transform().SetLocalRotation(view);
  auto& camera = eye.AddComponent<platform::Camera>();
  camera.orthographicSize = 6.5f;
  // After the step back and the 3 units down, the car lies about 38 units along the view, well
  // between the two clip distances. The projection is orthographic, so the distance does not
  // change its size.
  camera.nearClip = 1.0f;
  camera.farClip = 120.0f;
  camera.backgroundColor = UiPalette::kSand;

  platform::ui::Canvas& canvas = platform::ui::UiBuilder::CreateCanvas("LoadingScreen", kCanvasOrder);
  GameObject& root = canvas.gameObject();
  // The hint on a card of its own, so it reads well whatever the road behind it does.
  platform::ui::Image& shadow = platform::ui::UiBuilder::CreateImage(
      root, "HintsShadow", {0.5f, 0.0f}, {0.0f, 392.0f}, {960.0f, 340.0f}, UiPalette::kShadow);
  shadow.SetShape(platform::ui::ShapeKind::RoundedRect, 44.0f);
  shadow.SetType(platform::ui::Image::Type::Sliced);
  // As large as the shadow but 8 units higher, so only a thin strip of shadow shows along the
  // bottom edge.
  platform::ui::Image& card = platform::ui::UiBuilder::CreateImage(
      root, "HintsCard", {0.5f, 0.0f}, {0.0f, 400.0f}, {960.0f, 340.0f}, UiPalette::kCream);
  card.SetShape(platform::ui::ShapeKind::RoundedRect, 44.0f);
  card.SetType(platform::ui::Image::Type::Sliced);
  // Centred on the card, the text box leaves 60 units free at each side and 45 above and below.
  platform::ui::Text& hint = InterfaceBuilder::CreateLabel(
      card.gameObject(), "HintsText", {0.5f, 0.5f}, {0.0f, 0.0f}, {840.0f, 250.0f}, 54.0f, UiPalette::kInk,
      platform::ui::HorizontalAlign::Center, true);
  hint.SetWrap(true);
  hint.SetLineSpacing(1.15f);
  // The game's name on the first launch fills the card; a long tip shrinks to fit it.
  hint.SetAutoSize(true, 40.0f, 100.0f);

  platform::ui::RectTransform& spinnerRect = platform::ui::UiBuilder::CreateRect(root, "Spinner");
  spinnerRect.Place({0.5f, 0.0f}, {0.0f, 220.0f}, {120.0f, 120.0f});
  platform::ui::Image& trough =
      platform::ui::UiBuilder::CreateImage(spinnerRect.gameObject(), "SpinnerTrough", {0.5f, 0.5f},
                                           {0.0f, 0.0f}, {120.0f, 120.0f}, UiPalette::kShadow);
  trough.SetShape(platform::ui::ShapeKind::Circle, 60.0f);
  trough.SetType(platform::ui::Image::Type::Sliced);
  platform::ui::Image& arc =
      platform::ui::UiBuilder::CreateImage(spinnerRect.gameObject(), "SpinnerArc", {0.5f, 0.5f}, {0.0f, 0.0f},
                                           {120.0f, 120.0f}, UiPalette::kOrange);
  arc.SetShape(platform::ui::ShapeKind::Circle, 60.0f);
  arc.SetType(platform::ui::Image::Type::Filled);
  arc.SetFillMethod(platform::ui::Image::FillMethod::Radial360);
  // Three tenths of the circle, an arc of 108 degrees.
  arc.SetFillAmount(0.3f);
  // A disc of 84 over one of 120 leaves a ring 18 units wide. It only looks like a hole because it
  // has the camera's background colour, so the two must change together.
  platform::ui::Image& hole = platform::ui::UiBuilder::CreateImage(
      spinnerRect.gameObject(), "SpinnerHole", {0.5f, 0.5f}, {0.0f, 0.0f}, {84.0f, 84.0f}, UiPalette::kSand);
  hole.SetShape(platform::ui::ShapeKind::Circle, 42.0f);
  hole.SetType(platform::ui::Image::Type::Sliced);
  auto& spinner = spinnerRect.gameObject().AddComponent<LoadingImage>();
  // Only the arc is handed over; the trough and the hole are not.
  spinner.SpinnerImage = arc.gameObject();
  // Ten times the editor's default: a full turn a second reads as "busy" on a phone.
  spinner.stepInterval = 1.0f;

  auto& loader = root.AddComponent<LoadingCar>();
  loader._audioSource = car.AddComponent<platform::AudioSource>();
  loader._happyHornClip = SoundLibrary::Get("HornHappy");
  // Gets the whole car object, not the MeshRenderer on its Body child.
  loader._vehicleRenderer = car;
  loader._quote = car.AddComponent<Quote>();
  loader._laughQuote = "\U0001F606";
  loader._loadingCamera = camera;
  loader._hintsText = hint;
}

}  // namespace brickvale
