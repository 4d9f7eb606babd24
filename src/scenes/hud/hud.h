/// The views of the HUD. Each builder wires what it makes into the scene's `UIManager`.
#pragma once

#include <string>

#include "scenes/main_scene.h"

namespace ludrel {

class Clip;

void BuildHud(MainScene& scene);
/// The template of the box that pops up when a drawing is found.
void BuildFoundDrawing(Node& root);

// The parts of `BuildHud`.
void BuildHudButtons(MainScene& scene);
void BuildHudTopBar(MainScene& scene);

/// Gives `view` an animator that starts hidden, slides in from `away` in the state `show` and back in `hide`. The game
/// plays these without asking what is on screen, so each only carries on from where the view is.
Animator& AddSlide(Node& view, const std::string& show, const std::string& hide, Vec2 away, bool startShown = false);
/// Adds the slide of `show` to another state, which can then be entered from any other.
Clip& SlideInDuring(Clip& clip, Node& view, Vec2 away);

}  // namespace ludrel
