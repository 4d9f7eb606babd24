/*
 * Covers text and time: how a text fits its box, how placeholders are filled, and how dates are
 * read, written and kept in range.
 */
#include "engine/engine_fixture.h"

namespace ludrel {
namespace {

using Texts = EngineTest;

TEST_F(Texts, WrapThenShrinkThenSayThatTheyDoNotFit) {
  auto& text = root.AddChild().Sized(400, 80).Add<Text>("Power to <color=#ff0000>the</color> valley", 30);
  EXPECT_EQ(text.Lines().lines.size(), 1U);
  const float width = text.Lines().size.x;

  text.node().Sized(width * 0.9f, 80);
  EXPECT_EQ(std::pair(text.Lines().lines.size(), text.Lines().fontSize), std::pair(size_t{2}, 30.f));
  // A height of 32 has no room for two lines, so the text shrinks until it fits on one. At half
  // the width that no longer works, and `fits` turns false.
  text.node().Sized(width * 0.9f, 32);
  EXPECT_EQ(std::pair(text.Lines().lines.size(), text.Lines().fits), std::pair(size_t{1}, true));
  EXPECT_LT(text.Lines().fontSize, 30);
  text.node().Sized(width * 0.5f, 32);
  EXPECT_FALSE(text.Lines().fits);

  // Broken UTF-8 and an unclosed tag must not upset the layout; the two line breaks still make
  // three lines.
  text.SetText("\xff\xc3\n\n<color=#1");
  EXPECT_EQ(text.Lines().lines.size(), 3U);
}

TEST(Format, FillsPlaceholders) {
  // (1 - 0.9f) * 100 is slightly more than 10 and must still print as 10. Braces that form no
  // valid placeholder stay as they are, and an argument's own "{0}" is not filled in again.
  const std::pair<std::string, std::string> cases[] = {
      {Format("{1} of {0}", 3, "two"), "two of 3"},
      {Format("{0}% {1} {2}", (1 - 0.9f) * 100, 14400.f, 1e15), "10% 14400 1E+15"},
      {Format("{0:00}:{1:D2} {2:N0}", 5, 7, 1234567), "05:07 1,234,567"},
      {Format("{0:F1} {1:0.##} {2:F2} {3:F0}", 0.25, 1.5f, 1.005, -0.2), "0.3 1.5 1.01 0"},
      {Format("{0} {1} {x} {", "{0}"), "{0} {1} {x} {"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(DateTimes, ReadWhatTheyWriteAndStayInRange) {
  for (const char* text : {"0001-01-01T00:00:00", "2028-02-29T23:59:59.0012Z", "9999-12-31T23:59:59.9999999Z"}) {
    EXPECT_EQ(DateTime::ParseIso(text).value().ToIso(), text);
  }
  for (const char* text : {"", "2027-02-29T00:00:00", "2027-01-01T24:00:00", "2027-01-01T00:00:00+1", "2027-01-01"}) {
    EXPECT_FALSE(DateTime::ParseIso(text)) << text;
  }
  // 02:00:01 at two hours ahead is 00:00:01 in UTC, one second after the epoch.
  EXPECT_EQ(DateTime::ParseIso("1970-01-01T02:00:01+02:00").value().ToUtc().UnixMicroseconds(), 1'000'000);
  // Sums beyond either end stop at the limit instead of wrapping round.
  EXPECT_EQ(DateTime().AddSeconds(-1).ticks, 0);
  EXPECT_EQ(DateTime().AddSeconds(1e300).ticks, DateTime::kMaxTicks);
}

}  // namespace
}  // namespace ludrel
