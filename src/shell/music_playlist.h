#pragma once

#include "engine/scene/component.h"

namespace ludrel {

/// Brings the farm's music back whenever no piece is playing: after a harvest, after recycling, and for a player who
/// started the game muted. The mute setting silences it through its bus.
class MusicPlaylist : public Component {
 private:
  void Start() override { StartRoutine(FillSilences()); }
  Routine FillSilences();
};

}  // namespace ludrel
