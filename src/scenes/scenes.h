/// The game's scenes and templates, by the names under which the engine loads them.
#pragma once

namespace ludrel {

/// Call once, then load "StartScene".
void RegisterScenes();

}  // namespace ludrel
