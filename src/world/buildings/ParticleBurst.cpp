/*
 * Makes a pool of hidden pieces once and reuses it for each burst. Play gives every piece a new
 * place, speed, size and life and shows it; Update moves the shown ones and hides each when its
 * life is over. Whether a piece is flying is recorded only by its object's active flag, which
 * Stop, Alive and Update all go by.
 */
#include "world/buildings/ParticleBurst.h"

#include <algorithm>
#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "world/models/Palette.h"

namespace brickvale {
namespace {

// One white box, built on the first call and shared by the pieces, so only their material colours
// differ.
const std::shared_ptr<const platform::Mesh>& PieceMesh() {
  static const std::shared_ptr<const platform::Mesh> mesh = [] {
    platform::MeshBuilder builder;
    builder.SetColor(platform::Color{1, 1, 1, 1}, true);
    builder.Box({0, 0, 0}, {1, 1, 1});
    return builder.Build("BurstPiece");
  }();
  return mesh;
}

// Bricks, mortar dust and a glint of gold, so the burst reads as building, not smoke.
constexpr platform::Color kPieceColors[] = {Palette::Rgb(214, 96, 72), Palette::Rgb(236, 226, 204),
                                            Palette::Rgb(250, 206, 72), Palette::Rgb(196, 186, 168)};

}  // namespace

void ParticleBurst::Awake() {
  for (int i = 0; i < kPieces; ++i) {
    platform::GameObject& object = gameObject().CreateChild("Piece " + std::to_string(i));
    auto& renderer = object.AddComponent<platform::MeshRenderer>();
    renderer.mesh = PieceMesh();
    renderer.castShadows = false;
    // The four colours repeat in turn, so 40 pieces carry ten of each.
    renderer.material().SetColor(kPieceColors[static_cast<size_t>(i) % std::size(kPieceColors)]);
    object.SetActive(false);
    Piece piece;
    piece.object = &object;
    _pieces.push_back(piece);
  }
}

float ParticleBurst::Draw(float low, float high) {
  return std::uniform_real_distribution<float>(low, high)(_random);
}

void ParticleBurst::Play() {
  const platform::Vector3 half = emissionSize * 0.5f;
  for (Piece& piece : _pieces) {
    // Across the box, from its foot to its middle: the dust of the walls going up.
    const float u = Draw(-1.0f, 1.0f), v = Draw(-1.0f, 1.0f);
    // u and v also steer the velocity below, so a piece flies off on the side it starts from. In a
    // box 4 wide, u = 0.5 starts it at x = 1 and sends it outwards at 3.5 units a second, give or
    // take 1.
    const platform::Vector3 at{u * half.x, Draw(-half.y, 0.0f), v * half.z};
    piece.object->transform().SetLocalPosition(emissionCenter + at);
    // Outwards from the middle and up, so the pieces leave the walls at once and are seen.
    piece.velocity = {u * kOutwardSpeed + Draw(-1.0f, 1.0f), Draw(6.0f, 10.0f),
                      v * kOutwardSpeed + Draw(-1.0f, 1.0f)};
    piece.size = Draw(0.5f, 1.0f);
    piece.life = Draw(0.7f, kLongestLife);
    piece.age = 0.0f;
    piece.object->transform().SetLocalScale({piece.size, piece.size, piece.size});
    piece.object->SetActive(true);
  }
}

void ParticleBurst::Stop() {
  for (Piece& piece : _pieces) piece.object->SetActive(false);
}

int ParticleBurst::Alive() const {
  return static_cast<int>(std::count_if(_pieces.begin(), _pieces.end(),
                                        [](const Piece& piece) { return piece.object->activeSelf(); }));
}

void ParticleBurst::Update() {
  const float step = static_cast<float>(platform::Time::deltaTime());
  for (Piece& piece : _pieces) {
    if (!piece.object->activeSelf()) continue;
    piece.age += step;
    // Tested before the shrinking below, so a shown piece's scale stays above zero.
    if (piece.age >= piece.life) {
      piece.object->SetActive(false);
      continue;
    }
    piece.velocity.y -= kGravity * step;
    platform::Transform& at = piece.object->transform();
    at.SetLocalPosition(at.LocalPosition() + piece.velocity * step);
    // A piece of size 0.8 halfway through its life is drawn at 0.4.
    const float shrink = piece.size * (1.0f - piece.age / piece.life);
    at.SetLocalScale({shrink, shrink, shrink});
  }
}

}  // namespace brickvale
