#include "scenes/farm/valley.h"

#include "scenes/kit/kit.h"

namespace ludrel {

void BuildValley(Node& layer) { Art(layer, "world/valley"); }

}  // namespace ludrel
