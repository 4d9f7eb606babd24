/// Saved games to start a test from. Each was left at the moment the driver's clock starts, so no absence is credited.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

namespace ludrel {

using Json = nlohmann::ordered_json;

/// An amount in its saved form: `number` times ten to the `exponent`.
Json Amount(double number, int64_t exponent = 0);

/// The tutorial is finished, and the first `plots` areas hold their first kind, collected by hand. The purse is empty.
Json FarmSave(int plots, int unitsEach = 1);

/// Ready to harvest, for 1337 shares.
Json SixPlotSave();

/// Nine large automated plots, hundreds of upgrades, every drawing complete up to gold, and a full purse.
Json LateGameSave();

}  // namespace ludrel
