/*
 * Walks every chapter of the tour at four window sizes and fails for each flaw found at a stop.
 * The suite crosses chapters with sizes, each pair runs on its own temporary data folder, and the
 * stop's name is printed with its flaws.
 */
#include "gallery/tour.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "gallery/inspection.h"
#include "support/temp_folder.h"

namespace ludrel {

// Must stay outside the unnamed namespace, or argument-dependent lookup misses it and gtest prints
// a chapter some other way.
void PrintTo(const Chapter& chapter, std::ostream* out) { *out << chapter.name; }

namespace {

using Size = std::pair<int, int>;

class EveryScreen : public testing::TestWithParam<std::tuple<Chapter, Size>> {};

TEST_P(EveryScreen, IsCompleteAndFits) {
  const TempFolder data;
  const auto& [chapter, size] = GetParam();
  const HeadlessOptions options{.dataFolder = data.Path(), .width = size.first, .height = size.second};
  Tour::Take(chapter, options, [](Driver& driver, const std::string& stop) {
    EXPECT_THAT(FindFlaws(driver), testing::IsEmpty()) << stop;
  });
}

// Gives names such as X_1024x768, which gtest requires to be unique and free of spaces and
// punctuation.
std::string NameOf(const testing::TestParamInfo<EveryScreen::ParamType>& info) {
  const auto& [chapter, size] = info.param;
  return fmt::format("{}_{}x{}", chapter.name, size.first, size.second);
}

INSTANTIATE_TEST_SUITE_P(Tour, EveryScreen,
                         testing::Combine(testing::ValuesIn(Chapters().begin(), Chapters().end()),
                                          testing::Values(Size{1024, 768}, Size{1280, 720}, Size{1920, 1080},
                                                          Size{2340, 1080})),
                         NameOf);

}  // namespace
}  // namespace ludrel
