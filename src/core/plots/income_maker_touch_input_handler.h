#pragma once

#include "engine/input/pointer_handler.h"

namespace ludrel {

class IncomeMaker;

/// Turns the finger on a plot into touches: a press buys a locked plot, sliding in collects, and holding in Build or
/// Eco mode buys again and again, ever faster.
class IncomeMakerTouchInputHandler : public PointerHandler {
 public:
  Ref<ludrel::IncomeMaker> IncomeMaker;
  /// The present touch may repeat on this plot.
  bool Touch = false;
  /// A pressed finger is on the plot.
  bool MouseOver = false;

  void OnPointerDown() override;
  void OnPointerEnter() override;
  void OnPointerExit() override { EndHold(); }
  void Update() override;

 private:
  void Hold();
  void Repeat();
  void EndHold();

  float initialBuildCounter = 0;
  float buildCounter = 0;
  float buildPostDelayUnits = 0;
};

}  // namespace ludrel
