#include "camera/CameraEffects.h"

#include "ui/GUIManager.h"

namespace brickvale {

void CameraEffects::OnEnable() {
  _onPanelShow = GUIManager::OnPanelShow.Subscribe([this] { OnPanelShow(); });
  _onPanelHide = GUIManager::OnPanelHide.Subscribe([this] { OnPanelHide(); });
}

void CameraEffects::OnDisable() {
  _onPanelShow.Reset();
  _onPanelHide.Reset();
}

// No blur in this version: the city stays sharp behind the curtain, which already dims it.
void CameraEffects::OnPanelShow() {
  ++_panelShows;
}

void CameraEffects::OnPanelHide() {
  ++_panelHides;
}

}  // namespace brickvale
