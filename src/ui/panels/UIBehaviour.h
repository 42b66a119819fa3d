#pragma once

#include "foundation/SyncBehaviour.h"

namespace tessel::ui {

// A framework interface component that knows whether it is shown: show() and hide() switch its object
// on and off and tell the subclass through OnShow, once per change.
class UIBehaviour : public SyncBehaviour {
 public:
  bool IsVisible() const { return _visible; }

  // Activates the object when needed, then reports the change to visible; always true.
  bool show();
  // Deactivates the object when needed, then reports the change to hidden; always true.
  bool hide();
  // False while the object is not active in the hierarchy; otherwise OnUpdateLocalization, true.
  bool updateLocalization();

 protected:
  bool OnInitialize() override { return SyncBehaviour::OnInitialize(); }
  virtual bool OnStart() { return true; }
  virtual bool OnShow(bool /*visible*/) { return true; }
  virtual bool OnUpdateLocalization() { return true; }

  // Subclasses that override Start call it first.
  void Start() override;

 private:
  bool _visible = false;
};

}  // namespace tessel::ui
