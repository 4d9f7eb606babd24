#pragma once

#include <string>
#include <string_view>

#include "engine/engine.h"
#include "scenes/kit/style.h"

/// The vocabulary of scene builders. Each word adds a child to `parent`, centred on `at` (in design pixels from the
/// parent's pivot, y down), and returns its main component; `.node()` leads on to anchors and children.
namespace ludrel {

/// A node that fills its parent and has a place of its own in the drawing order.
Node& Layer(Node& parent, std::string name, int sortingOrder);
/// An empty node to hold others.
Node& Group(Node& parent, std::string name, Vec2 at = {}, Vec2 size = {});
/// An empty node from which children are placed with the coordinates of the 1280x720 design, and which moves with the
/// given point of a screen-sized parent: `kCenter` for the farm, `kTopRight` for what keeps to that corner.
Node& Stage(Node& parent, std::string name, Vec2 anchor = kCenter);

/// A drawing at its own size times `scale`, with its origin on `at`.
Image& Art(Node& parent, std::string_view sprite, Vec2 at = {}, float scale = 1);
/// A drawing fitted into a square. Without a name it starts empty.
Image& Icon(Node& parent, std::string_view sprite, Vec2 at, float side);
/// A drawing stretched to a size, by its nine slices if it has them.
Image& Panel(Node& parent, std::string_view sprite, Vec2 at, Vec2 size);
/// A plain colour over the whole parent that stops touches.
Image& Veil(Node& parent, Color color = kDim);

/// A text in a box. Fixed texts come from `Term`.
Text& Label(Node& parent, std::string_view text, Type type, Vec2 at, Vec2 box, Vec2 alignment = kCenter);
/// The text of a key in the current language.
std::string Term(std::string_view key);

/// Nodes that line their children up about `at`.
Node& Row(Node& parent, Vec2 at, float gap, Vec2 alignment = kCenter);
Node& Column(Node& parent, Vec2 at, float gap, Vec2 alignment = kCenter);
/// A scrolling list or grid; add the items to its `Content()`. `columns` is as for `Layout`.
ScrollView& List(Node& parent, Vec2 at, Vec2 size, int columns, Vec2 gap, Vec2 padding = {});

/// An icon and a text that stay centred together, whatever the text.
struct IconText {
  Node& node;
  Image& icon;
  Text& text;
};
IconText Amount(Node& parent, std::string_view icon, Type type, Vec2 at, float maxWidth);

/// A button and what it shows.
struct ButtonParts {
  Node& node;
  Button& button;
  Image& face;
  /// Both exist on every button, and take no room while they are empty and inactive.
  Image& icon;
  Text& label;
};
/// A rounded button whose node is called `name`, with an optional icon before its text. `color` is "green", "blue",
/// "orange", "red", "violet", "grey" or "cream".
ButtonParts TextButton(Node& parent, std::string name, std::string_view color, std::string_view text, Vec2 at,
                       Vec2 size, Action onClick, std::string_view icon = {});
/// A round button with an icon.
ButtonParts RoundButton(Node& parent, std::string name, std::string_view color, std::string_view icon, Vec2 at,
                        float diameter, Action onClick);

/// A red, pulsing disc with a short text.
struct BadgeParts {
  Node& node;
  Text& text;
};
BadgeParts Badge(Node& parent, Vec2 at, std::string_view text = "!");

/// A groove with a bar in it; the result is the bar, whose `fillAmount` says how far it reaches.
Image& ProgressBar(Node& parent, Vec2 at, Vec2 size, Color color);

// Motion.

/// Adds a state in which `target` springs into sight, and one in which it shrinks away and takes no touches.
void PopStates(Animator& animator, Node& target, std::string show, std::string hide);
/// Adds a state in which `target` slides in from `offset` away, and one in which it slides out and takes no touches.
void SlideStates(Animator& animator, Node& target, std::string show, std::string hide, Vec2 offset);

/// Endless idle motions, each on an animator of its own and out of phase with its like. They return the node.
Node& Spin(Node& node, float secondsPerTurn);
Node& Bob(Node& node, float pixels, float seconds);
Node& Sway(Node& node, float degrees, float seconds);
Node& Breathe(Node& node, float scale, float seconds);

/// Slowly turning rays, to put behind a reward.
Image& Rays(Node& parent, Vec2 at, float diameter, Color color = kWhite);
/// A burst of stars for `Play()`, reaching about `radius`.
ParticleSystem& StarBurst(Node& parent, Vec2 at, float radius);
/// Glints that keep appearing within an area.
ParticleSystem& Sparkles(Node& parent, Vec2 at, Vec2 area);

}  // namespace ludrel
