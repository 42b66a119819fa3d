/*
 * Creates the cheat panel with the menu entry that opens it, and the object that fills a city.
 * Disabled tools add neither; the fill also needs its own flag.
 */
#include "devtools/DevTools.h"

#include "devtools/HacksPanel.h"
#include "devtools/TestFill100Percent.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "ui/menu/MenuPanel.h"

namespace brickvale {

void DevTools::BuildInterface(platform::GameObject& panelsLayer, MenuPanel& menu) {
  if (!_enabled) return;
  HacksPanel& hacks = HacksPanel::Build(panelsLayer);
  platform::ui::Button& entry = menu.AddEntry("Cheats", "Settings", "Cheats", "Developer tools");
  hacks.OpenWith(entry);
}

void DevTools::BuildCity(platform::Scene& scene) {
  if (_enabled && _fillCities) scene.CreateObject("TestFill100Percent").AddComponent<TestFill100Percent>();
}

}  // namespace brickvale
