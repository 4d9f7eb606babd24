/*
 * Tests a number kept as a decimal mantissa and a 64-bit exponent, which lets amounts grow far
 * past the range of a double. The cases cover how it is normalised, calculated, compared, rounded,
 * parsed and shown. Most compare both parts with expected ones through ExpectAll, because a plain
 * double could not hold values such as 1E400. The last test changes the shared Host() device and
 * must put it back.
 */
#include "data/rolling_number.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <type_traits>

#include "engine/text/format.h"
#include "host/headless/headless_host.h"
#include "platform/platform.h"
#include "support/allocations.h"

namespace ludrel {
namespace {

using N = RollingNumber;

// The number is meant to stay two plain 8-byte fields that can be copied as raw bytes.
static_assert(sizeof(N) == 16 && std::is_trivially_copyable_v<N>);

struct Case {
  N actual;
  double mantissa;
  int64_t exponent;
};

// The tolerance applies to the mantissa only; the exponent must match exactly. The trace gives the
// index of the failing case, counted from 0.
void ExpectAll(std::initializer_list<Case> cases, double tolerance = 1e-14) {
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << &c - cases.begin());
    EXPECT_NEAR(c.actual.Number, c.mantissa, tolerance);
    EXPECT_EQ(c.actual.Exponent, c.exponent);
  }
}

TEST(RollingNumberTest, NormalisesAndSnapsOnlyAtExponentZero) {
  // With exponent 0, a value within about a thousandth of a whole number becomes that number:
  // 0.9995 turns into 1. The same mantissa with exponent 3 only moves its point, giving 9.995 and
  // 2. Zero loses its exponent.
  ExpectAll({{N::Create(0, 17), 0, 0},
             {N(0.05), 5, -2},
             {N(0.0004), 0, 0},
             {N(0.9995), 1, 0},
             {N(-7.0004), -7, 0},
             {N::Create(0.9995, 3), 9.995, 2},
             {N(1000), 1, 3}});
  EXPECT_EQ(N(12).Number, 12 * 0.1);  // Not 12 / 10: saved amounts depend on the last bit.
}

TEST(RollingNumberTest, CalculatesAcrossPowersOfTen) {
  // Adding 1 to 1E30 changes nothing, as the smaller part is beyond the mantissa's precision, and
  // 3 + 0.0004 snaps back to 3. Roots must cope with odd exponents: the root of 1E3 is 3.16E1, and
  // that of 1E-3 is 3.16E-2.
  ExpectAll({{N(950) + N(75), 1.025, 3},
             {N(75) - N(950), -8.75, 2},
             {N(5, 20) - N(5, 20), 0, 0},
             {N(1, 30) + 1, 1, 30},
             {N(0) + N(2.5, -1), 2.5, -1},
             {N(3) + N(4, -4), 3, 0},
             {N(5, 200) * N(-4, 200), -2, 401},
             {N(1, 400) / N(4, 100), 2.5, 299},
             {++N(99), 1, 2},
             {--N(1), 0, 0},
             {N(5, 200).Pow(2), 2.5, 401},
             {N(1, 5).Pow(0.5), 3.16227766016838, 2},
             {N(1, 3).Sqrt(), 3.16227766016838, 1},
             {N(1, -3).Sqrt(), 3.16227766016838, -2}});
  // 2 to the power 1100 is about 1.3583E331, past the largest double, so the power can't be taken
  // on a plain double. The expected value has four decimals, hence the wider tolerance.
  ExpectAll({{N(2).Pow(1100), 1.3583, 331}}, 1e-4);
  EXPECT_THROW(N(1) / N(0), std::domain_error);
}

TEST(RollingNumberTest, OrdersToThreeDecimalsOfTheMantissa) {
  // Sorted in strictly rising order, so the addresses of two elements give the expected answer.
  // N(0, 9) and N(250, 3) are deliberately not normalised, and 1.001 against 1 is the smallest
  // step that still counts.
  const N rising[] = {N(-2, 5), N(-1, 5), -3, -0.5, N(0, 9), 0.5, N(1, 5), N(1.001, 5), N(250, 3), N(1, 400)};
  for (const N& a : rising) {
    for (const N& b : rising) {
      EXPECT_EQ(a > b, &a > &b) << &a - rising << " and " << &b - rising;
      EXPECT_EQ(a >= b, &a >= &b) << &a - rising << " and " << &b - rising;
    }
  }
  // The two mantissas differ by 0.0003, less than the comparison resolves. Neither == nor != holds
  // for such a pair, so one can't be replaced by the negation of the other. On this tie, Max and
  // Min both return their first argument.
  const N a(1.0004, 5), b(1.0001, 5);
  EXPECT_TRUE(a >= b && b >= a);
  EXPECT_FALSE(a > b || a == b || a != b);
  EXPECT_EQ(a.CompareTo(b), -1);
  EXPECT_EQ(N(10, 1).CompareTo(100), 0);
  EXPECT_TRUE(N::Max(b, a).Equals(b) && N::Min(a, b).Equals(a));
}

TEST(RollingNumberTest, RoundsToWholeUnitsWithHalvesAwayFromZero) {
  // The argument is the exponent limit for rounding: 15E250 lies above 200 and comes back
  // untouched, without even being normalised. 999.6 rounds up to 1000, which must move to the next
  // exponent.
  ExpectAll({{N(123.6).RoundSmall(200), 1.24, 2},
             {N(2.5).RoundSmall(200), 3, 0},
             {N(0.25).RoundSmall(200), 0, 0},
             {N(-0.5).RoundSmall(200), -1, 0},
             {N(999.6).RoundSmall(200), 1, 3},
             {N(15, 250).RoundSmall(200), 15, 250}});
}

