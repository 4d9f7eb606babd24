/*
 * Reads the language's text file into a map on the first lookup and answers from that map
 * afterwards. Section lines set the prefix for the keys that follow them.
 */
#include "engine/text/localization.h"

#include <map>

#include "engine/assets/assets.h"
#include "engine/base/lines.h"
#include "engine/base/log.h"

namespace ludrel {
namespace {

using Terms = std::map<std::string, std::string, std::less<>>;

std::string WithLineBreaks(std::string text) {
  // The search may resume at the same place, because the line break just put there cannot match
  // again.
  for (size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.replace(at, 2, 1, '\n');
  return text;
}

Terms ReadTerms() {
  const std::string path = fmt::format("text/{}.txt", Assets::Setting("language"));
  const auto file = Assets::ReadText(path);
  if (!file) throw StartupError(fmt::format("The file {} is missing from the assets.", path));
  Terms terms;
  // A view into `file`, which outlives the loop.
  std::string_view section;
  for (const std::string_view line : ContentLines(*file)) {
    const size_t equals = line.find('=');
    if (line.front() == '[' && line.back() == ']') {
      section = line.substr(1, line.size() - 2);
    } else if (equals != std::string_view::npos) {
      // A key ahead of the first section is stored as "/key", and a repeated term replaces the
      // earlier one. Only the first "=" divides, so a text may contain more of them.
      terms[fmt::format("{}/{}", section, Trimmed(line.substr(0, equals)))] =
          WithLineBreaks(std::string(Trimmed(line.substr(equals + 1))));
    }
  }
  return terms;
}

const Terms& AllTerms() {
  static const Terms terms = ReadTerms();
  return terms;
}

}  // namespace

const std::string& Localization::Get(std::string_view term) {
  // Static, because the caller gets a reference.
  static const std::string none;
  const auto found = AllTerms().find(term);
  if (found != AllTerms().end()) return found->second;
  LogMissing("term", term);
  return none;
}

bool Localization::Has(std::string_view term) { return AllTerms().contains(term); }

}  // namespace ludrel
