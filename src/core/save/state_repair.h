/// A save that parses may still hold what the game cannot run on: it may be old, or edited by hand.
#pragma once

namespace ludrel {

class PlayerData;

/// Drops or resets, with a log line, whatever the catalogue does not know, and brings numbers into their ranges.
void RepairState(PlayerData& player);

}  // namespace ludrel
