/*
 * Keeps one list of the enabled renderers, where each remembers its own index, and splits a
 * renderer's material from the shared one on first request.
 */
#include "platform/render/MeshRenderer.h"

#include <utility>

namespace platform {
namespace {
std::vector<MeshRenderer*>& EnabledList() {
  static std::vector<MeshRenderer*> renderers;
  return renderers;
}
}  // namespace

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  _sharedMaterial = std::move(material);
  // Drops the ownership, so the next material() call copies this material instead of editing it in
  // place.
  _ownsMaterial = false;
}

Material& MeshRenderer::material() {
  if (!_ownsMaterial) {
    _sharedMaterial =
        _sharedMaterial ? std::make_shared<Material>(*_sharedMaterial) : std::make_shared<Material>();
    _ownsMaterial = true;
  }
  return *_sharedMaterial;
}

const std::vector<MeshRenderer*>& MeshRenderer::Enabled() {
  return EnabledList();
}

void MeshRenderer::OnEnable() {
  auto& list = EnabledList();
  _enabledIndex = list.size();
  list.push_back(this);
}

// Swap with the last so leaving the list costs the same however many renderers there are.
void MeshRenderer::OnDisable() {
  auto& list = EnabledList();
  if (_enabledIndex >= list.size() || list[_enabledIndex] != this) return;
  MeshRenderer* last = list.back();
  list[_enabledIndex] = last;
  last->_enabledIndex = _enabledIndex;
  list.pop_back();
  // Reset last: when this renderer is itself the final entry, the swap above has just written its
  // old index back.
  _enabledIndex = static_cast<size_t>(-1);
}

}  // namespace platform
