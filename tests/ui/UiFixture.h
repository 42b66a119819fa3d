#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/input/GestureEvents.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"
#include "support/EngineFixture.h"
#include "ui/hud/Curtain.h"
#include "ui/hud/GUIManager.h"
#include "ui/hud/InterfaceBuilder.h"
#include "ui/panels/PanelBase.h"

namespace brickvale::testing {

// The interface alone, without a city: the HUD (with the animations' presets), the panels' layer with
// its curtain, and whatever panels a test adds, built the way the interface scene builds them (all
// objects made first, then woken). Steps are 1/64 s.
class UiFixture : public testing_support::EngineFixture {
 protected:
  static constexpr int kScene = 60;
  static constexpr double kFrame = 1.0 / 64.0;

  void SetUp() override {
    platform::Log::SetStderrEnabled(false);
    engine.Scenes().Register(kScene, "UiTest", [this](platform::Scene&) { Build(); });
  }
  void TearDown() override {
    testing_support::EngineFixture::TearDown();
    platform::Log::SetStderrEnabled(true);
  }

  // Loads the scene and steps past every Start.
  void Load() {
    engine.Scenes().LoadScene(kScene);
    StepFrames(3, kFrame);
  }
  void StepSeconds(double seconds) { StepFrames(static_cast<int>(seconds / kFrame + 0.5), kFrame); }

  virtual void Build() {
    gui = &InterfaceBuilder::BuildHud();
    curtain = &InterfaceBuilder::BuildPanelsLayer();
  }

  // A panel of the panels' layer: its PanelBase on a full-screen holder, the moved body a child with
  // its pivot `offset` from the screen's centre (or from `anchor` of the screen), inactive.
  PanelBase& AddPanel(const std::string& name, platform::Vector2 anchor = {0.5f, 0.5f},
                      platform::Vector2 offset = {0.0f, 0.0f}) {
    platform::ui::RectTransform& holder =
        platform::ui::UiBuilder::CreateRect(curtain->gameObject().Root(), name);
    holder.Stretch();
    platform::ui::Image& body = platform::ui::UiBuilder::CreateImage(
        holder.gameObject(), name + "Body", anchor, offset, {900.0f, 1200.0f}, platform::Color{1, 1, 1, 1});
    body.gameObject().SetActive(false);
    auto& panel = holder.gameObject().AddComponent<PanelBase>();
    panel._panel = body.gameObject();
    return panel;
  }

  static void Tap(bool overInterface) {
    platform::Gesture gesture;
    gesture.fingerIndex = 0;
    gesture.isOverGui = overInterface;
    platform::GestureEvents::Shared().OnSimpleTap.Raise(gesture);
  }
  static platform::Vector2 ScreenPosition(const PanelBase& panel) {
    const platform::Vector3 position = panel._panel->transform().Position();
    return {position.x, position.y};
  }

  GUIManager* gui = nullptr;
  Curtain* curtain = nullptr;
};

}  // namespace brickvale::testing
