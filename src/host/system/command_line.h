#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ludrel {

/// A program's options. Anything wrong with them is a `StartupError`.
class CommandLine {
 public:
  /// `withValue` are followed by a value, `flags` stand alone.
  CommandLine(int argc, char** argv, std::string_view usage, std::initializer_list<std::string_view> withValue,
              std::initializer_list<std::string_view> flags = {});

  bool Has(const std::string& option) const { return values_.contains(option); }
  std::optional<std::string> Value(const std::string& option) const;
  uint64_t Number(const std::string& option, uint64_t fallback) const;
  /// A size such as "1280x720"; these stay as they are without the option.
  void ReadSize(const std::string& option, int& width, int& height) const;
  [[noreturn]] void Refuse(std::string_view problem) const;

 private:
  std::string usage_;
  std::map<std::string, std::string> values_;
};

/// Runs a program's body. An exception becomes one line on standard error and the exit status 1.
int RunProgram(const std::function<int()>& body);

}  // namespace ludrel
