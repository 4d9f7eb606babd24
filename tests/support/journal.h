#pragma once

#include <sstream>

#include "support/game.h"

namespace ludrel {

/// Reads what a local stand-in has noted in the data folder.
class Journal {
 public:
  Journal(const Game& game, std::string file) : game_(game), file_(std::move(file)) {}

  /// The entries added since the last call.
  std::vector<Json> Take() {
    const std::string text = game_.Folder().Read(file_);
    std::istringstream lines(text.substr(std::exchange(read_, text.size())));
    std::vector<Json> entries;
    for (std::string line; std::getline(lines, line);) entries.push_back(Json::parse(line));
    return entries;
  }

 private:
  const Game& game_;
  std::string file_;
  std::size_t read_ = 0;
};

}  // namespace ludrel
