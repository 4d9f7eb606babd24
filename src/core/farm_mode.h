/// The farm is always in one mode, which decides what a tap on a plot does and which HUD buttons show. In
/// `GoogleActivity` a platform screen covers the game.
#pragma once

namespace ludrel {

enum class FarmMode { Collect, Build, Harvest, AddFriendFarmers, Eco, Recycle, GoogleActivity, X2 };

}  // namespace ludrel
