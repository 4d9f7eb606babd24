#pragma once

namespace ludrel {

class Node;

/// Draws the landscape behind the plots into a full-screen layer.
void BuildValley(Node& layer);

}  // namespace ludrel
