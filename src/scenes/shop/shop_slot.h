/// The card of one shop slot: a picture in a lit window, a description and a price.
#pragma once

#include <string_view>
#include <vector>

#include "data/enums.h"

namespace ludrel {

class BuyItemController;
class Node;

struct SlotLook {
  std::string_view tint;  ///< Of the pictures "ui/showcase-<tint>".
  float width = 206;
};

inline constexpr float kSlotHeight = 392;

/// Adds a slot, hidden until it is first filled. Fill rules and filters are the caller's to set.
BuyItemController& AddSlot(Node& shelf, const SlotLook& look, std::vector<GameCurrency> currencies, int number);

}  // namespace ludrel
