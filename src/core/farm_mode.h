/// The farm is always in one mode, which decides what a tap on a plot does and which HUD buttons show.
#pragma once

#include "data/enum_names.h"

namespace ludrel {

LUDREL_ENUM(FarmMode, Collect, Build, Harvest, AddFriendFarmers, Eco, Recycle, GoogleActivity, X2);

}  // namespace ludrel
