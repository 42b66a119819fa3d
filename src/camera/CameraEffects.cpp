#include "camera/CameraEffects.h"

namespace brickvale {

CameraEffects::CameraEffects(platform::Event<>& panelShown, platform::Event<>& panelHidden)
    : _panelShown(panelShown), _panelHidden(panelHidden) {}

void CameraEffects::OnEnable() {
  _onPanelShow = _panelShown.Subscribe([this] { OnPanelShow(); });
  _onPanelHide = _panelHidden.Subscribe([this] { OnPanelHide(); });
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
