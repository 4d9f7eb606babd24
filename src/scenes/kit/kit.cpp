/*
 * Builds the pieces that scenes are made of, from bare nodes to complete buttons, lists and bars.
 * `Group` is the basis: it adds, places and sizes a child, on which the picture and text builders
 * put one component. The larger builders combine these and return references to their parts, which
 * stay in the tree under the given parent. Later children lie over earlier ones, so the order of
 * calls within a builder is also the order of drawing.
 */
#include "scenes/kit/kit.h"

namespace ludrel {
namespace {

// An empty name is a valid request for no picture, so it must not reach `Load`.
Sprite SpriteOrNone(std::string_view name) { return name.empty() ? Sprite() : Sprite::Load(name); }

// The pivot equals the alignment, so that the node, which takes the size of its content, grows
// away from `at` on the proper sides: a centred row spreads both ways.
Node& LaidOut(Node& parent, std::string name, Vec2 at, int columns, float gap, Vec2 alignment) {
  Node& node = Group(parent, std::move(name), at).Pivot(alignment);
  Layout& layout = node.Add<Layout>(columns, Vec2(gap, gap));
  layout.alignment = alignment;
  layout.fitContent = true;
  return node;
}

// The box starts with no width, and `FitWidth` is given the limit. The line height is 1.2 times
// the font size.
Text& FittedLabel(Node& row, std::string_view text, Type type, float maxWidth) {
  Text& label = Label(row, text, type, {}, {0, type.size * 1.2f});
  label.FitWidth(maxWidth);
  return label;
}

}  // namespace

Node& Layer(Node& parent, std::string name, int sortingOrder) {
  return parent.AddChild(std::move(name)).Stretch().Add<Canvas>(sortingOrder).node();
}

Node& Group(Node& parent, std::string name, Vec2 at, Vec2 size) {
  return parent.AddChild(std::move(name)).At(at).Sized(size);
}

Node& Stage(Node& parent, std::string name, Vec2 anchor) {
  // The node is moved back from its anchor by the same share of the design size. For the top right
  // corner that is 1280 to the left: in a parent 1600 wide the stage starts at 320, and a child at
  // 1232 lies at 1552, still 48 from the right edge.
  return Group(parent, std::move(name), -Screen::kDesignSize * anchor, Screen::kDesignSize)
      .Anchor(anchor)
      .Pivot(kTopLeft);
}

Image& Art(Node& parent, std::string_view sprite, Vec2 at, float scale) {
  const Sprite picture = Sprite::Load(sprite);
  // The pivot is the picture's own origin, which need not be its middle. The node is named after
  // the sprite unless the caller renames it.
  return Group(parent, std::string(sprite), at, picture.Size() * scale).Pivot(picture.Origin()).Add<Image>(picture);
}

Image& Icon(Node& parent, std::string_view sprite, Vec2 at, float side) {
  return Group(parent, "Icon", at, {side, side}).Add<Image>(SpriteOrNone(sprite));
}

Image& Panel(Node& parent, std::string_view sprite, Vec2 at, Vec2 size) {
  Image& image = Group(parent, "Panel", at, size).Add<Image>(SpriteOrNone(sprite));
  // Without this the picture would keep its proportions inside the box instead of filling it.
  image.preserveAspect = false;
  return image;
}

Image& Veil(Node& parent, Color color) {
  // The box hit shape makes the whole area take touches, and stretching keeps it over the parent
  // at any size.
  Image& image = parent.AddChild("Veil").Stretch().SetHitShape(HitShape::Box).Add<Image>(Sprite::Solid());
  image.preserveAspect = false;
  image.color = color;
  return image;
}

Text& Label(Node& parent, std::string_view text, Type type, Vec2 at, Vec2 box, Vec2 alignment) {
  Text& label = Group(parent, "Label", at, box).Add<Text>(text, type.size);
  label.color = type.color;
  label.outline = type.outline;
  label.outlineColor = kInk;
  label.alignment = alignment;
  return label;
}

std::string Term(std::string_view key) { return Localization::Get(fmt::format("Locale/{}", key)); }

Node& Row(Node& parent, Vec2 at, float gap, Vec2 alignment) {
  return LaidOut(parent, "Row", at, Layout::kRow, gap, alignment);
}

Node& Column(Node& parent, Vec2 at, float gap, Vec2 alignment) {
  return LaidOut(parent, "Column", at, Layout::kColumn, gap, alignment);
}

ScrollView& List(Node& parent, Vec2 at, Vec2 size, int columns, Vec2 gap, Vec2 padding) {
  // A list laid out as a single row scrolls sideways; any number of columns scrolls up and down.
  auto& view =
      Group(parent, "List", at, size).Add<ScrollView>(columns == Layout::kRow ? Axis::Horizontal : Axis::Vertical);
  Layout& layout = view.Content().Add<Layout>(columns, gap);
  layout.padding = padding;
  // The content grows with its items, which gives the view something to scroll.
  layout.fitContent = true;
  return view;
}

IconText Amount(Node& parent, std::string_view icon, Type type, Vec2 at, float maxWidth) {
  // At size 20 the icon is 24 wide and the gap 4, so a `maxWidth` of 84 leaves 56 for the text.
  const float side = type.size * 1.2f, gap = type.size * 0.2f;
  Node& row = Row(parent, at, gap);
  // The braces guarantee evaluation from left to right, which puts the icon before the text in the
  // row.
  return {row, Icon(row, icon, {}, side), FittedLabel(row, "", type, maxWidth - side - gap)};
}

ButtonParts TextButton(Node& parent, std::string name, std::string_view color, std::string_view text, Vec2 at,
                       Vec2 size, Action onClick, std::string_view icon) {
  // The picture's lip and shadow lie below its face, which the content is centred on.
  constexpr float kLip = 10, kMargin = 14, kGap = 8;
  Node& node = Group(parent, std::move(name), at, size);
  Button& button = node.Add<Button>(std::move(onClick));
  Image& face = Panel(node, fmt::format("ui/button-{}", color), {}, {});
  face.node().Stretch();
  Node& content = Row(node, {0, -kLip / 2}, kGap).Anchor(kCenter);
  // A height of 64 gives (64 - 10) * 0.48 = 25.9, rounded to 26, and an icon of 37.7. The limits
  // keep the text of very low or high buttons between 18 and 38.
  const float fontSize = std::clamp(std::round((size.y - kLip) * 0.48f), 18.f, 38.f), side = fontSize * 1.45f;
  Image& picture = Icon(content, icon, {}, side);
  // An inactive icon takes no part in the row, so a text alone is centred without a gap beside it.
  picture.node().SetActive(!icon.empty());
  // In a button 240 wide this leaves 212 for the text, or 166.3 beside an icon of 37.7. The `max`
  // below keeps the limit positive on a button too narrow for its margins.
  const float room = size.x - 2 * kMargin - (icon.empty() ? 0 : side + kGap);
  Text& label =
      FittedLabel(content, text, color == "cream" ? Inked(fontSize) : Outlined(fontSize), std::max(room, 1.f));
  // A long text may shrink to 55 percent, but not below 14: 26 may go down to 14.3, and 18 only to
  // 14.
  label.minFontSize = std::max(fontSize * 0.55f, 14.f);
  return {node, button, face, picture, label};
}

ButtonParts RoundButton(Node& parent, std::string name, std::string_view color, std::string_view icon, Vec2 at,
                        float diameter, Action onClick) {
  // The diameter at which the round faces are drawn; a button of 74 scales its face by 0.925.
  constexpr float kDrawnDiameter = 80;
  Node& node = Group(parent, std::move(name), at, {diameter, diameter});
  Button& button = node.Add<Button>(std::move(onClick));
  Image& face = Art(node, fmt::format("ui/round-{}", color), {}, diameter / kDrawnDiameter);
  // Slightly above the centre, by 3 pixels at a diameter of 74. The icon and the text share this
  // spot, so normally only one of them is filled.
  const Vec2 middle{0, -diameter * 0.04f};
  Image& picture = Icon(node, icon, middle, diameter * 0.7f);
  Text& label = Label(node, "", Outlined(diameter * 0.4f), middle, Vec2(diameter, diameter) * 0.8f);
  return {node, button, face, picture, label};
}

BadgeParts Badge(Node& parent, Vec2 at, std::string_view text) {
  Node& node = Group(parent, "Badge", at, {32, 32});
  // The pulse scales this inner disc, which leaves the outer node free for the caller to place and
  // switch off.
  Node& disc = Art(node, "ui/badge").node();
  disc.Add<Animator>()
      .State("Pulse", 3)
      .Track(disc, Prop::Scale, {{0, 1}, {0.18, 1.22}, {0.36, 0.96}, {0.5, 1}})
      .Loop(Random::Cosmetic(0, 1));
  Text& label = Label(disc, text, Inked(19, kWhite), {0, -0.5}, {26, 24});
  label.minFontSize = 11;
  return {node, label};
}

Image& ProgressBar(Node& parent, Vec2 at, Vec2 size, Color color) {
  constexpr float kRim = 2.5f;
  Node& groove = Panel(parent, "ui/bar-groove", at, size).node();
  Image& bar = Panel(groove, "ui/bar-fill", {}, {});
  // Inset by the rim on all sides, so the bar follows the groove's size and the groove stays
  // visible around it.
  bar.node().Stretch(kRim, kRim, kRim, kRim);
  bar.fillMethod = FillMethod::Bar;
  bar.color = color;
  return bar;
}

}  // namespace ludrel