TEST(RollingNumberTest, ConvertsToPlainNumbers) {
  EXPECT_DOUBLE_EQ(N(5, -2).GetDoubleIfPossible(), 0.05);
  EXPECT_EQ(N(2.5, 3).GetDoubleIfPossible(), 2500);
  // Infinity is returned from exponent 308 on, although a double could still hold 1E308. GetFloat
  // stops at FLT_MAX instead.
  EXPECT_EQ(N(1, 308).GetDoubleIfPossible(), INFINITY);
  EXPECT_EQ(N::GetFloat(N(1, 50)), FLT_MAX);
}

TEST(RollingNumberTest, ParsesWhatTheTablesWrite) {
  // Either a comma or a point marks the decimals, and spaces around the number are dropped. The
  // last case uses the Cyrillic letter U+0415 as its exponent mark and may exceed the range of a
  // double, whereas 1e999 is refused below.
  ExpectAll({{N::Parse("1,5E+12"), 1.5, 12},
             {N::Parse("2.5E-3"), 2.5, -3},
             {N::Parse(" -250 "), -2.5, 2},
             {N::Parse("1.5e12"), 1.5, 12},
             {N::Parse("1.5\u0415400"), 1.5, 400}});
  for (const char* text : {"", "E", "E5", "1E", "1E2.5", "ten", "inf", "nan", "1e999", "1 2"}) {
    EXPECT_THROW(N::Parse(text), std::invalid_argument) << text;
  }
}

TEST(RollingNumberTest, StaysFiniteWhateverASaveFileHolds) {
  const N extremes[] = {N(9, INT64_MAX), N(-9, INT64_MIN), N(DBL_MAX, 1), N(DBL_MIN, 0), N(INFINITY), N(1) + N(NAN)};
  for (const N a : extremes) {
    for (const N b : extremes) {
      for (const N result : {a + b, a - b, a * b, a.Pow(1e300), a.Pow(0.36), a.Sqrt(), a.RoundSmall(200)}) {
        EXPECT_TRUE(std::isfinite(result.Number));
        EXPECT_NO_THROW(result.ToString());
      }
    }
  }
  // An exponent that overflows must stay huge; if it wrapped round to a negative one, the product
  // would look tiny.
  EXPECT_TRUE(N(9, INT64_MAX) * N(9, INT64_MAX) > N(1, 1000));
}

TEST(RollingNumberTest, TakesNothingFromTheHeap) {
  if (!AllocationCount::Counted()) GTEST_SKIP() << "The sanitizers count allocations themselves";
  {
    // Checks the counter first: a string of 100 characters doesn't fit in the object itself and
    // must allocate once. Without this, the zero below could mean that nothing was counted.
    const AllocationCount control;
    const std::string text(100, 'x');
    ASSERT_EQ(control.Allocations(), 1U) << text;
  }
  const AllocationCount count;
  N total = 0;
  int order = 0;
  for (const N a : {N(3), N(-2.5, 40), N(9.99, 200), N::Parse("1.15E19"), N::Parse("1,5E+12")}) {
    for (const N b : {N(7, -3), N(1, 30), N(0.5)}) {
      total += (a + b - a * b / b).Pow(0.36).Sqrt().RoundSmall(200).Round(2) + N::Max(a, b) - N::Min(a, b);
      order += a.CompareTo(b) + (a < b) + (a != b) + (a == b) + (++N(a) >= b);
      total += N::GetFloat(a) + a.GetDoubleIfPossible();
    }
  }
  // Printing both totals keeps the results of the loop in use.
  EXPECT_EQ(count.Allocations(), 0U) << total.Number << order;
}

TEST(RollingNumberTest, ReadsAsThreeDigitsAndASuffix) {
  // Each suffix covers three powers of ten. After T, aa to zz run from 1E15 to 1E90, then Aa to Zz
  // from 1E93: Ba is 26 steps on, at 93 + 78 = 171, and Zz is 675 steps on, at 93 + 2025 = 2118.
  // AAa follows at 2121. 999999 rounds within its suffix and reads 1000K.
  const std::pair<N, const char*> cases[] = {{0, "0"},
                                             {0.4, "0"},
                                             {12, "12"},
                                             {999, "999"},
                                             {999.6, "1.00K"},
                                             {12340, "12.3K"},
                                             {123400, "123K"},
                                             {999999, "1000K"},
                                             {-1234, "-1.23K"},
                                             {N(1.125, 6), "1.12M"},
                                             {N(1, 12), "1.00T"},
                                             {N(1, 15), "1.00aa"},
                                             {N(1, 92), "100zz"},
                                             {N(1, 93), "1.00Aa"},
                                             {N(1, 171), "1.00Ba"},
                                             {N(1, 2118), "1.00Zz"},
                                             {N(1, 2121), "1.00AAa"},
                                             {N(1, 2199), "1.00ABa"}};
  for (const auto& [amount, text] : cases) EXPECT_EQ(amount.ToString(), text);
  EXPECT_EQ(N(12340).ToBigString(3), "12.34K");
  EXPECT_EQ(N(1500).ToString(6), "1500");
  EXPECT_EQ(N(1.5, 12).ToString(6), "1.5E+12");
  EXPECT_EQ(N(2, -5).ToString(3), "2E-5");
}

TEST(RollingNumberTest, ShowsButNeverReadsInTheDevicesLocale) {
  struct CommaDevice : VirtualDevice {
    bool UsesDecimalComma() const override { return true; }
  } device;
  Host().device = &device;
  EXPECT_EQ(Format("{0}, x{1}, {2:F1}", N::Parse("1.234E4"), 1.5f, 2.5), "12,3K, x1,5, 2,5");
  // The device is a local variable, so the host must not keep a pointer to it after the test.
  Host().device = nullptr;
}

}  // namespace
}  // namespace ludrel
