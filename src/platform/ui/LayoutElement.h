#pragma once

#include "platform/Component.h"

namespace platform::ui {

class RectTransform;

// What a layout group should make of this object. Sizes in canvas units; a negative size means
// "not set": the minimum is then 0 and the preferred size comes from the object's own layout group or
// graphic (a text's), else its current size. Flexible sizes share out leftover room by weight.
class LayoutElement final : public Component {
 public:
  bool ignoreLayout() const { return _ignoreLayout; }
  void SetIgnoreLayout(bool ignore) { _ignoreLayout = ignore; }
  float minWidth() const { return _minWidth; }
  float minHeight() const { return _minHeight; }
  float preferredWidth() const { return _preferredWidth; }
  float preferredHeight() const { return _preferredHeight; }
  float flexibleWidth() const { return _flexibleWidth; }
  float flexibleHeight() const { return _flexibleHeight; }
  void SetMinSize(float width, float height);
  void SetPreferredSize(float width, float height);
  void SetFlexibleSize(float width, float height);

  // What a layout group reads for any object, with or without a LayoutElement; axis 0 is the
  // width, 1 the height.
  static float MinSize(const RectTransform& rect, int axis);
  static float PreferredSize(const RectTransform& rect, int axis);
  static float FlexibleSize(const RectTransform& rect, int axis);
  // Whether a layout group places this object: active, without an enabled ignoring LayoutElement.
  static bool TakesPart(const RectTransform& rect);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool _ignoreLayout = false;
  float _minWidth = -1.0f;
  float _minHeight = -1.0f;
  float _preferredWidth = -1.0f;
  float _preferredHeight = -1.0f;
  float _flexibleWidth = -1.0f;
  float _flexibleHeight = -1.0f;
};

}  // namespace platform::ui
