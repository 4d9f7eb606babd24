/*
 * Sorts the arguments into a map once, in the constructor, and converts the values when they are
 * asked for. Each problem ends in `Refuse`, which throws with the usage text attached.
 * `RunProgram` catches what its body throws, so a command line has to be built and read inside
 * that body to get the one-line message.
 */
#include "host/system/command_line.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <csignal>

#include "platform/startup_error.h"

namespace ludrel {
namespace {

// The text must be the number and nothing else: "12x", " 12" and an empty text fail. `number` may
// have changed even so, as "12x" stores 12 first, so callers must not use it after a failure.
template <class T>
bool ReadWhole(std::string_view text, T& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

CommandLine::CommandLine(int argc, char** argv, std::string_view usage,
                         std::initializer_list<std::string_view> withValue,
                         std::initializer_list<std::string_view> flags)
    : usage_(usage) {
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (std::ranges::count(flags, option) > 0) {
      // The lookup alone creates an empty entry, which is enough for `Has`.
      values_[option];
    } else if (std::ranges::count(withValue, option) == 0) {
      // The next branch steps on to the value, and checks for the end before it looks at the text.
      // A value is taken as it stands, even if it looks like an option, and a repeated option
      // keeps its last value.
      Refuse(fmt::format("Unknown option \"{}\"", option));
    } else if (++i == argc || *argv[i] == '\0') {
      Refuse(fmt::format("{} needs a value", option));
    } else {
      values_[option] = argv[i];
    }
  }
}

std::optional<std::string> CommandLine::Value(const std::string& option) const {
  return Has(option) ? std::optional(values_.at(option)) : std::nullopt;
}

uint64_t CommandLine::Number(const std::string& option, uint64_t fallback) const {
  // `fallback` doubles as the result: it is overwritten only when the option was given.
  if (Has(option) && !ReadWhole(values_.at(option), fallback)) Refuse(fmt::format("{} takes a whole number", option));
  return fallback;
}

void CommandLine::ReadSize(const std::string& option, int& width, int& height) const {
  constexpr int kSmallest = 160, kLargest = 8192;
  if (!Has(option)) return;
  const std::string_view text = values_.at(option);
  const size_t cross = text.find('x');
  // "1280x720" splits at index 4 into 1280 and 720. The missing cross is tested first because the
  // later parts rely on its position.
  if (cross == std::string_view::npos || !ReadWhole(text.substr(0, cross), width) ||
      !ReadWhole(text.substr(cross + 1), height) || std::min(width, height) < kSmallest ||
      std::max(width, height) > kLargest) {
    Refuse(fmt::format("{} takes a size such as 1280x720", option));
  }
}

void CommandLine::Refuse(std::string_view problem) const {
  throw StartupError(fmt::format("{}. Usage: {}", problem, usage_));
}

int RunProgram(const std::function<int()>& body) {
  // A closed pipe or a file-size limit is a failed write, not the end of the game.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    return body();
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}

}  // namespace ludrel
