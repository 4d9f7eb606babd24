#pragma once

#include "engine/scene/component.h"

namespace ludrel {

/// A component that hears of the finger on its node. A press brings enter, then down; a release brings up, a click if
/// the finger is still on the node and scrolled nothing, then exit. A sliding finger brings enter and exit alone.
///
/// It makes the node's rectangle hittable, unless the node has a hit shape already.
class PointerHandler : public Component {
 public:
  virtual void OnPointerEnter() {}
  virtual void OnPointerDown() {}
  virtual void OnPointerUp() {}
  virtual void OnPointerClick() {}
  virtual void OnPointerExit() {}

  /// False while a press would do nothing; the node then only stops touches.
  virtual bool Pressable() const { return true; }

 protected:
  void OnAttach() override;
};

}  // namespace ludrel
