#pragma once

namespace ludrel {

/// The subjects of the one-time information popup.
enum class InfoType { EcoInfo, HarvestInfo, DrawInfo, Coal2Info, BoosterNotifierInfo, x2Info };

}  // namespace ludrel
