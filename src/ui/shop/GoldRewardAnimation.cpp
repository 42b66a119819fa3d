/*
 * Plays a shower of coins when a gold reward is announced. Awake subscribes to the reward event,
 * Play drops small rewards and starts one Burst coroutine per coin, and Burst flies, rests and
 * hides its coin. The coins are a fixed set made by Build and reused from one reward to the next,
 * so the size of the reward does not change their number.
 */
#include "ui/shop/GoldRewardAnimation.h"

#include <string>
#include <utility>

#include "platform/Random.h"
#include "platform/TaskWaits.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"
#include "progression/ICReward.h"
#include "services/audio/SfxManager.h"

namespace brickvale {
namespace {

constexpr float kCoinSize = 110.0f;

}  // namespace

float GoldRewardAnimation::Spread(float base) {
  // With kSpread at 0.8, a base of 1.0 gives 0.2 to 1.8 and a base of 0.8 gives 0.16 to 1.44. A
  // spread below 1 keeps the times positive.
  return base + base * platform::Random::Range(-kSpread, kSpread);
}

void GoldRewardAnimation::Awake() {
  // Without a canvas on the root the width stays 0, and the coins would all land on the local
  // origin.
  if (auto* canvas = gameObject().Root().GetComponent<platform::ui::Canvas>())
    squareWidth = canvas->scaler().referenceResolution.x;
  _onGoldReward = ICReward::OnGiveGoldReward.Subscribe([this](double value) { Play(value); });
  for (const auto& coin : rewardImages) {
    if (coin) coin->gameObject().SetActive(false);
  }
}

void GoldRewardAnimation::OnDestroy() {
  _onGoldReward.Reset();
}

void GoldRewardAnimation::Play(double value) {
  // Written as a negated comparison so that NaN is turned away too; `value < kMinimumGold` would
  // let it through.
  if (!(value >= kMinimumGold)) return;
  for (const auto& coin : rewardImages) {
    if (coin) StartCoroutine(Burst(coin));
  }
}

// The handle is taken by value because the coroutine outlives the call: its own copy lasts across
// the waits.
platform::Task GoldRewardAnimation::Burst(platform::Handle<platform::ui::Image> coin) {
  platform::Transform& transform = coin->transform();
  // A coin still flying from an earlier burst starts over from here.
  platform::Tweens::KillAll(coin->gameObject());
  if (goldRewardParent) transform.SetPosition(goldRewardParent->transform().Position());
  coin->gameObject().SetActive(true);
  const float half = 0.5f * squareWidth;
  // A width of 1080 gives -540 to 540 on both axes, around the parent's origin; z is kept as it
  // is.
  const platform::Vector3 to{platform::Random::Range(-half, half), platform::Random::Range(-half, half),
                             transform.LocalPosition().z};
  // Drawn once and used for both the tween and the wait, so the rest begins as the coin lands.
  const float flight = Spread(moveTime);
  platform::Tweens::LocalMove(transform, to, flight).SetEase(platform::Ease::OutQuart);
  co_await platform::WaitForSeconds(flight);
  co_await platform::WaitForSeconds(Spread(idleTime));
  if (SfxManager::Instance) SfxManager::Instance->UIGoldRewardCollect.Play();
  co_await platform::WaitForSeconds(0.1);
  // The coin may have been destroyed during the waits, so the handle is checked again.
  if (coin) coin->gameObject().SetActive(false);
}

GoldRewardAnimation& GoldRewardAnimation::Build(int count) {
  platform::ui::Canvas& canvas = platform::ui::UiBuilder::CreateCanvas("GoldRewardCanvas", kCanvasOrder);
  platform::GameObject& root = canvas.gameObject();
  // The coins' local origin is the screen's centre, the middle of the square they land in.
  platform::ui::RectTransform& centre = platform::ui::UiBuilder::CreateRect(root, "GoldRewardCoins");
  centre.Place({0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  platform::GameObject& coins = centre.gameObject();
  platform::ui::RectTransform& start = platform::ui::UiBuilder::CreateRect(coins, "GoldRewardStart");
  start.Place({0.5f, 0.5f}, {0.0f, 0.0f}, {kCoinSize, kCoinSize});
  std::vector<platform::Handle<platform::ui::Image>> images;
  for (int i = 0; i < count; ++i) {
    platform::ui::Image& coin = platform::ui::UiBuilder::CreateImage(
        coins, "GoldRewardCoin" + std::to_string(i), {0.5f, 0.5f}, {0.0f, 0.0f}, {kCoinSize, kCoinSize},
        platform::Color{1.0f, 1.0f, 1.0f, 1.0f}, "Gold");
    coin.SetPreserveAspect(true);
    coin.SetRaycastTarget(false);
    images.push_back(coin);
  }
  auto& burst = root.AddComponent<GoldRewardAnimation>();
  burst.goldRewardParent = start.gameObject();
  burst.rewardImages = std::move(images);
  return burst;
}

}  // namespace brickvale
