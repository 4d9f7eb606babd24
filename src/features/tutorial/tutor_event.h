/// The tutorial's steps in order, then the marker for a finished tutorial. Saves store them by name.
#pragma once

namespace ludrel {

enum class TutorEvent {
  UnlockArea1 = 1,
  Gain15,
  Plant7Units,
  UnlockArea2,
  CoalBooster,
  Gain900,
  AutoProgress1,
  Recycle,
  Gain33K,
  Gain16M,
  UnlockArea6,
  Harvest,
  IncreaseAll3x,
  Eco50,
  UnlockArea3,
  WindBooster,
  UnlockArea5,
  HeatBooster,
  UnlockArea7,
  WaterBooster,
  UnlockArea9,
  OpenDraw4,
  OrderDraw,
  BuyDraw,
  AllBoosters,
  Finish,
  TutorOut
};

}  // namespace ludrel
